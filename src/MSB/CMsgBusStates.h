// The states of the message bus: MSB { Uninitialized, Idle }.
#pragma once

#include "oxf/OMOwnedState.h"

namespace MSB {

class CMsgBus;

// The working state: ends the bus on termination, whichever sub-state is active.
class CMsgBus_MSB : public OMOwnedState<CMsgBus> {
public:
    CMsgBus_MSB(CMsgBus& owner, OMState& parent) : OMOwnedState(owner, parent, "MSB", OMStateKind::Or) {}
    bool handle(const OMEvent& event) override;
};

// Before the initialisation: messages sent now are discarded.
class CMsgBus_Uninitialized : public OMOwnedState<CMsgBus> {
public:
    CMsgBus_Uninitialized(CMsgBus& owner, OMState& parent) : OMOwnedState(owner, parent, "Uninitialized") {}
    bool handle(const OMEvent& event) override;
};

// Initialised: dispatches every message it is sent.
class CMsgBus_Idle : public OMOwnedState<CMsgBus> {
public:
    CMsgBus_Idle(CMsgBus& owner, OMState& parent) : OMOwnedState(owner, parent, "Idle") {}
    bool handle(const OMEvent& event) override;
};

}  // namespace MSB
