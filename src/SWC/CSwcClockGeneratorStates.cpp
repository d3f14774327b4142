#include "SWC/CSwcClockGeneratorStates.h"

#include "SWC/CSwcClockGenerator.h"

#include "SWCI/SWCEventIds.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SWC {

namespace {

void traceInfoSwcClockGeneratorStates(const char* text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault, text);
    }
}

}  // namespace

CSwcClockGenerator_working::CSwcClockGenerator_working(CSwcClockGenerator& owner, OMState& parent)
    : OMOwnedState(owner, parent, "working", OMStateKind::Or)
{
}

void CSwcClockGenerator_working::enter()
{
    m_owner.applyTieUpStitches();
}

bool CSwcClockGenerator_working::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toEnterSilentMode_CSwcClockGenerator_Event:
        return transitionTo(m_owner.getSilentState(), [this] { m_owner.enterSilentMode(); });
    default:
        return false;
    }
}

CSwcClockGenerator_absoluteCoordsActive::CSwcClockGenerator_absoluteCoordsActive(CSwcClockGenerator& owner,
                                                                                 OMState& parent)
    : OMOwnedState(owner, parent, "absoluteCoordsActive")
{
}

void CSwcClockGenerator_absoluteCoordsActive::enter()
{
    m_owner.enterAbsoluteCoordsActive();
}

void CSwcClockGenerator_absoluteCoordsActive::exit()
{
    traceInfoSwcClockGeneratorStates(
        "CSwcClockGenerator::absoluteCoordsActiveExit() -----> absolute <<<<<<<<<<<<<<<<<");
}

bool CSwcClockGenerator_absoluteCoordsActive::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toEnterRelativeCoordsWindowInPositiveDirection_CSwcClockGenerator_Event:
        if (m_owner.getMyWaitForLMS()) {
            return transitionTo(m_owner.getWaitingForLmsValueState());
        }
        return transitionTo(m_owner.getRelativeCoordsActiveState(),
                            [this] { m_owner.notifyEnterRelativeCoordsWindow(); });
    case SWCI::evSwcValueFromLMSReceivedId:
        return transitionTo(m_owner.getLmsValueReceivedState());
    case toEnterAbsoluteCoordsWindowInPositiveDirection_CSwcClockGenerator_Event:
        // A second exit: the absolute phase was processed already.
        return true;
    default:
        return false;
    }
}

CSwcClockGenerator_relativeCoordsActive::CSwcClockGenerator_relativeCoordsActive(CSwcClockGenerator& owner,
                                                                                 OMState& parent)
    : OMOwnedState(owner, parent, "relativeCoordsActive")
{
}

void CSwcClockGenerator_relativeCoordsActive::enter()
{
    m_owner.enterRelativeCoordsActive();
}

void CSwcClockGenerator_relativeCoordsActive::exit()
{
    traceInfoSwcClockGeneratorStates("CSwcClockGenerator::relativeCoordsActiveExit() -----> relative <<<<<<<<<<<<<<");
}

bool CSwcClockGenerator_relativeCoordsActive::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toEnterAbsoluteCoordsWindowInPositiveDirection_CSwcClockGenerator_Event:
        return transitionTo(m_owner.getAbsoluteCoordsActiveState(),
                            [this] { m_owner.notifyEnterAbsoluteCoordsWindow(); });
    case toEnterRelativeCoordsWindowInPositiveDirection_CSwcClockGenerator_Event:
        // A second entry: the relative phase was processed already.
        return true;
    default:
        return false;
    }
}

CSwcClockGenerator_EnterRelativeCoordsWindowAndWaitingForLmsValue::
    CSwcClockGenerator_EnterRelativeCoordsWindowAndWaitingForLmsValue(CSwcClockGenerator& owner, OMState& parent)
    : OMOwnedState(owner, parent, "EnterRelativeCoordsWindowAndWaitingForLmsValue")
{
}

void CSwcClockGenerator_EnterRelativeCoordsWindowAndWaitingForLmsValue::enter()
{
    traceInfoSwcClockGeneratorStates(
        "CSwcClockGenerator -----> EnterRelativeCoordsWindowAndWaitingForLmsValue entered");
    m_timeout = scheduleTimeout(CSwcClockGenerator::kLmsValueTimeOutMs);
}

void CSwcClockGenerator_EnterRelativeCoordsWindowAndWaitingForLmsValue::exit()
{
    cancelTimeout(m_timeout);
}

bool CSwcClockGenerator_EnterRelativeCoordsWindowAndWaitingForLmsValue::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        return transitionTo(m_owner.getRelativeCoordsActiveState(), [this] {
            TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault,
                        "Waiting for LMS-Value failed --> CSwcClockGenerator  State: "
                        "EnterRelativeCoordsWindowAndWaitingForLmsValue");
            m_owner.notifyEnterRelativeCoordsWindow();
        });
    }
    switch (event.getId()) {
    case SWCI::evSwcValueFromLMSReceivedId:
        return transitionTo(m_owner.getRelativeCoordsActiveState(),
                            [this] { m_owner.notifyEnterRelativeCoordsWindow(); });
    default:
        return false;
    }
}

CSwcClockGenerator_LmsValueReceivedAndWaiting::CSwcClockGenerator_LmsValueReceivedAndWaiting(CSwcClockGenerator& owner,
                                                                                             OMState& parent)
    : OMOwnedState(owner, parent, "LmsValueReceivedAndWaiting")
{
}

void CSwcClockGenerator_LmsValueReceivedAndWaiting::enter()
{
    traceInfoSwcClockGeneratorStates("CSwcClockGenerator -----> LmsValueReceivedAndWaiting entered");
}

bool CSwcClockGenerator_LmsValueReceivedAndWaiting::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toEnterRelativeCoordsWindowInPositiveDirection_CSwcClockGenerator_Event:
        return transitionTo(m_owner.getRelativeCoordsActiveState(),
                            [this] { m_owner.notifyEnterRelativeCoordsWindow(); });
    default:
        return false;
    }
}

CSwcClockGenerator_silent::CSwcClockGenerator_silent(CSwcClockGenerator& owner, OMState& parent)
    : OMOwnedState(owner, parent, "silent")
{
}

void CSwcClockGenerator_silent::enter()
{
    traceInfoSwcClockGeneratorStates("CSwcClockGenerator =========> silent entered");
}

void CSwcClockGenerator_silent::exit()
{
    traceInfoSwcClockGeneratorStates("CSwcClockGenerator =========> silent exited");
}

bool CSwcClockGenerator_silent::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toExitSilentMode_CSwcClockGenerator_Event: {
        OMState& target = m_owner.isRelativeWindowActive() ? m_owner.getRelativeCoordsActiveState()
                                                           : m_owner.getAbsoluteCoordsActiveState();
        return transitionTo(target, [this] { m_owner.leaveSilentMode(); });
    }
    default:
        return false;
    }
}

}  // namespace SWC
