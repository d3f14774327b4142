#include "USSI/CMsgUSSState.h"

#include "MSGI/IMsgReceiverList.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/CObservableValue.h"
#include "TCSI/ModuleChannels.h"

#include <memory>
#include <mutex>

MSGI_DEFINE_MESSAGE_CLASS(USSI::CMsgUSSState, "CMsgUSSState", 32);

namespace USSI {

namespace {

std::mutex g_stateLock;
bool g_lastState{false};
// Made at the first send, with its value.
std::unique_ptr<TCSI::CObservableBool> g_stateObservable;

}  // namespace

std::uint32_t CMsgUSSState::CMsgUSSStateSender::sendMsgUSSState(bool active)
{
    auto* message = new CMsgUSSState();
    message->m_active = active;
    return send(message);
}

void CMsgUSSState::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Active", m_active));
}

bool CMsgUSSState::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    {
        std::lock_guard<std::mutex> guard(g_stateLock);
        g_lastState = m_active;
        if (g_stateObservable == nullptr) {
            g_stateObservable = std::make_unique<TCSI::CObservableBool>("USS State", TCSI::Channel::USSI, m_active);
        } else {
            g_stateObservable->setValue(m_active);
        }
    }
    return receivers.deliver(*this, target);
}

bool CMsgUSSState::lastActive()
{
    std::lock_guard<std::mutex> guard(g_stateLock);
    return g_lastState;
}

}  // namespace USSI
