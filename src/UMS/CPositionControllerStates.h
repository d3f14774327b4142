// The states of the position controller: waiting for a command, the three start gates, and the move.
#pragma once

#include "oxf/OMOwnedState.h"

namespace UMS {

class CPositionController;

// waitForCommand (default), waitForImmediatelyBeforeStart, waitForMinTimeMgr,
// moving (waitForWindowReached (default), exception).
class CPositionControllerState final : public OMOwnedState<CPositionController> {
public:
    enum EId {
        kWaitForCommand,
        kWaitForImmediatelyBeforeStart,
        kWaitForMinTimeMgr,
        kMoving,
        kWaitForWindowReached,
        kException
    };

    CPositionControllerState(CPositionController& owner, OMState& parent, const char* name, EId id,
                             OMStateKind kind = OMStateKind::Leaf)
        : OMOwnedState(owner, parent, name, kind), m_id(id)
    {
    }
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    bool handleWaitForCommand(const OMEvent& event);
    bool handleStarting(const OMEvent& event);
    bool handleWaitForWindowReached(const OMEvent& event);
    bool handleException(const OMEvent& event);

    EId m_id;
};

}  // namespace UMS
