#include "MGC/CReceiver.h"

#include "MSGI/IMessage.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CObj2XMLStreamer.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/ISerContext.h"

namespace MGC {

CMessageReceiver::CReceiver::CReceiver(MSGI::IMsgChannel* channel, std::string className, CMessageReceiver& owner)
    : MSGI::IMsgReceiver(channel), m_className(std::move(className)), m_owner(owner)
{
    // The copy is made inside the send: no delivery waits on the forwarder's
    // thread holding a message of the sender's pool.
    setSynchronous(true);
}

CMessageReceiver::CReceiver::~CReceiver() = default;

void CMessageReceiver::CReceiver::receive(const MSGI::IMessage& message)
{
    m_message = &message;
    m_messageId = static_cast<std::int32_t>(message.getSequenceNumber());
    std::string text;
    {
        SERI::CStringBufferWriter writer(text);
        SERI::CObj2XMLStreamer out(writer);
        out.streamComplexType(*this);
    }
    m_message = nullptr;
    m_owner.forward(m_className, std::move(text));
}

void CMessageReceiver::CReceiver::describe(SERI::ISerContext& context)
{
    if (m_message != nullptr) {
        // Only written: the message is not changed.
        context.streamComplexAttribute(SERI::CComplexAttribute("Message", const_cast<MSGI::IMessage&>(*m_message)));
    }
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MessageId", m_messageId));
}

}  // namespace MGC
