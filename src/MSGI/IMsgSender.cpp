#include "MSGI/IMsgSender.h"

#include "oxf/OMThread.h"

#include "MSGI/CMsgRef.h"
#include "MSGI/COutsideSendScope.h"
#include "MSGI/IMessage.h"
#include "MSGI/IMsgChannel.h"
#include "TCSI/Assert.h"

namespace MSGI {

IMsgSender::IMsgSender(IMsgChannel* channel) : m_channel(channel), m_ownerThread(OMThread::getCurrentThread())
{
    if (VXK_CHECK(channel != nullptr, "IMsgSender", 28)) {
        m_channel->addSender(this);
    }
}

IMsgSender::~IMsgSender()
{
    if (m_channel != nullptr) {
        m_channel->removeSender(this);
    }
}

std::uint32_t IMsgSender::send(IMessage* message, IMsgReceiver* target, bool* delivered)
{
    if (delivered != nullptr) {
        *delivered = false;
    }
    if (!VXK_CHECK(message != nullptr, "IMsgSender", 51)) {
        return 0;
    }
    if (!VXK_CHECK(m_channel != nullptr, "IMsgSender", 52)) {
        // Nobody else holds it: this reference is the last one.
        CMsgRef drop(message);
        return 0;
    }
    if (!COutsideSendScope::admitSend(*message, *m_channel, target)) {
        // Refused at the door: never delivered, its block goes back.
        CMsgRef drop(message);
        return 0;
    }
    // Read first: the message may be gone when the send returns.
    const std::uint32_t sequenceNumber = message->getSequenceNumber();
    message->setSender(this);
    bool taken = false;
    {
        // What receivers do inside the send is the program's own work.
        const COutsideSendScope::CPause ownWork;
        taken = m_channel->send(*message, target);
    }
    if (delivered != nullptr) {
        *delivered = taken;
    }
    return sequenceNumber;
}

}  // namespace MSGI
