// The main-drive strategy's abstract base: the operations through which the sewing controller reaches the main drive, the running flag and the start and stop notifications.
#pragma once

#include "SWC/ASwcObject.h"

#include <cstdint>

namespace SWC {

class ISewingController;

// Every operation the concrete strategy must have writes
// "CSwcMainDrive::<name>()  base class does nothing" at Error on "SWC" and
// calls the assertion function. The running flag is read and written on the
// controller's owner thread only.
class CSwcMainDrive : public ASwcObject {
public:
    // The controller must not be null.
    explicit CSwcMainDrive(ISewingController* controller);

    virtual void doConfirmReadyForStart(std::int32_t value);
    virtual void doDisableStart();
    virtual void doEnableStart();
    // False in the base.
    virtual bool doInitBehaviors();
    virtual void doRegisterImmediatelyBeforeStart();
    virtual void doRegisterMainDriveForZRG();
    virtual void doRegisterMainDriveForZRGFreeHandSewing();
    virtual void doRegisterMainDriveForRegularSewing();
    virtual void doReleaseBreakAtBottom();
    virtual void doReleaseBreakAtPreselected();
    virtual void doReleaseBreakAtTop();
    virtual void doReleaseCancelFading();
    virtual void doReleaseNeedleToggle();
    virtual void doReleaseStartFading();
    virtual void doReleaseStopPositionReached();
    virtual void doRevokeAllRestrictions();
    virtual void doRevokeConditions();
    virtual void doRevokeConditionsForThreadlessSitchingMode();
    virtual void doRevokeSpeedRestriction();
    virtual void doSetConditionsForZRGMode();
    virtual void doSetConditionsForFreeHandSewingMode();
    virtual void doSetConditionsForServiceBalanceAdjustmentMode();
    virtual void doSetConditionsForSewingMode();
    virtual void doSetConditionsForThreadlessStitchingMode();
    virtual void doSetSpeedRestriction(std::int32_t value);
    virtual void doUnregisterImmediatelyBeforeStart();
    virtual void doUnregisterMainDrive();
    virtual bool isMachineRunning();
    virtual void notifyImmediatelyBeforeStart(std::int32_t value);
    virtual void immediatelyBeforeStartFailed(std::int32_t value);
    // Sets the flag before the controller is told.
    virtual void notifyMachineStarted();
    // Clears the flag before the controller is told.
    virtual void notifyMachineStopped();
    virtual void setSwcZRGStopController();
    // False in the base.
    virtual bool setSwcRegularStopController();
    // Nothing in the base.
    virtual void startShaftFading();

    // The controller's name of `doInitBehaviors`.
    bool startBehavior() { return doInitBehaviors(); }
    // The fade-and-break state is the strategy's own; nothing in the base.
    virtual void resetFadeAndBreak() {}

protected:
    bool m_running{false};
    ISewingController* m_controller;
};

}  // namespace SWC
