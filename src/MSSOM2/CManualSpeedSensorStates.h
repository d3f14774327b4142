// The states of the manual speed sensor.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace MSSOM2 {

class CManualSpeedSensor;

// ROOT: inactive (default),
//       active (start (default), waitStopConnect,
//               footControlDisconnected (footControlDisconnected_waitStop,
//                   runDisconnect (stop (default), moving (waitStop, run (default)), kickback, buttonPressed)),
//               footControlConnected (waitNullpass (default), waitConnect,
//                   runConnect (runConnect_waitInactive, testInactive (waitInactive, in (default)),
//                               runConnect_stop (waitKickback, sendKICKKeyCode, idle (default)) (default),
//                               runConnect_moving (waitStopFC, moving_waitStop, moving_run (default),
//                                   backKickStartStopRun (backKickPressed, backKickNotPressed (default),
//                                                         backKickConfirmed)),
//                               runConnect_kickback, buttonPressedNoFunction, runConnect_buttonPressed))).
// footControlDisconnected chooses its default on entry: runDisconnect after a
// stop result, else footControlDisconnected_waitStop. The actions are the
// sensor's; a state keeps only its time-out handle.
class CMSSState final : public OMOwnedState<CManualSpeedSensor> {
public:
    enum EId {
        kInactive,
        kActive,
        kStart,
        kWaitStopConnect,
        kFootControlDisconnected,
        kFootControlDisconnectedWaitStop,
        kRunDisconnect,
        kStop,
        kMoving,
        kWaitStop,
        kRun,
        kKickback,
        kButtonPressed,
        kFootControlConnected,
        kWaitNullpass,
        kWaitConnect,
        kRunConnect,
        kRunConnectWaitInactive,
        kTestInactive,
        kWaitInactive,
        kIn,
        kRunConnectStop,
        kWaitKickback,
        kSendKICKKeyCode,
        kIdle,
        kRunConnectMoving,
        kWaitStopFC,
        kMovingWaitStop,
        kMovingRun,
        kBackKickStartStopRun,
        kBackKickPressed,
        kBackKickNotPressed,
        kBackKickConfirmed,
        kRunConnectKickback,
        kButtonPressedNoFunction,
        kRunConnectButtonPressed,
        kStateCount,
    };

    CMSSState(CManualSpeedSensor& owner, OMState& parent, const char* name, EId id,
              OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

    EId getStateId() const { return m_id; }

private:
    // The handlers of the states with more than a couple of triggers.
    bool handleDisconnectedStates(const OMEvent& event);
    bool handleConnectedStates(const OMEvent& event);
    bool handleRunConnectStop(const OMEvent& event);
    bool handleRunConnectMoving(const OMEvent& event);
    bool isFootControlMove(OMEventId id) const;
    OMState& state(EId id);

    EId m_id;
    OMTimeoutHandle m_timeout{};
};

}  // namespace MSSOM2
