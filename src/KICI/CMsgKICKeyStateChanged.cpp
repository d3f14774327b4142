#include "KICI/CMsgKICKeyStateChanged.h"

#include "KICI/CBoundedStateStore.h"
#include "MSGI/IMsgReceiverList.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "BTI/CMutex.h"
#include "MSGI/IMsgChannel.h"

#include <map>
#include <memory>

MSGI_DEFINE_MESSAGE_CLASS(KICI::CMsgKICKeyStateChanged, "CMsgKICKeyStateChanged", 16);

namespace KICI {

namespace {

// The last state of every key code and the subscribers per key code.
struct SKeyStore {
    BTI::CMutex mutex;
    CBoundedStateStore lastState{CMsgKICKeyStateChanged::kMaxStoredKeyCodes};
    std::map<std::int32_t, std::unique_ptr<MSGI::IMsgReceiverList>> subscribers;
    // Deliveries walking a list on this thread (a synchronous handler may
    // unsubscribe from inside one): emptied lists stay until none walks.
    std::int32_t walking{0};
};

SKeyStore& getStoreMsgKICKeyStateChanged()
{
    // Never destroyed: receivers may leave during static destruction.
    static SKeyStore* const store = new SKeyStore();
    return *store;
}

// The sender of a replayed key state.
class CReplaySender : public CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender {
public:
    const char* getClassName() const override { return "CMsgKICKeyStateChanged"; }
};

}  // namespace

std::uint32_t CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender::sendMsgKICKeyStateChanged(
    std::int32_t keyCode, bool pressed, CMsgKICKeyStateChangedReceiver* target)
{
    if (getClassPool().getFreeCount() < kMinFreeBlocks) {
        return 0;
    }
    auto* message = new CMsgKICKeyStateChanged();
    message->m_keyCode = keyCode;
    message->m_keyPressed = pressed;
    return send(message, target);
}

CMsgKICKeyStateChanged::CMsgKICKeyStateChangedReceiver::CMsgKICKeyStateChangedReceiver()
    : IMsgReceiver(&getClassChannel())
{
    // Key states reach a receiver only through its subscriptions.
    detach();
}

CMsgKICKeyStateChanged::CMsgKICKeyStateChangedReceiver::~CMsgKICKeyStateChangedReceiver()
{
    unsubscribeAll(this);
}

void CMsgKICKeyStateChanged::CMsgKICKeyStateChangedReceiver::subscribeKey(std::int32_t keyCode, bool subscribe,
                                                                          bool reportIfPressed)
{
    CMsgKICKeyStateChanged::subscribeKey(keyCode, subscribe, this, reportIfPressed);
}

void CMsgKICKeyStateChanged::subscribeKey(std::int32_t keyCode, bool subscribe,
                                          CMsgKICKeyStateChangedReceiver* receiver, bool reportIfPressed)
{
    if (receiver == nullptr) {
        return;
    }
    SKeyStore& store = getStoreMsgKICKeyStateChanged();
    bool replay = false;
    {
        BTI::CMutexGuard guard(store.mutex);
        auto& list = store.subscribers[keyCode];
        if (list == nullptr) {
            list = std::make_unique<MSGI::IMsgReceiverList>();
        }
        if (subscribe) {
            list->add(receiver);
            bool pressed = false;
            replay = reportIfPressed && store.lastState.find(keyCode, pressed) && pressed;
        } else {
            list->remove(receiver);
            if (list->size() == 0 && store.walking == 0) {
                store.subscribers.erase(keyCode);
            }
        }
    }
    if (replay) {
        // From the pool without the free-block check: the replay is not a key event.
        auto* message = new CMsgKICKeyStateChanged();
        message->m_keyCode = keyCode;
        message->m_keyPressed = true;
        CReplaySender sender;
        sender.send(message, receiver);
    }
}

bool CMsgKICKeyStateChanged::isKeyPressed(std::int32_t keyCode)
{
    SKeyStore& store = getStoreMsgKICKeyStateChanged();
    BTI::CMutexGuard guard(store.mutex);
    bool pressed = false;
    return store.lastState.find(keyCode, pressed) && pressed;
}

void CMsgKICKeyStateChanged::unsubscribeAll(CMsgKICKeyStateChangedReceiver* receiver)
{
    SKeyStore& store = getStoreMsgKICKeyStateChanged();
    BTI::CMutexGuard guard(store.mutex);
    for (auto& [keyCode, list] : store.subscribers) {
        list->remove(receiver);
    }
}

std::size_t CMsgKICKeyStateChanged::getSubscriberCount(std::int32_t keyCode)
{
    SKeyStore& store = getStoreMsgKICKeyStateChanged();
    BTI::CMutexGuard guard(store.mutex);
    const auto found = store.subscribers.find(keyCode);
    return found != store.subscribers.end() ? found->second->size() : 0;
}

bool CMsgKICKeyStateChanged::hasSubscriptionList(std::int32_t keyCode)
{
    SKeyStore& store = getStoreMsgKICKeyStateChanged();
    BTI::CMutexGuard guard(store.mutex);
    return store.subscribers.count(keyCode) != 0;
}

void CMsgKICKeyStateChanged::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("KeyCode", m_keyCode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("KeyPressed", m_keyPressed));
}

bool CMsgKICKeyStateChanged::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    bool delivered = IMessage::deliver(receivers, target);
    SKeyStore& store = getStoreMsgKICKeyStateChanged();
    std::uint64_t refused = 0;
    {
        BTI::CMutexGuard guard(store.mutex);
        const auto found = store.subscribers.find(m_keyCode);
        refused = store.lastState.record(m_keyCode, m_keyPressed, found != store.subscribers.end());
        if (found != store.subscribers.end()) {
            ++store.walking;
            if (found->second->deliver(*this, target)) {
                delivered = true;
            }
            --store.walking;
        }
    }
    CBoundedStateStore::reportRefused(getClassChannel().getTraceChannel(), "Key state", "key store", "key code",
                                      m_keyCode, refused);
    return delivered;
}

}  // namespace KICI
