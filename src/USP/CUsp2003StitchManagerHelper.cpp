/*
 * Restarts a one-shot timer on each request that names a stitch manager, and calls back the latest
 * one when the timer fires.
 */
#include "USP/CUsp2003StitchManagerHelper.h"

namespace USP {

void CUsp2003StitchManagerHelper::start(IStitchManagerDeferredWork* stitchManager)
{
    if (stitchManager == nullptr) {
        return;
    }
    myStitchManager = stitchManager;
    if (isTimerRunning()) {
        stopTimer();
    }
    myDelayMs = kDefaultDelayMs;
    // The manager edits the delay in place, so this must precede the timer start.
    myStitchManager->adjustApplyDelay(myDelayMs);
    startTimerOnce(myDelayMs);
}

void CUsp2003StitchManagerHelper::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    stopTimer();
    if (myStitchManager != nullptr) {
        myStitchManager->reprocessAfterElongationChange();
    }
}

}  // namespace USP
