/*
 * Builds, streams and traces a message that carries a single command number. The typed send marks
 * the message as the program's own; traceSend passes that mark and the word table to
 * traceTestSend, which picks the word and decides how a number outside the table is reported.
 */
#include "SRCI/CMsgSRCTestCommand.h"

#include "SRCI/TestTraceWords.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <iterator>

MSGI_DEFINE_MESSAGE_CLASS(SRCI::CMsgSRCTestCommand, "CMsgSRCTestCommand", 8);

namespace SRCI {

namespace {

// The position is the command value, so 1 is traced as "Step".
const char* const kCommandWords[] = {"Start", "Step", "Stop"};
constexpr STestWords kCommandTable{kCommandWords, std::size(kCommandWords), "CMsgSRCTestCommand", 198};

}  // namespace

std::uint32_t CMsgSRCTestCommand::CMsgSRCTestCommandSender::sendMsgSRCTestCommand(std::int32_t command)
{
    auto* message = new CMsgSRCTestCommand();
    message->m_sentByProgram = true;
    message->m_command = command;
    return send(message);
}

void CMsgSRCTestCommand::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Command", m_command));
}

void CMsgSRCTestCommand::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    traceTestSend(traceChannel, *this, kCommandTable, static_cast<std::int32_t>(m_command), m_sentByProgram);
}

}  // namespace SRCI
