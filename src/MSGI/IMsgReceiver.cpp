#include "MSGI/IMsgReceiver.h"

#include "MSGI/IMessage.h"
#include "MSGI/IMsgChannel.h"

namespace MSGI {

IMsgReceiver::IMsgReceiver(IMsgChannel* channel) : m_channel(channel), m_threadPart(this), m_listKey(getPriorityKey())
{
    attach();
}

IMsgReceiver::~IMsgReceiver()
{
    detach();
}

bool IMsgReceiver::deliver(const IMessage& message)
{
    // Also true for a receiver without a paired sender and a message without
    // a sender: nothing reaches a receiver that nobody sent.
    if (message.getSender() == m_pairedSender) {
        return false;
    }
    if (m_synchronous) {
        message.process(*this);
        return true;
    }
    return postToOwnThread(message);
}

void IMsgReceiver::attach()
{
    if (m_channel != nullptr && !m_attached) {
        m_channel->addReceiver(this);
        m_attached = true;
    }
}

void IMsgReceiver::detach()
{
    if (m_channel != nullptr && m_attached) {
        m_channel->removeReceiver(this);
        m_attached = false;
    }
}

CMsgRef IMsgReceiver::getLastMessage() const
{
    return m_channel != nullptr ? m_channel->getLastMessage() : CMsgRef();
}

}  // namespace MSGI
