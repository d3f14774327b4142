/*
 * Carries the state of the running test and keeps the last delivered one for the whole process.
 * Delivery stores the state before it runs the base delivery, so a receiver that calls
 * getLastTestResponse finds this state or a newer one.
 */
#include "SRCI/CMsgSRCTestResponse.h"

#include "SRCI/TestTraceWords.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <atomic>
#include <iterator>

MSGI_DEFINE_MESSAGE_CLASS(SRCI::CMsgSRCTestResponse, "CMsgSRCTestResponse", 8);

namespace SRCI {

namespace {

// The position is the response value, so 3 is traced as "Passed".
const char* const kResponseWords[] = {"Not yet started", "Running", "Stepping", "Passed", "Failed"};
constexpr STestWords kResponseTable{kResponseWords, std::size(kResponseWords), "CMsgSRCTestResponse", 222};

std::atomic<std::int32_t> g_lastTestResponse{0};

}  // namespace

std::uint32_t CMsgSRCTestResponse::CMsgSRCTestResponseSender::sendMsgSRCTestResponse(std::uint32_t response,
                                                                                     std::int32_t page)
{
    auto* message = new CMsgSRCTestResponse();
    message->m_sentByProgram = true;
    message->m_response = response;
    message->m_page = page;
    return send(message);
}

void CMsgSRCTestResponse::describe(SERI::ISerContext& context)
{
    // The page is left out, so a message filled through this method keeps kAnyPage unless the
    // typed send set another.
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("Response", m_response));
}

bool CMsgSRCTestResponse::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    // Must come first: a CCmdSRCCheckTestResponse that attaches too late for this delivery finds
    // the state by its second look.
    g_lastTestResponse.store(static_cast<std::int32_t>(m_response));
    return IMessage::deliver(receivers, target);
}

void CMsgSRCTestResponse::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    traceTestSend(traceChannel, *this, kResponseTable, static_cast<std::int32_t>(m_response), m_sentByProgram);
}

std::int32_t getLastTestResponse()
{
    return g_lastTestResponse.load();
}

}  // namespace SRCI
