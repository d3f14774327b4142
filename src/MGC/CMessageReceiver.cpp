#include "MGC/CMessageReceiver.h"

#include "MGC/CReceiver.h"
#include "MGC/MGCEvents.h"
#include "MSGI/CMsgRef.h"
#include "MSGI/IMessage.h"
#include "MSGI/IMsgFactory.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXML2ObjStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <limits>

namespace MGC {

CMessageReceiver::CMessageReceiver(OMThread* thread) : CForwarderChannel(thread)
{
}

CMessageReceiver::~CMessageReceiver()
{
    // The per-class receivers stop before the port goes.
    m_subscriptions.clear();
    unregisterChannel();
    cancelTimeout(m_progressTimeout);
}

void CMessageReceiver::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Register", m_register));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("MessageName", m_messageName));
}

void CMessageReceiver::serveRequest(const std::string& text)
{
    m_messageName.clear();
    m_register = false;
    SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    SERI::CXML2ObjStreamer in(reader);
    in.streamComplexType(*this);
    if (in.getState() != SERI::kStateGood) {
        TCSI::trace(TCSI::Channel::MGC, TCSI::kError, TCSI::kDefault,
                    "Refused subscription request: not a CMessageReceiver");
        return;
    }
    auto found = m_subscriptions.find(m_messageName);
    if (found == m_subscriptions.end()) {
        // A probe message of the class names its channel; the factory reports an unknown name.
        MSGI::IMessage* probe =
            MSGI::IMsgFactory::IMsgFactoryNotPooled::getInstance()->createMessage(m_messageName.c_str());
        if (probe == nullptr) {
            TCSI::trace(TCSI::Channel::MGC, TCSI::kError, TCSI::kDefault,
                        "No message class " + m_messageName + " to subscribe to");
            return;
        }
        const MSGI::CMsgRef release(probe);
        found = m_subscriptions
                    .emplace(m_messageName, std::make_unique<CReceiver>(probe->getChannel(), m_messageName, *this))
                    .first;
    }
    if (m_register) {
        found->second->attach();
    } else {
        found->second->detach();
    }
}

void CMessageReceiver::forward(const std::string& className, std::string text)
{
    if (!isChannelOpen()) {
        return;
    }
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
        TCSI::trace(TCSI::Channel::MGC, TCSI::kError, TCSI::kDefault,
                    "Forwarded message " + className + " of " + std::to_string(text.size()) +
                        " bytes is too long for the host link; dropped");
        return;
    }
    bool warn = false;
    {
        const std::lock_guard<std::mutex> guard(m_outboxLock);
        if (m_outbox.size() >= kOutboxTexts || m_outboxBytes + text.size() > kOutboxBytes) {
            warn = m_dropped++ == 0;
        } else {
            m_outboxBytes += text.size();
            m_outbox.push_back(std::move(text));
        }
    }
    if (warn) {
        TCSI::trace(TCSI::Channel::MGC, TCSI::kWarning, TCSI::kDefault,
                    "The host reads the forwarded messages too slowly: copies of " + className +
                        " and others are dropped until it has caught up");
    }
    // One notice waits at a time; the forwarder's thread takes every text.
    if (!m_forwardPending.exchange(true) && !post(*this, new evMGCReceiverForward())) {
        m_forwardPending.store(false);
    }
}

void CMessageReceiver::sendWaiting()
{
    m_forwardPending.store(false);
    while (m_inFlight.load() < kTextsInFlight) {
        std::string text;
        {
            const std::lock_guard<std::mutex> guard(m_outboxLock);
            if (m_outbox.empty()) {
                if (m_dropped != 0) {
                    TCSI::trace(
                        TCSI::Channel::MGC, TCSI::kInfo, TCSI::kDefault,
                        "The host has caught up; " + std::to_string(m_dropped) + " forwarded messages were dropped");
                }
                m_dropped = 0;
                break;
            }
            text = std::move(m_outbox.front());
            m_outbox.pop_front();
            m_outboxBytes -= text.size();
        }
        if (!isChannelOpen()) {
            continue;
        }
        ++m_inFlight;
        sendToHost(text);
    }
    if (m_inFlight.load() > 0 && m_progressTimeout == OMNoTimeout) {
        m_progressTimeout = scheduleTimeout(kSendProgressMs);
    }
}

void CMessageReceiver::settleOne()
{
    std::int32_t inFlight = m_inFlight.load();
    while (inFlight > 0 && !m_inFlight.compare_exchange_weak(inFlight, inFlight - 1)) {
    }
}

void CMessageReceiver::protokollConnectionFailed()
{
    settleOne();
    CForwarderChannel::protokollConnectionFailed();
}

void CMessageReceiver::protokollError()
{
    settleOne();
    CForwarderChannel::protokollError();
}

void CMessageReceiver::protokollSent()
{
    settleOne();
    CForwarderChannel::protokollSent();
}

bool CMessageReceiver::handleOwnEvent(const OMEvent& event)
{
    switch (event.getId()) {
    case evMGCReceiverForwardId:
        sendWaiting();
        return true;
    case evMGCReceiverSerialProtokollSentId:
    case evMGCReceiverSerialProtokollConnectionFailedId:
        if (event.getId() == evMGCReceiverSerialProtokollSentId) {
            sentNoticeTaken();
        }
        // The link moves: a new wait for its progress.
        cancelTimeout(m_progressTimeout);
        m_progressTimeout = OMNoTimeout;
        sendWaiting();
        return true;
    case OMTimeoutEventId:
        if (static_cast<const OMTimeout&>(event).getHandle() != m_progressTimeout) {
            return false;
        }
        // Sends the link refused report nothing: they count as lost.
        m_progressTimeout = OMNoTimeout;
        m_inFlight.store(0);
        sendWaiting();
        return true;
    default:
        return false;
    }
}

bool CMessageReceiver::isForwarding(const std::string& className) const
{
    const auto found = m_subscriptions.find(className);
    return found != m_subscriptions.end() && found->second->isAttached();
}

}  // namespace MGC
