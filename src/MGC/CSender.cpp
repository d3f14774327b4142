#include "MGC/CSender.h"

#include "MSGI/IMessage.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace MGC {

namespace {

// The sending end on one message class's channel, for one send.
class CChannelSender : public MSGI::IMsgSender {
public:
    explicit CChannelSender(MSGI::IMsgChannel* channel) : MSGI::IMsgSender(channel) {}
    const char* getClassName() const override { return "CSender"; }
};

}  // namespace

void CMessageSender::CSender::send(MSGI::IMessage* message)
{
    CChannelSender sender(message->getChannel());
    m_messageId = static_cast<std::int32_t>(sender.send(message));
    m_messageName = message->getClassName();
}

void CMessageSender::CSender::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MessageId", m_messageId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("MessageName", m_messageName));
}

}  // namespace MGC
