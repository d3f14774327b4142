#include "MIEI/CMsgMIEEncoderValueChanged.h"

#include "BTI/CMutex.h"
#include "MSGI/IMsgReceiverList.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <map>
#include <memory>

MSGI_DEFINE_MESSAGE_CLASS(MIEI::CMsgMIEEncoderValueChanged, "CMsgMIEEncoderValueChanged", 16);

namespace MIEI {

namespace {

struct SSubscriptions {
    BTI::CMutex mutex;
    std::map<std::int32_t, std::unique_ptr<MSGI::IMsgReceiverList>> lists;
    // Deliveries walking a list on this thread (a synchronous handler may
    // unsubscribe from inside one): emptied lists stay until none walks.
    std::int32_t walking{0};
};

SSubscriptions& getSubscriptions()
{
    // Never destroyed: receivers may leave during static destruction.
    static SSubscriptions* const subscriptions = new SSubscriptions();
    return *subscriptions;
}

}  // namespace

std::uint32_t CMsgMIEEncoderValueChanged::CMsgMIEEncoderValueChangedSender::sendMsgMIEEncoderValueChanged(
    std::int32_t encoderCode, std::int32_t delta, std::int32_t ticksPerRotation)
{
    if (getClassPool().getFreeCount() < kMinFreeBlocks) {
        return 0;
    }
    auto* message = new CMsgMIEEncoderValueChanged();
    message->m_encoderCode = encoderCode;
    message->m_delta = delta;
    message->m_ticksPerRotation = ticksPerRotation;
    return send(message);
}

CMsgMIEEncoderValueChanged::CMsgMIEEncoderValueChangedReceiver::CMsgMIEEncoderValueChangedReceiver()
    : IMsgReceiver(&getClassChannel())
{
    // Knob movements reach a receiver only through its subscriptions.
    detach();
}

CMsgMIEEncoderValueChanged::CMsgMIEEncoderValueChangedReceiver::~CMsgMIEEncoderValueChangedReceiver()
{
    SSubscriptions& subscriptions = getSubscriptions();
    BTI::CMutexGuard guard(subscriptions.mutex);
    for (auto& [code, list] : subscriptions.lists) {
        list->remove(this);
    }
}

void CMsgMIEEncoderValueChanged::CMsgMIEEncoderValueChangedReceiver::subscribeEncoder(std::int32_t encoderCode,
                                                                                      bool subscribe)
{
    SSubscriptions& subscriptions = getSubscriptions();
    BTI::CMutexGuard guard(subscriptions.mutex);
    if (subscribe) {
        auto& list = subscriptions.lists[encoderCode];
        if (list == nullptr) {
            list = std::make_unique<MSGI::IMsgReceiverList>();
        }
        list->add(this);
        return;
    }
    const auto found = subscriptions.lists.find(encoderCode);
    if (found == subscriptions.lists.end()) {
        return;
    }
    found->second->remove(this);
    if (found->second->size() == 0 && subscriptions.walking == 0) {
        subscriptions.lists.erase(found);
    }
}

std::size_t CMsgMIEEncoderValueChanged::getSubscriberCount(std::int32_t encoderCode)
{
    SSubscriptions& subscriptions = getSubscriptions();
    BTI::CMutexGuard guard(subscriptions.mutex);
    const auto found = subscriptions.lists.find(encoderCode);
    return found != subscriptions.lists.end() ? found->second->size() : 0;
}

bool CMsgMIEEncoderValueChanged::hasSubscriptionList(std::int32_t encoderCode)
{
    SSubscriptions& subscriptions = getSubscriptions();
    BTI::CMutexGuard guard(subscriptions.mutex);
    return subscriptions.lists.count(encoderCode) != 0;
}

void CMsgMIEEncoderValueChanged::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("EncoderCode", m_encoderCode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Delta", m_delta));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TicksPerRotation", m_ticksPerRotation));
}

bool CMsgMIEEncoderValueChanged::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    bool delivered = IMessage::deliver(receivers, target);
    SSubscriptions& subscriptions = getSubscriptions();
    BTI::CMutexGuard guard(subscriptions.mutex);
    const auto found = subscriptions.lists.find(m_encoderCode);
    if (found != subscriptions.lists.end()) {
        ++subscriptions.walking;
        if (found->second->deliver(*this, target)) {
            delivered = true;
        }
        --subscriptions.walking;
    }
    return delivered;
}

}  // namespace MIEI
