// The states of the embroidery upper-shaft controller and the events it takes synchronously.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace USC {

class CUpperShaftControlEMC;

// The controller's events: the triggered operations in alphabetical order.
enum EEMCEventId : OMEventId {
    toEMCChangeMaxSpeedId = OMFirstTriggeredOperationId,
    toEMCConditionsFailedId,
    toEMCConditionsOkId,
    toEMCDisableStartId,
    toEMCEnableStartId,
    toEMCEnterSubmodeId,
    toEMCLeaveSubmodeId,
    toEMCMSSAbortId,
    toEMCMSSChangeId,
    toEMCMSSKickbackId,
    toEMCMSSStartId,
    toEMCMSSStopId,
    toEMCRecDisableStartId,
    toEMCRecEnableStartId,
    toEMCResumeSoftStopId,
    toEMCScriptFailedId,
    toEMCScriptOkId,
    toEMCSoftStopId,
    toEMCStopId,
    toEMCUMSResultSoftStopId,
    toEMCUMSResultStartId,
    toEMCUMSResultStopId,
};
static_assert(toEMCUMSResultStopId == OMFirstTriggeredOperationId + 21);

// One of the events above, built on the caller's stack.
class CEMCEvent final : public OMEvent {
public:
    explicit CEMCEvent(EEMCEventId id) : OMEvent(id) {}
    const char* getClassName() const override;
};

// ROOT: init (default), MSSFailed,
//   active (stop (default),
//     state_kickback (state_startCondition (default), state_presserfoot,
//                     state_presserfootmove, state_pffinal, state_move, state_presserfootUp),
//     moving (waitCondition (checkPreConditions (moduleAttached (default), moduleReady) (default),
//                            runScript, mssStopped, checkStartConditions) (default),
//             run, posEMC, posMSS,
//             soft (posSoft (default), softstop, submode, stoppedMSSInSubmode,
//                   stoppedInSubmode, resumeToStop, resumeToMSSStop),
//             resumeScript, waitStopScript, waitScriptSoft, waitCondSoft, scriptStopped)).
// The actions are the controller's; a state keeps only its time-out handle.
class CEMCState final : public OMOwnedState<CUpperShaftControlEMC> {
public:
    enum EId {
        kInit,
        kMSSFailed,
        kActive,
        kStop,
        kKickback,
        kKbStartCondition,
        kKbPresserFoot,
        kKbPresserFootMove,
        kKbPfFinal,
        kKbMove,
        kKbPresserFootUp,
        kMoving,
        kWaitCondition,
        kCheckPreConditions,
        kModuleAttached,
        kModuleReady,
        kRunScript,
        kMssStopped,
        kCheckStartConditions,
        kRun,
        kPosEMC,
        kPosMSS,
        kSoft,
        kPosSoft,
        kSoftstop,
        kSubmode,
        kStoppedMSSInSubmode,
        kStoppedInSubmode,
        kResumeToStop,
        kResumeToMSSStop,
        kResumeScript,
        kWaitStopScript,
        kWaitScriptSoft,
        kWaitCondSoft,
        kScriptStopped,
        kStateCount,
    };

    // The wait for the presser foot before it is checked a second time.
    static constexpr std::uint32_t kPresserFootWaitMs = 700;

    CEMCState(CUpperShaftControlEMC& owner, OMState& parent, const char* name, EId id,
              OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

    EId getStateId() const { return m_id; }

private:
    bool handleKickback(OMEventId id);
    bool handleWaiting(OMEventId id);
    bool handleRun(OMEventId id);
    bool handleSoft(OMEventId id);
    bool handleResume(OMEventId id);
    // Leaves `moving`, answers Stop, lets the run set go and enters `stop`.
    bool leaveMoving();
    // The soft stop at the stop window from a run or a held request.
    bool softStopAtStopWindow();

    EId m_id;
    OMTimeoutHandle m_timeout{};
};

}  // namespace USC
