/*
 * Drives the service through its exchanges: entry actions call the service, which posts events,
 * and the handlers turn these into transitions. A state passes events it does not take to
 * `OMState::handle`, which leaves them to the states around it; Online and Running thus hold the
 * common answers to failures, time-outs and early messages. A state that treats such an event
 * differently must catch it first. The error states lie outside Online and return by posting
 * `evADXErrorRecovered`, which enters Running anew. Stale completions are swallowed wherever a
 * completion would cause a transition.
 */
#include "ADX/CServiceStates.h"

#include "ADX/ADXEvents.h"
#include "ADX/CService.h"

namespace ADX {

namespace {

void postErrorRecovered(CService& service)
{
    service.post(new evADXErrorRecovered());
}

// Online answers this event by going Offline.
void postCommError(CService& service)
{
    service.post(new evADXCommError());
}

void postTimeout(CService& service)
{
    service.timeOutError();
}

}  // namespace

CService_ActionState::CService_ActionState(CService& owner, OMState& parent, const char* name, Action action)
    : OMOwnedState(owner, parent, name, OMStateKind::Leaf), m_action(action)
{
}

// The action posts its event rather than changing state here, so the transition comes after the
// entry is over.
void CService_ActionState::enter()
{
    m_action(m_owner);
}

CService_Constructed::CService_Constructed(CService& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Constructed", OMStateKind::Leaf)
{
}

bool CService_Constructed::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ADXI::evADXStartId:
        return transitionTo(m_owner.m_running);
    case ADXI::evADXDataReceivedId:
        // Before the start no message is fetched; the announcement is only forgotten.
        m_owner.dropAnnouncement();
        return true;
    default:
        return OMState::handle(event);
    }
}

CService_Running::CService_Running(CService& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Running", OMStateKind::Or)
{
}

bool CService_Running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ADXI::evADXErrorRecoveredId:
        // Enters Running from the top, and so by the defaults Online and AcceptCommand.
        return transitionTo(m_owner.m_running);
    case ADXI::evADXDataReceivedId:
        // Offline and the error states fetch nothing: the message waits and
        // is announced again when the client is armed.
        m_owner.dropAnnouncement();
        return true;
    default:
        return OMState::handle(event);
    }
}

CService_Online::CService_Online(CService& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Online", OMStateKind::Or)
{
}

bool CService_Online::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ADXI::evADXCommandDoneId:
        if (m_owner.isStaleDone(event)) {
            // Dropped: it must not end the exchange at hand.
            return true;
        }
        // Reached for a failed command, and for a completion that arrives in a child with no case
        // of its own. Even a successful one goes this way then, as only ProcessCommand leads to
        // SendReply.
        return transitionTo(m_owner.m_commandExecutionError);
    case ADXI::evADXTimeoutId:
        return transitionTo(m_owner.m_commandTimeout);
    case ADXI::evADXDataReceivedId:
        // AcceptCommand and SendNotification expect a message and take this event themselves; in
        // the other children it comes too early.
        return transitionTo(m_owner.m_earlyCommand);
    case ADXI::evADXInvalidCommandId:
        return transitionTo(m_owner.m_invalidCommand);
    case ADXI::evADXCommErrorId:
        return transitionTo(m_owner.m_offline);
    default:
        return OMState::handle(event);
    }
}

CService_AcceptCommand::CService_AcceptCommand(CService& owner, OMState& parent)
    : CService_ActionState(owner, parent, "AcceptCommand", [](CService& service) { service.acceptCommand(); })
{
}

bool CService_AcceptCommand::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ADXI::evADXDataReceivedId:
        return transitionTo(m_owner.m_fetchCommand);
    case ADXI::evADXCommandReceivedId:
        // In this state the event means queued work; in FetchCommand the same event means that a
        // command was made.
        return transitionTo(m_owner.m_createNotificationCommand);
    default:
        return OMState::handle(event);
    }
}

CService_FetchCommand::CService_FetchCommand(CService& owner, OMState& parent)
    : CService_ActionState(owner, parent, "FetchCommand", [](CService& service) { service.fetchCommand(); })
{
}

bool CService_FetchCommand::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ADXI::evADXCommandReceivedId:
        if (m_owner.getCurrentCommand() == nullptr) {
            // A notice of queued work, ahead of the invalid-command event
            // the fetch posted: AcceptCommand looks at the work again.
            return true;
        }
        return transitionTo(m_owner.m_processCommand);
    default:
        return OMState::handle(event);
    }
}

CService_ProcessCommand::CService_ProcessCommand(CService& owner, OMState& parent)
    : OMOwnedState(owner, parent, "ProcessCommand", OMStateKind::Leaf)
{
}

void CService_ProcessCommand::enter()
{
    m_owner.processCommand();
    // Set after the command was started, so the time `execute` itself takes does not count. A
    // completion posted during that call is only queued and is handled once this entry is done.
    m_timeout = scheduleTimeout(CService::kCommandTimeoutMs);
}

void CService_ProcessCommand::exit()
{
    cancelTimeout(m_timeout);
}

