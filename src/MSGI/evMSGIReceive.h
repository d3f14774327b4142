// The framework event that carries one message to one receiver on the receiver's thread.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/MSGIEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <atomic>

namespace MSGI {

class IMessage;
class IMsgReceiver;

// Holds one reference to the message from posting until the event is
// destroyed, whether it was taken, refused by a full queue or dropped with
// its reactive object.
class evMSGIReceive : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evMSGIReceive(const IMessage& message, IMsgReceiver& receiver);

    const char* getClassName() const override { return "evMSGIReceive"; }

    // Deferrable when its receiver is (`IMsgReceiver::setDeferrable`).
    bool isDeferrable() const override;

    const IMessage& getMessage() const { return *m_message; }
    IMsgReceiver& getReceiver() const { return *m_receiver; }

protected:
    // An event without a delivery yet (see `CMsgDeliverySlot`).
    evMSGIReceive();

    CMsgRef m_message;
    IMsgReceiver* m_receiver{nullptr};
};

// The delivery event every message carries inside it for one delivery at a
// time: most messages have one queued receiver, whose delivery then takes no
// block of the event pool and shares the message's memory. A further
// delivery while this one is under way gets a pooled event.
class CMsgDeliverySlot final : public evMSGIReceive {
public:
    CMsgDeliverySlot() = default;

    // Makes this the event delivering `message` (the message holding the
    // slot) to `receiver`; false when it is in use.
    bool claim(const IMessage& message, IMsgReceiver& receiver);

protected:
    // Released: drops the reference to the message and frees the slot. The
    // reference may be the last one, which destroys the message and the slot
    // with it, so it goes last.
    void dispose() override;

private:
    std::atomic<bool> m_claimed{false};
};

}  // namespace MSGI
