// The logical axis of the needle-bar clutch: declutches the needle bar for skipped stitches while a declutch request stands, and couples it again afterwards.
#pragma once

#include "SWC/CSwcLogicalAxis.h"

#include "NBCI/CMsgNBCEnableDeclutch.h"
#include "NBCI/CMsgNBCSetNeedleBarClutch.h"
#include "NBCI/CMsgNBCSkipStitch.h"

namespace SWC {

// Two declutch requests (primary and secondary) allow declutching; the
// clutch device is present while a receiver listens to its commands, which
// none of this machine does.
class CSwcAxisNeedleBarClutch : public CSwcLogicalAxis {
public:
    explicit CSwcAxisNeedleBarClutch(const char* name);

    using CSwcLogicalAxis::doMove;
    bool disableDeclutchPrimary() override;
    bool disableDeclutchSecondary() override;
    bool enableDeclutchPrimary(bool aValue) override;
    bool enableDeclutchSecondary(bool aValue) override;
    // With a request standing: the command for `aDeclutch`; without one: a
    // last declutch is undone once.
    void doMove(bool aDeclutch) override;
    void doSkipStitch(bool aPrevious, bool aCurrent, bool aNext) override;
    // The reported state, else the last command; true when `aState` changed.
    bool evaluateNeedleBarClutchState(bool& aState) override;
    void getNeedleBarClutchState(bool& aState) override;
    bool getMyIsNeedleBarClutchInvolved() override { return myDeclutchPrimary; }
    bool getMyNeedleBarClutchHasToBeEnabled() override { return myNeedleBarClutchHasToBeEnabled; }
    bool getMyNeedleBarClutchHasToBeEngaged() override { return myNeedleBarClutchHasToBeEngaged; }
    // At least one receiver listens to `CMsgNBCSetNeedleBarClutch`.
    bool isDeviceAvailable() override;
    void setMyIsNeedleBarClutchInvolved(bool aValue) override { myDeclutchPrimary = aValue; }
    void setMyNeedleBarClutchHasToBeEnabled(bool aValue) override { myNeedleBarClutchHasToBeEnabled = aValue; }
    void setMyNeedleBarClutchHasToBeEngaged(bool aValue) override { myNeedleBarClutchHasToBeEngaged = aValue; }

private:
    void sendClutch(bool aDeclutch);

    NBCI::CMsgNBCSetNeedleBarClutch::CMsgNBCSetNeedleBarClutchSender myClutchSender;
    NBCI::CMsgNBCEnableDeclutch::CMsgNBCEnableDeclutchSender myEnableDeclutchSender;
    NBCI::CMsgNBCSkipStitch::CMsgNBCSkipStitchSender mySkipStitchSender;
    // Also `myIsNeedleBarClutchInvolved`.
    bool myDeclutchPrimary{false};
    bool myDeclutchSecondary{false};
    bool myLastCommandedState{false};
    bool myNeedleBarClutchHasToBeEnabled{false};
    bool myNeedleBarClutchHasToBeEngaged{false};
};

}  // namespace SWC
