#include "USCI/CMsgUSCState.h"

#include "MSGI/IMsgReceiverList.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <mutex>

MSGI_DEFINE_MESSAGE_CLASS(USCI::CMsgUSCState, "CMsgUSCState", 8);

namespace USCI {

namespace {
std::mutex g_lastLock;
bool g_lastStarted{false};
bool g_lastSoftStop{false};
}  // namespace

std::uint32_t CMsgUSCState::CMsgUSCStateSender::sendMsgUSCState(bool started, bool softStop)
{
    auto* message = new CMsgUSCState();
    message->m_started = started;
    message->m_softStop = softStop;
    return send(message);
}

void CMsgUSCState::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Started", m_started));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SoftStop", m_softStop));
}

bool CMsgUSCState::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    {
        std::lock_guard<std::mutex> guard(g_lastLock);
        g_lastStarted = m_started;
        g_lastSoftStop = m_softStop;
    }
    return receivers.deliver(*this, target);
}

bool CMsgUSCState::getLastSoftStop()
{
    std::lock_guard<std::mutex> guard(g_lastLock);
    return g_lastSoftStop;
}

bool CMsgUSCState::getLastStarted()
{
    std::lock_guard<std::mutex> guard(g_lastLock);
    return g_lastStarted;
}

}  // namespace USCI
