// The states of the sewing upper-shaft controller and the events it takes synchronously.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace USC {

class CUpperShaftControlSWC;

// The controller's events: the triggered operations in alphabetical order.
enum ESWCEventId : OMEventId {
    toChangeMaxSpeedId = OMFirstTriggeredOperationId,
    toConditionsFailedId,
    toConditionsOkId,
    toDisableStartId,
    toEnableStartId,
    toKickBackNeedleDownId,
    toKickBackNeedleUpId,
    toMSSAbortId,
    toMSSChangeId,
    toMSSKickbackId,
    toMSSKickbackEndId,
    toMSSStartId,
    toMSSStopId,
    toMSSStopNozeroId,
    toPARSewSpeedLimitId,
    toPresserFootIsDownId,
    toPresserFootIsUpId,
    toScriptFailedId,
    toScriptOkId,
    toStartAcceptId,
    toStartFadingId,
    toStopId,
    toUMSControlLostId,
    toUMSResultSoftStopId,
    toUMSResultStartId,
    toUMSResultStopId,
};
static_assert(toUMSResultStopId == OMFirstTriggeredOperationId + 25);

// One of the events above, built on the caller's stack.
class CSWCEvent final : public OMEvent {
public:
    explicit CSWCEvent(ESWCEventId id) : OMEvent(id) {}
    const char* getClassName() const override;
};

// ROOT: Init (default), MSSFailed,
//       active (stop (stopZero (default), stopNoZero) (default),
//               moving (checkCondition (runScript | checkStartConditions) (default),
//                       waitCond, speed, posSWC, posMSS, posCondFailed, posCond),
//               Kickback (waitPos (default), waitEnd, runkickback,
//                         kbConditions (kbConditions_runScript | checkKickbackConditions)),
//               controlLost).
// The actions are the controller's; a state keeps only its time-out handle.
class CSWCState final : public OMOwnedState<CUpperShaftControlSWC> {
public:
    enum EId {
        kInit,
        kMSSFailed,
        kActive,
        kStop,
        kStopZero,
        kStopNoZero,
        kMoving,
        kCheckCondition,
        kRunScript,
        kCheckStartConditions,
        kWaitCond,
        kSpeed,
        kPosSWC,
        kPosMSS,
        kPosCondFailed,
        kPosCond,
        kKickback,
        kWaitPos,
        kWaitEnd,
        kRunkickback,
        kKbConditions,
        kKbConditionsRunScript,
        kCheckKickbackConditions,
        kControlLost,
    };

    static constexpr std::uint32_t kWaitMs = 500;

    CSWCState(CUpperShaftControlSWC& owner, OMState& parent, const char* name, EId id,
              OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

    EId getStateId() const { return m_id; }

private:
    bool handleSpeed(const OMEvent& event);
    bool handleKickback(const OMEvent& event);
    // A run condition failed while the shaft turns.
    bool conditionFailedWhileTurning();

    EId m_id;
    OMTimeoutHandle m_timeout{};
};

}  // namespace USC
