// The states of the stitch-regulator upper-shaft controller and the events it takes synchronously.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace USC {

class CUpperShaftControlZRG;

// The controller's events: the triggered operations in alphabetical order.
enum EZRGEventId : OMEventId {
    toZRGASLStopId = OMFirstTriggeredOperationId,
    toZRGConditionsFailedId,
    toZRGConditionsOkId,
    toZRGKickBackNeedleDownId,
    toZRGKickBackNeedleUpId,
    toZRGMSSAbortId,
    toZRGMSSKickbackId,
    toZRGMSSKickbackEndId,
    toZRGMSSStartId,
    toZRGMSSStopId,
    toZRGScriptFailedId,
    toZRGScriptOkId,
    toZRGStartFadingId,
    toZRGStopId,
    toZRGUMSResultStopId,
};
static_assert(toZRGUMSResultStopId == OMFirstTriggeredOperationId + 14);

// One of the events above, built on the caller's stack.
class CZRGEvent final : public OMEvent {
public:
    explicit CZRGEvent(EZRGEventId id) : OMEvent(id) {}
    const char* getClassName() const override;
};

// ROOT: Init (default), MSSFailed,
//   active (stop (default),
//     moving (waitCondition (runScript | checkStartConditions) (default), speed, posSWC, posMSS),
//     kickback (waitPos (default), waitEnd, runKickback, kbCondition (kbCondition_runScript | checkCondition)),
//     fading (waitConditon (waitConditon_runScript | waitConditon_checkStartConditions) (default), run, pos)).
// The actions are the controller's; a state keeps only its time-out handle.
class CZRGState final : public OMOwnedState<CUpperShaftControlZRG> {
public:
    enum EId {
        kInit,
        kMSSFailed,
        kActive,
        kStop,
        kMoving,
        kWaitCondition,
        kRunScript,
        kCheckStartConditions,
        kSpeed,
        kPosSWC,
        kPosMSS,
        kKickback,
        kWaitPos,
        kWaitEnd,
        kRunKickback,
        kKbCondition,
        kKbConditionRunScript,
        kCheckCondition,
        kFading,
        kFadingWaitCondition,
        kFadingRunScript,
        kFadingCheckStartConditions,
        kFadingRun,
        kFadingPos,
        kStateCount,
    };

    static constexpr std::uint32_t kWaitMs = 500;

    CZRGState(CUpperShaftControlZRG& owner, OMState& parent, const char* name, EId id,
              OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

    EId getStateId() const { return m_id; }

private:
    bool handleMoving(OMEventId id);
    bool handleKickback(OMEventId id);
    bool handleFading(OMEventId id);
    // Chooses the sub-state to enter by whether `started` (the script runs).
    void chooseDefault(bool started, EId script, EId check);

    EId m_id;
    OMTimeoutHandle m_timeout{};
};

}  // namespace USC
