#include "KICI/CMsgKICActivateLED.h"

#include "KICI/CBoundedStateStore.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "BTI/CMutex.h"

// The sender makes its messages on the heap; the pool serves the factory.
MSGI_DEFINE_MESSAGE_CLASS(KICI::CMsgKICActivateLED, "CMsgKICActivateLED", 8);

namespace KICI {

namespace {

struct SLedStore {
    BTI::CMutex mutex;
    CBoundedStateStore lastState{CMsgKICActivateLED::kMaxStoredLedIds};
};

SLedStore& getStoreMsgKICActivateLED()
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
    SLedStore& store = getStoreMsgKICActivateLED();
    BTI::CMutexGuard guard(store.mutex);
    store.lastState.find(ledId, activated);
    return true;
}

void CMsgKICActivateLED::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("LEDID", m_ledId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Activate", m_activate));
}

bool CMsgKICActivateLED::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    std::uint64_t refused = 0;
    {
        SLedStore& store = getStoreMsgKICActivateLED();
        BTI::CMutexGuard guard(store.mutex);
        refused = store.lastState.record(m_ledId, m_activate);
    }
    CBoundedStateStore::reportRefused(getClassChannel().getTraceChannel(), "LED state", "LED store", "LED id", m_ledId,
                                      refused);
    return IMessage::deliver(receivers, target);
}

}  // namespace KICI
