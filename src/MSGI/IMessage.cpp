/*
 * Takes a message through a send: sender and channel are recorded, the receivers are offered it,
 * `process` hands it to one of them, and the last `release` deletes it. One object serves all its
 * receivers, so the withdrawn flag and the send time belong to the latest send, not to a single
 * delivery. The channel is recorded before delivery because `deliver` and `process` take their
 * trace names from it.
 */
#include "MSGI/IMessage.h"

#include "MSGI/CMsgTracer.h"
#include "MSGI/IMsgChannel.h"
#include "MSGI/IMsgReceiver.h"
#include "MSGI/IMsgReceiverList.h"
#include "MSGI/IMsgSender.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "BTI/ITypedWriter.h"

namespace MSGI {

namespace {

// The sequence counter of every message of the process.
std::int32_t g_sequenceCounter = 0;

}  // namespace

IMessage::IMessage() : m_sequenceNumber(static_cast<std::uint32_t>(OSSI::atomicIncrement32(g_sequenceCounter)))
{
}

IMessage::~IMessage()
{
    VXK_CHECK(getRefCount() == 0, "IMessage", 81);
}

bool IMessage::deliver(IMsgReceiverList& receivers, IMsgReceiver* target) const
{
    // The free count matters only to classes that answer false first; for them 0 free blocks drops
    // this message for every receiver, although it exists already.
    if (isDeliveredWhenPoolEmpty() || getFreePoolBlocks() != 0) {
        return receivers.deliver(*this, target);
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::MSGI, TCSI::kWarning)) {
        const char* name = m_sendChannel != nullptr ? m_sendChannel->getName() : getClassName();
        TCSI::openTraceLine(TCSI::Channel::MSGI, TCSI::kWarning, TCSI::kDefault)
            ->writeText("Pool ")
            .writeText(name)
            .writeText(" is full, msg is ignored and not sent");
    }
    return false;
}

void IMessage::traceReceive(const TCSI::CTraceChannel& traceChannel, const IMsgReceiver& receiver) const
{
    CMsgTracer(traceChannel).traceReceive(*this, receiver);
}

void IMessage::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    CMsgTracer(traceChannel).traceSend(*this);
}

void IMessage::addRef() const
{
    OSSI::atomicIncrement32(m_refCount);
}

void IMessage::release() const
{
    // Tests the decrement's own result, so of two holders releasing at once only the one that
    // reaches 0 deletes. A caller must not touch the message afterwards.
    if (OSSI::atomicDecrement32(m_refCount) == 0) {
        // The deleting destructor of the most derived class gives the block
        // back to that class's pool (or to the heap).
        delete this;
    }
}

OMEvent* IMessage::makeDeliveryEvent(IMsgReceiver& receiver) const
{
    // The slot carries one delivery at a time: while one receiver's delivery occupies it, the next
    // receiver gets an event of its own.
    if (m_deliverySlot.claim(*this, receiver)) {
        return &m_deliverySlot;
    }
    return new evMSGIReceive(*this, receiver);
}

void IMessage::process(IMsgReceiver& receiver) const
{
    // Checked once, before `beginReading`: a withdrawal that comes after this no longer stops the
    // handler.
    if (isWithdrawn()) {
        if (m_sendChannel != nullptr && m_sendChannel->getTraceChannel().isEnabled(TCSI::kInfo)) {
            TCSI::openTraceLine(m_sendChannel->getTraceChannel(), TCSI::kInfo, TCSI::kIn)
                ->writeULong(m_sequenceNumber)
                .writeText(" withdrawn by its sender: not delivered");
        }
        return;
    }
    beginReading();
    receiver.receive(*this);
    if (m_sendChannel != nullptr && m_sendChannel->getTraceChannel().isEnabled(TCSI::kInfo)) {
        traceReceive(m_sendChannel->getTraceChannel(), receiver);
    }
}

std::int32_t IMessage::getAge() const
{
    std::uint64_t now = 0;
    OSSI::getTimeStamp(now);
    return OSSI::getElapsedMicros(m_sendTime, now);
}

void IMessage::setSendChannel(IMsgChannel* channel)
{
    m_sendChannel = channel;
    OSSI::getTimeStamp(m_sendTime);
    if (channel != nullptr && channel->getTraceChannel().isEnabled(TCSI::kInfo)) {
        traceSend(channel->getTraceChannel());
    }
}

void IMessage::setSender(const IMsgSender* sender)
{
    m_sender = sender;
    m_senderGone = false;
    // Without this a message withdrawn once would be dropped by `process` on every later send. A
    // resend from the pre-start queue passes only through `setSendChannel`, so a withdrawal made
    // while waiting still holds.
    m_withdrawn.store(false);
    m_senderThread = sender != nullptr ? sender->getOwnerThread() : nullptr;
}

}  // namespace MSGI
