#include "SPDS/CSpdCommunicationChannelContext.h"

#include "SPDS/CSpdCommunicationChannelReceiver.h"
#include "SPDS/CSpdCommunicationChannelSender.h"
#include "SPDS/SPDEvents.h"
#include "IOPI/ICommunicationChannel.h"
#include "TCSI/Assert.h"
#include "oxf/OMThread.h"

#include <utility>

namespace SPDS {

namespace {
constexpr const char* kCSpdCommunicationChannelContextSource = "CSpdCommunicationChannelContext";
}  // namespace

CSpdCommunicationChannelContext::CSpdCommunicationChannelContext(IOPI::ICommunicationChannel* channel, const char* name,
                                                                 OMThread* thread, RefusalAnswer answerRefused,
                                                                 bool holdEarlyMessages)
    : OMReactive(thread),
      m_name(name != nullptr ? name : ""),
      m_answerRefused(std::move(answerRefused)),
      m_channel(channel),
      m_started(*this, getRootState())
{
    getRootState().setDefault(m_started);
    if (!VXK_CHECK(channel != nullptr, kCSpdCommunicationChannelContextSource, 61)) {
        return;
    }
    m_receiver = std::make_unique<CSpdCommunicationChannelReceiver>(thread);
    m_receiver->setContext(this);
    if (holdEarlyMessages) {
        m_receiver->holdEarlyMessages();
    }
    setReceiver(m_receiver.get());
    VXK_CHECK(m_receiver->startBehavior(), kCSpdCommunicationChannelContextSource, 66);
    m_sender = std::make_unique<CSpdCommunicationChannelSender>(thread);
    m_sender->setContext(this);
    setSender(m_sender.get());
    VXK_CHECK(startBehavior(), kCSpdCommunicationChannelContextSource, 70);
    VXK_CHECK(channel->isAvailable(), kCSpdCommunicationChannelContextSource, 71);
    VXK_CHECK(channel->registerReceiverCB(this), kCSpdCommunicationChannelContextSource, 72);
    VXK_CHECK(m_sender->startBehavior(), kCSpdCommunicationChannelContextSource, 73);
}

CSpdCommunicationChannelContext::~CSpdCommunicationChannelContext()
{
    // Reports the channel makes from now on (its close below reports the
    // loss) must not become events for an object that is going away; once
    // the channel is detached none is in progress, and what was queued
    // before is dropped.
    m_closing.store(true);
    detachChannel();
    if (OMThread* thread = getThread()) {
        thread->cancelEvents(this);
    }
    OMResourceGuard guard(getLock());
    VXK_CHECK(m_receiver != nullptr && m_sender != nullptr, kCSpdCommunicationChannelContextSource, 80);
    m_sender.reset();
    m_receiver.reset();
    setSender(nullptr);
    setReceiver(nullptr);
}

void CSpdCommunicationChannelContext::detachChannel()
{
    // Cleared before the close: the loss it reports makes the sender open
    // the channel again, which must find no channel any more.
    IOPI::ICommunicationChannel* channel = m_channel.exchange(nullptr);
    if (channel == nullptr) {
        return;
    }
    channel->close();
    VXK_CHECK(channel->unregisterReceiverCB(this), kCSpdCommunicationChannelContextSource, 88);
}

void CSpdCommunicationChannelContext::endHoldingEarlyMessages()
{
    if (m_receiver != nullptr) {
        m_receiver->endHoldingEarlyMessages();
    }
}

void CSpdCommunicationChannelContext::answerRefused(std::uint8_t channelId) const
{
    if (m_answerRefused) {
        m_answerRefused(channelId);
    }
}

bool CSpdCommunicationChannelContext::open()
{
    IOPI::ICommunicationChannel* channel = m_channel.load();
    return channel != nullptr && channel->open();
}

bool CSpdCommunicationChannelContext::close()
{
    IOPI::ICommunicationChannel* channel = m_channel.load();
    return channel != nullptr && channel->close();
}

bool CSpdCommunicationChannelContext::receive(std::uint8_t* buffer, std::int32_t length)
{
    IOPI::ICommunicationChannel* channel = m_channel.load();
    return channel != nullptr && channel->receive(buffer, length);
}

bool CSpdCommunicationChannelContext::send(const std::uint8_t* buffer, std::int32_t length)
{
    IOPI::ICommunicationChannel* channel = m_channel.load();
    return channel != nullptr && channel->send(buffer, length);
}

void CSpdCommunicationChannelContext::connected()
{
    generate(new evSPDCommunicationChannelConnected(), 121);
}

void CSpdCommunicationChannelContext::disconnected()
{
    generate(new evSPDCommunicationChannelDisconnected(), 126);
}

void CSpdCommunicationChannelContext::received(std::int32_t length)
{
    generate(new evSPDCommunicationChannelReceived(length), 131);
}

void CSpdCommunicationChannelContext::sent(std::int32_t length)
{
    generate(new evSPDCommunicationChannelSent(length), 136);
}

void CSpdCommunicationChannelContext::transmissionError()
{
    generate(new evSPDCommunicationChannelTransmissionError(), 141);
}

void CSpdCommunicationChannelContext::generate(OMEvent* event, std::int32_t line)
{
    if (m_closing.load()) {
        delete event;
        return;
    }
    VXK_CHECK(gen(event), kCSpdCommunicationChannelContextSource, line);
}

void CSpdCommunicationChannelContext::passConnected()
{
    if (m_receiver == nullptr || m_sender == nullptr) {
        return;
    }
    onCommunicationChannelConnected toReceiver;
    m_receiver->takeTrigger(toReceiver);
    onCommunicationChannelConnected toSender;
    m_sender->takeTrigger(toSender);
}

void CSpdCommunicationChannelContext::passDisconnected()
{
    if (m_receiver == nullptr || m_sender == nullptr) {
        return;
    }
    onCommunicationChannelDisconnected toReceiver;
    m_receiver->takeTrigger(toReceiver);
    onCommunicationChannelDisconnected toSender;
    m_sender->takeTrigger(toSender);
}

void CSpdCommunicationChannelContext::passReceived(std::int32_t count)
{
    if (m_receiver == nullptr) {
        return;
    }
    onCommunicationChannelReceived toReceiver(count);
    m_receiver->takeTrigger(toReceiver);
}

void CSpdCommunicationChannelContext::passSent(std::int32_t count)
{
    if (m_sender == nullptr) {
        return;
    }
    onCommunicationChannelSent toSender(count);
    m_sender->takeTrigger(toSender);
}

}  // namespace SPDS
