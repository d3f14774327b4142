/*
 * Sends the sensor's requests and keeps the state and value of the latest one for the whole
 * process. The copy is taken in deliver rather than at sending, so it reflects what has reached
 * delivery. Commands that start later read it through the static getters, without having received
 * the message themselves.
 */
#include "MSSI/CMsgMSSSet.h"

#include "MSSI/CMsgMSSResult.h"
#include "MSGI/CMsgTracer.h"
#include "TCSI/Trace.h"
#include "MSGI/IMsgReceiverList.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <mutex>
#include <string>

MSGI_DEFINE_MESSAGE_CLASS(MSSI::CMsgMSSSet, "CMsgMSSSet", 24);

namespace MSSI {

namespace {
// Guards the two variables below, which are written by the delivering thread and read from others.
std::mutex g_lastLock;
std::int32_t g_lastState{0};
std::uint32_t g_lastValue{0};
}  // namespace

std::uint32_t CMsgMSSSet::CMsgMSSSetSender::sendMsgMSSSet(std::int32_t state, std::uint32_t value)
{
    auto* message = new CMsgMSSSet();
    message->m_state = state;
    message->m_value = value;
    return send(message);
}

void CMsgMSSSet::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("State", m_state));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
}

bool CMsgMSSSet::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    {
        // The inner scope frees the lock before delivery. A receiver that calls getLatestState
        // from its handler would otherwise lock the same non-recursive mutex again; as it is, it
        // already reads this request's state.
        std::lock_guard<std::mutex> guard(g_lastLock);
        g_lastState = m_state;
        g_lastValue = m_value;
    }
    return receivers.deliver(*this, target);
}

void CMsgMSSSet::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    auto line = TCSI::openTraceLine(traceChannel, TCSI::kInfo, TCSI::kOut);
    MSGI::CMsgTracer::writeSendHead(*line, *this);
    line->writeString(std::string(" CMsgMSSSet State=") + CMsgMSSResult::getStateName(m_state) +
                      " Value=" + std::to_string(m_value));
}

std::int32_t CMsgMSSSet::getLatestState()
{
    std::lock_guard<std::mutex> guard(g_lastLock);
    return g_lastState;
}

std::uint32_t CMsgMSSSet::getLatestValue()
{
    std::lock_guard<std::mutex> guard(g_lastLock);
    return g_lastValue;
}

}  // namespace MSSI
