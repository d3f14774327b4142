#include "SRCI/CMsgSRCTestCommand.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(SRCI::CMsgSRCTestCommand, "CMsgSRCTestCommand", 8);

namespace SRCI {

std::uint32_t CMsgSRCTestCommand::CMsgSRCTestCommandSender::sendMsgSRCTestCommand(std::int32_t command)
{
    auto* message = new CMsgSRCTestCommand();
    message->m_command = command;
    return send(message);
}

void CMsgSRCTestCommand::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Command", m_command));
}

}  // namespace SRCI
