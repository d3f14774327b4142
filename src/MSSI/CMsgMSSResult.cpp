/*
 * Builds, describes and traces the answer to a sensor request. The sender fills a new message with
 * the request's id and a state and hands it to the messaging layer, while the trace line shows the
 * state by name. CMsgMSSSet uses the same name table for its own trace.
 */
#include "MSSI/CMsgMSSResult.h"

#include "MSGI/CMsgTracer.h"
#include "TCSI/Trace.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <array>
#include <string>

// Room for the answers to every request the sensor's pool lets in, and the
// host's copies of them.
MSGI_DEFINE_MESSAGE_CLASS(MSSI::CMsgMSSResult, "CMsgMSSResult", 32);

namespace MSSI {

namespace {
// Index: State + 1.
constexpr std::array<const char*, 12> kStateNames{"Abort",      "Stop",       "StartFC",      "StartSU",
                                                  "Change",     "Activate",   "Deactivate",   "Kickback",
                                                  "ActivateUB", "StopNozero", "DisableStart", "EnableStart"};
}  // namespace

std::uint32_t CMsgMSSResult::CMsgMSSResultSender::sendMsgMSSResult(std::int32_t id, std::int32_t state)
{
    // Both fields are set before send, since receivers may read the message from then on.
    auto* message = new CMsgMSSResult();
    message->m_id = id;
    message->m_state = state;
    return send(message);
}

void CMsgMSSResult::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Id", m_id));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("State", m_state));
}

void CMsgMSSResult::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    auto line = TCSI::openTraceLine(traceChannel, TCSI::kInfo, TCSI::kOut);
    MSGI::CMsgTracer::writeSendHead(*line, *this);
    line->writeString(" CMsgMSSResult Id=" + std::to_string(m_id) + " State=" + getStateName(m_state));
}

const char* CMsgMSSResult::getStateName(std::int32_t state)
{
    // The bounds follow the table: state -1 reads index 0, \"Abort\", and state 10 reads index 11,
    // \"EnableStart\". A new state needs both a table entry and a wider bound, or it shows as
    // \"Undefined\".
    if (state < -1 || state > 10) {
        return "Undefined";
    }
    return kStateNames[static_cast<std::size_t>(state + 1)];
}

}  // namespace MSSI
