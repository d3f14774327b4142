#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"

#include "MSGI/IMsgReceiverList.h"
#include "SERI/ISerContext.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSImmediatelyBeforeStart, "CMsgUMSImmediatelyBeforeStart", 8);

namespace UMSI {

std::uint32_t CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartSender::sendMsgUMSImmediatelyBeforeStart()
{
    auto* message = new CMsgUMSImmediatelyBeforeStart();
    return send(message);
}

CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartReceiver::CMsgUMSImmediatelyBeforeStartReceiver()
    : IMsgReceiver(&getClassChannel())
{
    detach();
}

void CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartReceiver::registerImmediatelyBeforeStart()
{
    attach();
    CImmediatelyBeforeStartManager::getInstance().addVoter(this);
}

void CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartReceiver::unregisterImmediatelyBeforeStart()
{
    detach();
    CImmediatelyBeforeStartManager::getInstance().removeVoter(this);
}

void CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartReceiver::confirmImmediatelyBeforeStart()
{
    CImmediatelyBeforeStartManager::getInstance().confirm(this);
}

void CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartReceiver::denyImmediatelyBeforeStart()
{
    CImmediatelyBeforeStartManager::getInstance().deny(this);
}

CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager&
CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager::getInstance()
{
    static CImmediatelyBeforeStartManager instance;
    return instance;
}

void CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager::addVoter(const MSGI::IMsgReceiver* voter)
{
    BTI::CMutexGuard guard(m_lock);
    const bool known =
        std::any_of(m_voters.begin(), m_voters.end(), [voter](const SVoter& entry) { return entry.voter == voter; });
    if (!known) {
        m_voters.push_back(SVoter{false, voter});
    }
}

void CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager::removeVoter(const MSGI::IMsgReceiver* voter)
{
    BTI::CMutexGuard guard(m_lock);
    auto found =
        std::find_if(m_voters.begin(), m_voters.end(), [voter](const SVoter& entry) { return entry.voter == voter; });
    if (found != m_voters.end()) {
        m_voters.erase(found);
    }
}

void CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager::traceAnswer(const char* what,
                                                                                const MSGI::IMsgReceiver* voter)
{
    const TCSI::CTraceChannel& channel = getClassChannel().getTraceChannel();
    if (TCSI::isTraceLevelEnabled(channel, TCSI::kInfo)) {
        const char* name = voter != nullptr ? voter->getClassName() : nullptr;
        TCSI::trace(channel, TCSI::kInfo, TCSI::kIn, std::string(what) + (name != nullptr ? name : "?"));
    }
}

void CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager::confirm(const MSGI::IMsgReceiver* voter)
{
    BTI::CMutexGuard guard(m_lock);
    traceAnswer("Confirmed by ", voter);
    bool pending = false;
    for (SVoter& entry : m_voters) {
        if (entry.voter == voter) {
            entry.pending = false;
        }
        pending = pending || entry.pending;
    }
    if (!pending) {
        sendMsgUMSImmediatelyBeforeStartOk();
    }
}

void CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager::deny(const MSGI::IMsgReceiver* voter)
{
    BTI::CMutexGuard guard(m_lock);
    traceAnswer("Denied by ", voter);
    for (SVoter& entry : m_voters) {
        entry.pending = false;
    }
    sendMsgUMSImmediatelyBeforeStartFailed();
}

void CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager::startQuestion()
{
    BTI::CMutexGuard guard(m_lock);
    if (m_voters.empty()) {
        sendMsgUMSImmediatelyBeforeStartOk();
        return;
    }
    for (SVoter& entry : m_voters) {
        entry.pending = true;
    }
}

std::size_t CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager::getVoterCount()
{
    BTI::CMutexGuard guard(m_lock);
    return m_voters.size();
}

bool CMsgUMSImmediatelyBeforeStart::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    CImmediatelyBeforeStartManager::getInstance().startQuestion();
    return IMessage::deliver(receivers, target);
}

void CMsgUMSImmediatelyBeforeStart::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace UMSI
