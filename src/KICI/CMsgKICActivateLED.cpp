#include "KICI/CMsgKICActivateLED.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "BTI/CMutex.h"

#include <map>

// The sender makes its messages on the heap; the pool serves the factory.
MSGI_DEFINE_MESSAGE_CLASS(KICI::CMsgKICActivateLED, "CMsgKICActivateLED", 8);

namespace KICI {

namespace {

struct SLedStore {
    BTI::CMutex mutex;
    std::map<std::int32_t, bool> lastState;
};

SLedStore& getStore()
{
    static SLedStore* const store = new SLedStore();
    return *store;
}

}  // namespace

std::uint32_t CMsgKICActivateLED::CMsgKICActivateLEDSender::sendMsgKICActivateLED(std::int32_t ledId, bool activate)
{
    auto* message = static_cast<CMsgKICActivateLED*>(create(false));
    message->m_ledId = ledId;
    message->m_activate = activate;
    return send(message);
}

bool CMsgKICActivateLED::getLEDState(std::int32_t ledId, bool& activated)
{
    SLedStore& store = getStore();
    BTI::CMutexGuard guard(store.mutex);
    const auto found = store.lastState.find(ledId);
    if (found != store.lastState.end()) {
        activated = found->second;
    }
    return true;
}

void CMsgKICActivateLED::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("LEDID", m_ledId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Activate", m_activate));
}

bool CMsgKICActivateLED::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    {
        SLedStore& store = getStore();
        BTI::CMutexGuard guard(store.mutex);
        store.lastState[m_ledId] = m_activate;
    }
    return IMessage::deliver(receivers, target);
}

}  // namespace KICI
