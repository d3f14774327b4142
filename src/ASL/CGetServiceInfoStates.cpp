/*
 * Reacts to the answer events of the service-information job and moves it along its chain of
 * requests. A `handle` that does not know an event returns false, which leaves it to the enclosing
 * state; that is how `working` gets a termination request while an inner state is active. Requests
 * go out through the owner, either in a state's entry or in the action of a transition.
 */
#include "ASL/CGetServiceInfoStates.h"

#include "ASL/ASLEvents.h"
#include "ASL/CGetServiceInfo.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ASL {

namespace {

void infoGetServiceInfoStates(const char* text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

}  // namespace

CGetServiceInfo_working::CGetServiceInfo_working(CGetServiceInfo& owner, OMState& parent)
    : CGetServiceInfo_State(owner, parent, "working", OMStateKind::Or)
{
}

bool CGetServiceInfo_working::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLDoPrepareTerminateId) {
        return transitionTo(m_owner.m_terminationPrepared);
    }
    return false;
}

CGetServiceInfo_versionsIdle::CGetServiceInfo_versionsIdle(CGetServiceInfo& owner, OMState& parent)
    : CGetServiceInfo_State(owner, parent, "versionsIdle", OMStateKind::Or)
{
}

void CGetServiceInfo_versionsIdle::enter()
{
    infoGetServiceInfoStates("versionsIdle");
}

// Takes the answer to the first request, which `execute` sends without changing state. It also
// covers its child `sendingCommandFailed`, so the job can be executed again after a failure.
bool CGetServiceInfo_versionsIdle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandDoneId:
        return transitionTo(m_owner.m_gettingVersions);
    case ASLI::evASLCommandTimeoutId:
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_sendingCommandFailed);
    default:
        return false;
    }
}

CGetServiceInfo_sendingCommandFailed::CGetServiceInfo_sendingCommandFailed(CGetServiceInfo& owner, OMState& parent)
    : CGetServiceInfo_State(owner, parent, "sendingCommandFailed")
{
}

void CGetServiceInfo_sendingCommandFailed::enter()
{
    m_owner.reportFailure();
}

CGetServiceInfo_gettingVersions::CGetServiceInfo_gettingVersions(CGetServiceInfo& owner, OMState& parent)
    : CGetServiceInfo_State(owner, parent, "gettingVersions", OMStateKind::Or)
{
}

void CGetServiceInfo_gettingVersions::enter()
{
    infoGetServiceInfoStates("gettingVersions");
    infoGetServiceInfoStates("gettingApplicationVersion");
    // Sent on entry to the group, whose default child `gettingApplicationVersion` then waits for
    // the answer.
    m_owner.requestVersion('E');
}

CGetServiceInfo_gettingNumbers::CGetServiceInfo_gettingNumbers(CGetServiceInfo& owner, OMState& parent)
    : CGetServiceInfo_State(owner, parent, "gettingNumbers", OMStateKind::Or)
{
}

void CGetServiceInfo_gettingNumbers::enter()
{
    infoGetServiceInfoStates("gettingNumbers");
}

CGetServiceInfo_pause::CGetServiceInfo_pause(CGetServiceInfo& owner, OMState& parent)
    : CGetServiceInfo_State(owner, parent, "pause")
{
}

void CGetServiceInfo_pause::enter()
{
    m_owner.stopTimer();
    m_owner.startTimerPeriodic(CGetServiceInfo::kPauseMs);
}

void CGetServiceInfo_pause::exit()
{
    // The timer is periodic, so without this stop it would go on ticking after the first 50 ms.
    m_owner.stopTimer();
}

bool CGetServiceInfo_pause::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLTimeElapsedId) {
        // The chassis number is requested although the next state is called `gettingSerialNumber`;
        // the answer taken there sends the serial number request.
        return transitionTo(m_owner.m_gettingSerialNumber, [this] { m_owner.requestChassisNumber(); });
    }
    return false;
}

CGetServiceInfo_waiting::CGetServiceInfo_waiting(CGetServiceInfo& owner, OMState& parent, const char* name,
                                                 EOnDone onDone)
    : CGetServiceInfo_State(owner, parent, name), m_onDone(onDone)
{
}

void CGetServiceInfo_waiting::setTargets(OMState& done, OMState& timedOut, OMState& failed)
{
    // Must be called before the first event arrives: `handle` dereferences these pointers, which
    // start out null.
    m_done = &done;
    m_timedOut = &timedOut;
    m_failed = &failed;
}

bool CGetServiceInfo_waiting::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandDoneId:
        return transitionTo(*m_done, [this] { m_owner.afterAnswer(m_onDone); });
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(*m_timedOut);
    case ASLI::evASLCommandFailedId:
        return transitionTo(*m_failed);
    default:
        return false;
    }
}

}  // namespace ASL
