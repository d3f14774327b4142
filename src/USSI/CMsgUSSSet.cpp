#include "USSI/CMsgUSSSet.h"

#include "MSGI/IMsgReceiverList.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/CObservableValue.h"
#include "TCSI/ModuleChannels.h"

#include <memory>
#include <mutex>

MSGI_DEFINE_MESSAGE_CLASS(USSI::CMsgUSSSet, "CMsgUSSSet", 32);

namespace USSI {

namespace {

std::mutex g_setLock;
bool g_lastSet{false};
// Made at the first send, with its value.
std::unique_ptr<TCSI::CObservableBool> g_setObservable;

}  // namespace

std::uint32_t CMsgUSSSet::CMsgUSSSetSender::sendMsgUSSSet(bool activate)
{
    if (lastActivate() == activate) {
        return 0;
    }
    auto* message = new CMsgUSSSet();
    message->m_activate = activate;
    return send(message);
}

void CMsgUSSSet::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Activate", m_activate));
}

bool CMsgUSSSet::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    {
        std::lock_guard<std::mutex> guard(g_setLock);
        g_lastSet = m_activate;
        if (g_setObservable == nullptr) {
            g_setObservable = std::make_unique<TCSI::CObservableBool>("USS Set", TCSI::Channel::USSI, m_activate);
        } else {
            g_setObservable->setValue(m_activate);
        }
    }
    return receivers.deliver(*this, target);
}

bool CMsgUSSSet::lastActivate()
{
    std::lock_guard<std::mutex> guard(g_setLock);
    return g_lastSet;
}

void CMsgUSSSet::resetLastActivate()
{
    // Unregistered outside the class's lock, as it was registered.
    std::unique_ptr<TCSI::CObservableBool> observable;
    {
        std::lock_guard<std::mutex> guard(g_setLock);
        g_lastSet = false;
        observable = std::move(g_setObservable);
    }
}

}  // namespace USSI
