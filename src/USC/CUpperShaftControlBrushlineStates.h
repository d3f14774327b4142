// The states of the painting module's upper-shaft controller and the events it takes synchronously.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace USC {

class CUpperShaftControlBrushline;

// The controller's events: the triggered operations in alphabetical order.
enum EBrushlineEventId : OMEventId {
    brChangeMaxSpeedId = OMFirstTriggeredOperationId,
    brConditionsFailedId,
    brConditionsOkId,
    brDisableStartId,
    brEnableStartId,
    brEnterNeedleDownWindowId,
    brEnterNeedleUpWindowId,
    brEnterSubmodeId,
    brLeaveNeedleDownWindowId,
    brLeaveNeedleUpWindowId,
    brLeaveSubmodeId,
    brMSSAbortId,
    brMSSChangeId,
    brMSSStartId,
    brMSSStopId,
    brPresserFootIsDownId,
    brPresserFootIsUpId,
    brRecDisableStartId,
    brRecEnableStartId,
    brResumeSoftStopId,
    brScriptFailedId,
    brScriptOkId,
    brSoftStopId,
    brStopId,
    brTimerReceivedId,
};
static_assert(brTimerReceivedId == OMFirstTriggeredOperationId + 24);

class CBrushlineEvent final : public OMEvent {
public:
    explicit CBrushlineEvent(EBrushlineEventId id) : OMEvent(id) {}
    const char* getClassName() const override;
};

// ROOT: state_Init (default), state_MMSFailed,
//       state_Active (state_Stop (default),
//                     state_Moving (state_CheckConditions (default)
//                                       (checkPreConditions (default)
//                                            (moduleAttached (default), checkpresserfootLowered,
//                                             LowerPresserfoot, moduleReady),
//                                        checkStartConditions),
//                                   state_WaitCondSoft,
//                                   state_Run (state_PosNeedleDown (default), state_NeedleDown),
//                                   state_SoftStop (state_PosNeedleUp (default), state_NeedleUp),
//                                   state_PosStop)).
// The actions are the controller's; a state keeps only its time-out handle.
class CBrushlineState final : public OMOwnedState<CUpperShaftControlBrushline> {
public:
    enum EId {
        kInit,
        kMMSFailed,
        kActive,
        kStop,
        kMoving,
        kCheckConditions,
        kCheckPreConditions,
        kModuleAttached,
        kCheckPresserFootLowered,
        kLowerPresserFoot,
        kModuleReady,
        kCheckStartConditions,
        kWaitCondSoft,
        kRun,
        kPosNeedleDown,
        kNeedleDown,
        kSoftStop,
        kPosNeedleUp,
        kNeedleUp,
        kPosStop,
        kStateCount,
    };

    // The longest wait for the presser foot to come down.
    static constexpr std::uint32_t kPresserFootMs = 2000;

    CBrushlineState(CUpperShaftControlBrushline& owner, OMState& parent, const char* name, EId id,
                    OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

    EId getStateId() const { return m_id; }

private:
    // Ends the attempt: out of `state_Moving`, the tool lifted, `state_Stop`.
    bool liftAndStop();
    bool handleConditions(const OMEvent& event);

    EId m_id;
    OMTimeoutHandle m_timeout{};
};

}  // namespace USC
