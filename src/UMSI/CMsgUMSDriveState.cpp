#include "UMSI/CMsgUMSDriveState.h"

#include "MSGI/IMsgReceiverList.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <mutex>

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSDriveState, "CMsgUMSDriveState", 32);

namespace UMSI {

namespace {
std::mutex g_lastStateLock;
std::int32_t g_lastState{0};
}  // namespace

std::uint32_t CMsgUMSDriveState::CMsgUMSDriveStateSender::sendMsgUMSDriveState(std::int32_t state)
{
    auto* message = new CMsgUMSDriveState();
    message->m_state = state;
    return send(message);
}

void CMsgUMSDriveState::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("State", m_state));
}

bool CMsgUMSDriveState::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    {
        std::lock_guard<std::mutex> guard(g_lastStateLock);
        g_lastState = m_state;
    }
    return receivers.deliver(*this, target);
}

std::int32_t CMsgUMSDriveState::getLastDriveState()
{
    std::lock_guard<std::mutex> guard(g_lastStateLock);
    return g_lastState;
}

}  // namespace UMSI
