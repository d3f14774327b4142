// The states of a logical storage device: alive (with shallow history) holding passive and active.
#pragma once

#include "oxf/OMOwnedState.h"

namespace SDD {

class CDeviceAutomaton;

// Adds and removes observers in either sub-state; leaving and entering again
// through the history keeps the device in the sub-state it was in.
class CDeviceAutomaton_alive : public OMOwnedState<CDeviceAutomaton> {
public:
    CDeviceAutomaton_alive(CDeviceAutomaton& owner, OMState& parent)
        : OMOwnedState(owner, parent, "alive", OMStateKind::Or)
    {
    }
    bool handle(const OMEvent& event) override;
};

// No provider: every request is answered with an error.
class CDeviceAutomaton_passive : public OMOwnedState<CDeviceAutomaton> {
public:
    CDeviceAutomaton_passive(CDeviceAutomaton& owner, OMState& parent) : OMOwnedState(owner, parent, "passive") {}
    bool handle(const OMEvent& event) override;
};

// A provider is attached: requests go to it.
class CDeviceAutomaton_active : public OMOwnedState<CDeviceAutomaton> {
public:
    CDeviceAutomaton_active(CDeviceAutomaton& owner, OMState& parent) : OMOwnedState(owner, parent, "active") {}
    bool handle(const OMEvent& event) override;
};

}  // namespace SDD
