// The sewing controller's main-drive strategy: the upper-shaft control of the sewing mode, the fade-and-break controller and the main drive's start vote.
#pragma once

#include "SWC/ControllerParts.h"

#include "MSGI/CMsgTimer.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStartFailed.h"
#include "USCI/IUpperShaftControlCB.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace USCI {
class IUpperShaftControl;
}

namespace SWC {

class CSwcFadeAndBreakController;

// Made by the controller on the component's thread, to which the
// receivers, the retry timer and the control's callbacks are bound. Every
// operation that needs the control does nothing while none is registered.
// A mode that finds the control still held by the mode before it (the
// embroidery stitch loop gives it back a moment after the mode changed)
// asks for it again every 100 ms; once it has it, the conditions, the
// start and the speed restriction asked for meanwhile are handed to it.
class CSwcMainDriveComposition
    : public CSwcMainDrive,
      public USCI::IUpperShaftControlCB,
      public UMSI::CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartReceiver,
      public UMSI::CMsgUMSImmediatelyBeforeStartFailed::CMsgUMSImmediatelyBeforeStartFailedReceiver,
      public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    // A null thread is the calling thread.
    explicit CSwcMainDriveComposition(ISewingController* controller, OMThread* thread = nullptr);
    ~CSwcMainDriveComposition() override;

    void doConfirmReadyForStart(std::int32_t value) override;
    void doDisableStart() override;
    void doEnableStart() override;
    bool doInitBehaviors() override;
    void doRegisterImmediatelyBeforeStart() override;
    void doRegisterMainDriveForZRG() override;
    void doRegisterMainDriveForZRGFreeHandSewing() override;
    void doRegisterMainDriveForRegularSewing() override;
    void doReleaseBreakAtBottom() override;
    void doReleaseBreakAtPreselected() override;
    void doReleaseBreakAtTop() override;
    void doReleaseCancelFading() override;
    void doReleaseNeedleToggle() override;
    void doReleaseStartFading() override;
    void doReleaseStopPositionReached() override;
    void doRevokeAllRestrictions() override;
    void doRevokeConditions() override;
    void doRevokeConditionsForThreadlessSitchingMode() override;
    void doRevokeSpeedRestriction() override;
    void doSetConditionsForZRGMode() override;
    void doSetConditionsForFreeHandSewingMode() override;
    void doSetConditionsForServiceBalanceAdjustmentMode() override;
    void doSetConditionsForSewingMode() override;
    void doSetConditionsForThreadlessStitchingMode() override;
    void doSetSpeedRestriction(std::int32_t value) override;
    void doUnregisterImmediatelyBeforeStart() override;
    void doUnregisterMainDrive() override;
    void setSwcZRGStopController() override;
    void startShaftFading() override;
    // Type 0 regular sewing, 2 stitch regulator, 5 stitch-regulator free hand.
    virtual void registerMainDrive(std::uint32_t type);

    void upperShaftStarted() override;
    void upperShaftStopped(bool softStop) override;
    void onMsgUMSImmediatelyBeforeStart(const UMSI::CMsgUMSImmediatelyBeforeStart& message) override;
    void onMsgUMSImmediatelyBeforeStartFailed(const UMSI::CMsgUMSImmediatelyBeforeStartFailed& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    USCI::IUpperShaftControl* getUpperShaftControl() const { return m_control; }
    CSwcFadeAndBreakController* getFadeAndBreakController() const { return m_fadeAndBreak.get(); }
    const std::string& getAssertConditionSetName() const { return m_assertConditionSetName; }
    const std::string& getCheckConditionSetName() const { return m_checkConditionSetName; }
    // The type of a registration still waiting for the control.
    std::optional<std::uint32_t> getPendingType() const { return m_pendingType; }

    // How often, and how many times, a refused registration asks again.
    static constexpr std::uint32_t kRetryMs = 100;
    static constexpr int kRetries = 100;

private:
    // Takes the control of `type`; false when the manager refused it.
    bool takeControl(std::uint32_t type);
    // Hands a control taken late what was asked for while there was none.
    void catchUp();
    void setConditions(const char* setName);
    void handConditions(const std::string& check, const std::string& checkAndAssert);

    OMThread* m_thread;
    std::string m_assertConditionSetName{"SWC_SewingMode"};
    std::string m_checkConditionSetName{"SWC_SewingMode"};
    std::unique_ptr<CSwcFadeAndBreakController> m_fadeAndBreak;
    USCI::IUpperShaftControl* m_control{nullptr};
    bool m_voting{false};
    // What was asked for, kept for a control taken late.
    std::optional<std::uint32_t> m_pendingType;
    int m_retriesLeft{0};
    bool m_conditionsAsked{false};
    bool m_threadlessAsked{false};
    bool m_startDisabled{false};
    std::optional<std::int32_t> m_speedRestriction;
};

}  // namespace SWC
