/*
 * Turns stitch-by-stitch declutch wishes into clutch messages, gated by two independent requests.
 * Enabling either request tells the device that declutching is allowed, and that permission is
 * withdrawn only once both are cleared. doMove then sends the clutch commands and records the last
 * one. The state queries fall back on that record while no state message from the device exists.
 */
#include "SWC/CSwcAxisNeedleBarClutch.h"

#include "NBCI/CMsgNBCStateChanged.h"

namespace SWC {

namespace {

constexpr const char* kAvailabilityTextSwcAxisNeedleBarClutch = " !!! no NeedleBarClutch available !!!";

}  // namespace

CSwcAxisNeedleBarClutch::CSwcAxisNeedleBarClutch(const char* name) : CSwcLogicalAxis(name)
{
    setAvailabilityText(kAvailabilityTextSwcAxisNeedleBarClutch);
}

bool CSwcAxisNeedleBarClutch::enableDeclutchPrimary(bool /*aValue*/)
{
    if (!isDeviceAvailable()) {
        return false;
    }
    myDeclutchPrimary = true;
    myEnableDeclutchSender.sendMsgNBCEnableDeclutch(true);
    return true;
}

bool CSwcAxisNeedleBarClutch::enableDeclutchSecondary(bool /*aValue*/)
{
    if (!isDeviceAvailable()) {
        return false;
    }
    myDeclutchSecondary = true;
    myEnableDeclutchSender.sendMsgNBCEnableDeclutch(true);
    return true;
}

bool CSwcAxisNeedleBarClutch::disableDeclutchPrimary()
{
    if (!isDeviceAvailable()) {
        return false;
    }
    // The own flag is cleared first, then the other request decides. With both requests set, this
    // call sends nothing, and the later disableDeclutchSecondary sends the false.
    myDeclutchPrimary = false;
    if (!myDeclutchSecondary) {
        myEnableDeclutchSender.sendMsgNBCEnableDeclutch(false);
    }
    return true;
}

bool CSwcAxisNeedleBarClutch::disableDeclutchSecondary()
{
    if (!isDeviceAvailable()) {
        return false;
    }
    myDeclutchSecondary = false;
    if (!myDeclutchPrimary) {
        myEnableDeclutchSender.sendMsgNBCEnableDeclutch(false);
    }
    return true;
}

void CSwcAxisNeedleBarClutch::doMove(bool aDeclutch)
{
    if (!isDeviceAvailable() || !areMovesEnabled()) {
        return;
    }
    // While a request stands, each call sends, equal states too. Without one, sendClutch(false)
    // also clears myLastCommandedState, so the next call finds nothing left to undo.
    if (myDeclutchPrimary || myDeclutchSecondary) {
        sendClutch(aDeclutch);
    } else if (myLastCommandedState) {
        sendClutch(false);
    }
}

void CSwcAxisNeedleBarClutch::sendClutch(bool aDeclutch)
{
    myClutchSender.sendMsgNBCSetNeedleBarClutch(aDeclutch ? 1 : 0);
    myLastCommandedState = aDeclutch;
}

void CSwcAxisNeedleBarClutch::doSkipStitch(bool /*aPrevious*/, bool aCurrent, bool aNext)
{
    evaluateNeedleBarClutchState(aCurrent);
    mySkipStitchSender.sendMsgNBCSkipStitch(aCurrent, aNext, false);
}

bool CSwcAxisNeedleBarClutch::evaluateNeedleBarClutchState(bool& aState)
{
    // aState is input and output: the caller's old value is kept here because the next line
    // overwrites it.
    const bool before = aState;
    aState = myLastCommandedState;
    const MSGI::CMsgRef latest = NBCI::CMsgNBCStateChanged::getLatest();
    const NBCI::CMsgNBCStateChanged* state = NBCI::CMsgNBCStateChanged::asLatest(latest);
    if (state != nullptr) {
        aState = state->getNeedleBarClutchStateClutched();
    }
    return aState != before;
}

void CSwcAxisNeedleBarClutch::getNeedleBarClutchState(bool& aState)
{
    // Without a device aState keeps the caller's value, so the caller has to initialise it.
    if (!isDeviceAvailable()) {
        return;
    }
    const MSGI::CMsgRef latest = NBCI::CMsgNBCStateChanged::getLatest();
    const NBCI::CMsgNBCStateChanged* state = NBCI::CMsgNBCStateChanged::asLatest(latest);
    aState = state != nullptr ? state->getNeedleBarClutchStateClutched() : myLastCommandedState;
}

bool CSwcAxisNeedleBarClutch::isDeviceAvailable()
{
    return NBCI::CMsgNBCSetNeedleBarClutch::getReceiverCount() != 0;
}

}  // namespace SWC
