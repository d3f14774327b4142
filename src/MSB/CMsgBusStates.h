// The states of the message bus: MSB { Uninitialized, Idle }.
#pragma once

#include "oxf/OMState.h"

namespace MSB {

class CMsgBus;

// The working state: ends the bus on termination, whichever sub-state is active.
class CMsgBus_MSB : public OMState {
public:
    CMsgBus_MSB(CMsgBus& owner, OMState& parent) : OMState(parent, "MSB", OMStateKind::Or), m_owner(owner) {}
    bool handle(const OMEvent& event) override;

private:
    CMsgBus& m_owner;
};

// Before the initialisation: messages sent now are discarded.
class CMsgBus_Uninitialized : public OMState {
public:
    CMsgBus_Uninitialized(CMsgBus& owner, OMState& parent) : OMState(parent, "Uninitialized"), m_owner(owner) {}
    bool handle(const OMEvent& event) override;

private:
    CMsgBus& m_owner;
};

// Initialised: dispatches every message it is sent.
class CMsgBus_Idle : public OMState {
public:
    CMsgBus_Idle(CMsgBus& owner, OMState& parent) : OMState(parent, "Idle"), m_owner(owner) {}
    bool handle(const OMEvent& event) override;

private:
    CMsgBus& m_owner;
};

}  // namespace MSB