bool CService_ProcessCommand::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        // The time-out has fired, so the handle is cleared and `exit` has nothing left to cancel.
        m_timeout = OMNoTimeout;
        return transitionTo(m_owner.m_timeOutError);
    }
    switch (event.getId()) {
    case ADXI::evADXCommandDoneId:
        if (m_owner.isStaleDone(event)) {
            // Dropped: it must not end the exchange at hand.
            return true;
        }
        if (static_cast<const evADXCommandDone&>(event).isSuccess()) {
            return transitionTo(m_owner.m_sendReply);
        }
        // A failure is left to Online, which moves to CommandExecutionError, where the failed
        // command's reply is sent.
        return OMState::handle(event);
    default:
        return OMState::handle(event);
    }
}

CService_SendReply::CService_SendReply(CService& owner, OMState& parent)
    : CService_ActionState(owner, parent, "SendReply", [](CService& service) { service.sendReply(); })
{
}

bool CService_SendReply::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // `sendReply` posts no event, so the null event leads on, even when the reply was too long and
    // nothing was sent.
    case OMNullEventId:
        return transitionTo(m_owner.m_online);
    default:
        return OMState::handle(event);
    }
}

CService_TimeOutError::CService_TimeOutError(CService& owner, OMState& parent)
    : CService_ActionState(owner, parent, "TimeOutError", &postTimeout)
{
}

CService_CreateNotificationCommand::CService_CreateNotificationCommand(CService& owner, OMState& parent)
    : CService_ActionState(owner, parent, "CreateNotificationCommand",
                           [](CService& service) { service.createNotificationCommand(); })
{
}

bool CService_CreateNotificationCommand::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Taken whether or not a notification was made; SendNotification deals with the empty case.
    case OMNullEventId:
        return transitionTo(m_owner.m_sendNotification);
    default:
        return OMState::handle(event);
    }
}

CService_SendNotification::CService_SendNotification(CService& owner, OMState& parent)
    : OMOwnedState(owner, parent, "SendNotification", OMStateKind::Leaf)
{
}

void CService_SendNotification::enter()
{
    m_owner.sendNotification();
    // Started even when there was nothing to send; the completion posted in that case leaves the
    // state, and `exit` cancels the time-out.
    m_timeout = scheduleTimeout(CService::kResponseTimeoutMs);
}

void CService_SendNotification::exit()
{
    cancelTimeout(m_timeout);
}

bool CService_SendNotification::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        m_timeout = OMNoTimeout;
        return transitionTo(m_owner.m_responseTimeout);
    }
    switch (event.getId()) {
    // Taken here as the host's answer; left to Online it would be dropped as an early command.
    case ADXI::evADXDataReceivedId:
        return transitionTo(m_owner.m_checkResponse);
    case ADXI::evADXCommandDoneId:
        if (m_owner.isStaleDone(event)) {
            // Dropped: it must not end the exchange at hand.
            return true;
        }
        // Nothing was there to send: back to idle, without the reply of
        // the last command going out a second time.
        return transitionTo(m_owner.m_online);
    default:
        return OMState::handle(event);
    }
}

CService_CheckResponse::CService_CheckResponse(CService& owner, OMState& parent)
    : CService_ActionState(owner, parent, "CheckResponse", [](CService& service) { service.checkResponse(); })
{
}

bool CService_CheckResponse::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ADXI::evADXCommandDoneId:
        if (m_owner.isStaleDone(event)) {
            // Dropped: it must not end the exchange at hand.
            return true;
        }
        // An acknowledgement is posted as a completion without success, so the flag is not looked
        // at. Passed on to Online, it would end in CommandExecutionError.
        return transitionTo(m_owner.m_online);
    default:
        return OMState::handle(event);
    }
}

// Silence from the host ends like a wrong answer: both post the same event and lead to Offline.
CService_ResponseTimeout::CService_ResponseTimeout(CService& owner, OMState& parent)
    : CService_ActionState(owner, parent, "ResponseTimeout", &postCommError)
{
}

CService_Offline::CService_Offline(CService& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Offline", OMStateKind::Leaf)
{
}

// Offline lies outside Online, so notices of new work cause no transition here. The work stays
// queued, and AcceptCommand finds it after the 2000 ms.
void CService_Offline::enter()
{
    m_timeout = scheduleTimeout(CService::kOfflineTimeoutMs);
}

void CService_Offline::exit()
{
    cancelTimeout(m_timeout);
}

bool CService_Offline::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        m_timeout = OMNoTimeout;
        return transitionTo(m_owner.m_online);
    }
    return OMState::handle(event);
}

// The message was already read in FetchCommand, so all that is left is to recover.
CService_InvalidCommand::CService_InvalidCommand(CService& owner, OMState& parent)
    : CService_ActionState(owner, parent, "InvalidCommand", &postErrorRecovered)
{
}

// Unlike InvalidCommand, this state has to read the message itself before it recovers.
CService_EarlyCommand::CService_EarlyCommand(CService& owner, OMState& parent)
    : CService_ActionState(owner, parent, "EarlyCommand", [](CService& service) { service.earlyCommand(); })
{
}

// TimeOutError has already skipped the unread arguments, so this state only leads back to Running.
CService_CommandTimeout::CService_CommandTimeout(CService& owner, OMState& parent)
    : CService_ActionState(owner, parent, "CommandTimeout", &postErrorRecovered)
{
}

// Running has no case for completions, so another one arriving here does not send the reply again.
CService_CommandExecutionError::CService_CommandExecutionError(CService& owner, OMState& parent)
    : CService_ActionState(owner, parent, "CommandExecutionError",
                           [](CService& service) { service.commandExecutionError(); })
{
}

}  // namespace ADX
