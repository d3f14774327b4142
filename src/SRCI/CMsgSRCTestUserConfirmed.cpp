/*
 * Builds, streams and traces the operator's answer as one number. A message from the typed send
 * and one created elsewhere differ in the m_sentByProgram mark, which changes nothing but the
 * report of an unknown value in the trace.
 */
#include "SRCI/CMsgSRCTestUserConfirmed.h"

#include "SRCI/TestTraceWords.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <iterator>

MSGI_DEFINE_MESSAGE_CLASS(SRCI::CMsgSRCTestUserConfirmed, "CMsgSRCTestUserConfirmed", 8);

namespace SRCI {

namespace {

// The position is the confirmation value, so 1 is traced as "Cancelled".
const char* const kConfirmationWords[] = {"OK", "Cancelled"};
constexpr STestWords kConfirmationTable{kConfirmationWords, std::size(kConfirmationWords), "CMsgSRCTestUserConfirmed",
                                        196};

}  // namespace

std::uint32_t CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedSender::sendMsgSRCTestUserConfirmed(
    std::int32_t confirmation)
{
    auto* message = new CMsgSRCTestUserConfirmed();
    // With the mark, a confirmation of 2 raises the table's assertion; without it, the same value
    // gets an Error line.
    message->m_sentByProgram = true;
    message->m_confirmation = confirmation;
    return send(message);
}

void CMsgSRCTestUserConfirmed::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Confirmation", m_confirmation));
}

void CMsgSRCTestUserConfirmed::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    traceTestSend(traceChannel, *this, kConfirmationTable, static_cast<std::int32_t>(m_confirmation), m_sentByProgram);
}

}  // namespace SRCI
