/*
 * Carries a message and its receiver through the event queue, either in a pooled event or in the
 * slot that a message holds for itself. The slot cycles between claim and dispose, with one atomic
 * flag deciding who may use it.
 */
#include "MSGI/evMSGIReceive.h"

#include "MSGI/IMsgReceiver.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(MSGI::evMSGIReceive, "evMSGIReceive", 50000);

namespace MSGI {

evMSGIReceive::evMSGIReceive(const IMessage& message, IMsgReceiver& receiver)
    : OMEvent(evMSGIReceiveId), m_message(&message), m_receiver(&receiver)
{
}

evMSGIReceive::evMSGIReceive() : OMEvent(evMSGIReceiveId)
{
}

bool evMSGIReceive::isDeferrable() const
{
    // A slot that has no delivery has no receiver and reports false.
    return m_receiver != nullptr && m_receiver->isDeferrable();
}

bool CMsgDeliverySlot::claim(const IMessage& message, IMsgReceiver& receiver)
{
    // The exchange lets one of several competing callers win. Its acquire pairs with the release
    // in dispose, so the winner sees the members already cleared.
    if (m_claimed.exchange(true, std::memory_order_acquire)) {
        return false;
    }
    m_message = CMsgRef(&message);
    m_receiver = &receiver;
    setDestination(nullptr);
    return true;
}

void CMsgDeliverySlot::dispose()
{
    // Moved to a local because another thread may claim the slot and write m_message as soon as
    // the flag clears; no member may be touched after that store.
    CMsgRef message = std::move(m_message);
    m_receiver = nullptr;
    m_claimed.store(false, std::memory_order_release);
    // `message` goes here, and with it perhaps this slot.
}

}  // namespace MSGI
