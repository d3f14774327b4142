// The upper-shaft controller of the painting module: puts the tool on the fabric and lifts it, following two position windows.
#pragma once

#include "USC/CUpperShaftControl.h"
#include "USC/CUpperShaftControlBrushlineStates.h"
#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <string>

class OMThread;

namespace USC {

// Made by the manager for type 3 on the owner thread, which is also the
// thread of its state machine; it starts itself. The shaft never runs
// freely: every move goes to "BR_NeedleDown" (tool down) or "BR_NeedleUp"
// (tool lifted) at 100 rpm, and the controller follows the windows'
// reports, not the drive's results. Before the tool goes down it checks
// "EBY_ModuleAttached", "PresserFootLowered" (only on machines with the
// presser-foot stepper, 374), "EBY_ModuleReady" and the start set. Soft
// stops lift the tool until a resume; kickbacks are answered Stop.
class CUpperShaftControlBrushline : public OMReactive,
                                    public CUpperShaftControl,
                                    public UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartReceiver,
                                    public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    static constexpr const char* kNeedleDownWindow = "BR_NeedleDown";
    static constexpr const char* kNeedleUpWindow = "BR_NeedleUp";
    static constexpr const char* kModuleAttachedSet = "EBY_ModuleAttached";
    static constexpr const char* kPresserFootLoweredSet = "PresserFootLowered";
    static constexpr const char* kModuleReadySet = "EBY_ModuleReady";
    static constexpr std::uint32_t kToolSpeed = 100;
    static constexpr std::uint32_t kTopSpeed = 1000;

    explicit CUpperShaftControlBrushline(OMThread* thread);
    ~CUpperShaftControlBrushline() override;

    const char* getReactiveName() const override { return "CUpperShaftControlBrushline"; }

    // IUpperShaftControl.
    void toResumeSoftStop() override { take(brResumeSoftStopId); }
    // Soft: lift the tool and wait for a resume; otherwise lift and end.
    void stop(bool softStop) override;

    std::uint32_t getMaxSpeed() override { return kTopSpeed; }
    void reportActivation() override;

    // The triggered operations.
    void toChangeMaxSpeed() override { take(brChangeMaxSpeedId); }
    void toConditionsFailed() override { take(brConditionsFailedId); }
    void toConditionsOk() override { take(brConditionsOkId); }
    void toDisableStart() override { take(brDisableStartId); }
    void toEnableStart() override { take(brEnableStartId); }
    void toEnterSubmode() override { take(brEnterSubmodeId); }
    void toLeaveSubmode() override { take(brLeaveSubmodeId); }
    void toMSSAbort() override { take(brMSSAbortId); }
    void toMSSChange() override { take(brMSSChangeId); }
    void toMSSStart() override { take(brMSSStartId); }
    void toMSSStop() override { take(brMSSStopId); }
    void toPresserFootIsDown() override { take(brPresserFootIsDownId); }
    void toPresserFootIsUp() override { take(brPresserFootIsUpId); }
    void toScriptFailed() override { take(brScriptFailedId); }
    void toScriptOk() override { take(brScriptOkId); }
    void toStop() override { take(brStopId); }
    void toTimerReceived() override { take(brTimerReceivedId); }
    // Not used here: no kickback, no stop without the needle position, and
    // the windows' reports in place of the drive's results.
    void toMSSStopNozero() override {}
    void toStartAccept() override {}
    void toMSSKickbackEnd() override {}
    void toUMSResultSoftStop() override {}
    void toUMSResultStart() override {}
    void toUMSResultStop() override {}

    void onMsgUMSDisableStart(const UMSI::CMsgUMSDisableStart& message) override;
    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;

    bool isInState(CBrushlineState::EId state) const;

private:
    friend class CBrushlineState;

    void take(EBrushlineEventId id);
    // One move at the tool speed, without rotations; the last move.
    void moveTool(const char* window, bool softStop);
    void lift() { moveTool(kNeedleUpWindow, false); }
    // The start set is saved while the module's checks take its place.
    void saveStartCondition() { m_savedCondition = getStartCondition(); }
    void restoreStartCondition() { setStartCondition(m_savedCondition); }
    void checkCondition(const char* name);
    // The LEDs of the stopped tool: start refused while the drive's start is banned.
    void showStoppedLeds();
    CBrushlineState& stateOf(CBrushlineState::EId id) const;

    std::string m_savedCondition{kDefaultConditionSet};

    CBrushlineState m_init;
    CBrushlineState m_mmsFailed;
    CBrushlineState m_active;
    CBrushlineState m_stop;
    CBrushlineState m_moving;
    CBrushlineState m_checkConditions;
    CBrushlineState m_checkPreConditions;
    CBrushlineState m_moduleAttached;
    CBrushlineState m_checkPresserFootLowered;
    CBrushlineState m_lowerPresserFoot;
    CBrushlineState m_moduleReady;
    CBrushlineState m_checkStartConditions;
    CBrushlineState m_waitCondSoft;
    CBrushlineState m_run;
    CBrushlineState m_posNeedleDown;
    CBrushlineState m_needleDown;
    CBrushlineState m_softStop;
    CBrushlineState m_posNeedleUp;
    CBrushlineState m_needleUp;
    CBrushlineState m_posStop;
};

}  // namespace USC
