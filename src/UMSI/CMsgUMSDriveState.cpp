#include "UMSI/CMsgUMSDriveState.h"

#include "MSGI/IMsgReceiverList.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <atomic>

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSDriveState, "CMsgUMSDriveState", 16);

namespace UMSI {

namespace {
std::atomic<std::int32_t> g_lastState{0};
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
    g_lastState.store(m_state);
    return receivers.deliver(*this, target);
}

std::int32_t CMsgUMSDriveState::getLastState()
{
    return g_lastState.load();
}

}  // namespace UMSI
