// Reports the new value of an output item of the emulator's network (to the simulator panel).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace PFEI {

class CItemReceiverLists;

// Delivered by item id: only to the receivers entered under the message's
// "itemId" with `enterReceiver`, never to the channel's other receivers. The
// send time is not part of the serialised form. A value of an item whose last
// message still waits unread in a receiver's queue is merged into that
// message (its value and send time become the new ones) instead of being
// queued again, so a receiver thread that is busy for a while gets each
// item's newest value once rather than a queue full of old ones
// (`MSGI::CUnreadDeliveries`). The first receiver that begins reading closes
// the message against merges (`beginReading`, under the same lock). A
// synchronous receiver is handed every value, merged or not.
class CMsgPFEItemValueChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgPFEItemValueChangedSender : public MSGI::IMsgSender {
    public:
        CMsgPFEItemValueChangedSender() : IMsgSender(&getClassChannel()) {}
        // Stamps the send time (the clock's milliseconds).
        std::uint32_t sendMsgPFEItemValueChanged(const std::string& itemId, double value);
    };

    // Leaves every item id it was entered under when destroyed.
    class CMsgPFEItemValueChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgPFEItemValueChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        ~CMsgPFEItemValueChangedReceiver() override;
        CMsgPFEItemValueChangedReceiver(const CMsgPFEItemValueChangedReceiver&) = delete;
        CMsgPFEItemValueChangedReceiver& operator=(const CMsgPFEItemValueChangedReceiver&) = delete;
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgPFEItemValueChanged(const CMsgPFEItemValueChanged& message) = 0;
    };

    CMsgPFEItemValueChanged() = default;

    // Enters `receiver` under `itemId` (add true) or removes it.
    static void enterReceiver(const std::string& itemId, CMsgPFEItemValueChangedReceiver* receiver, bool add);
    static bool isEntered(const std::string& itemId, const CMsgPFEItemValueChangedReceiver* receiver);

    // "itemId", "value".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgPFEItemValueChangedReceiver&>(receiver).onMsgPFEItemValueChanged(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;
    void beginReading() const override;

    const std::string& getItemId() const { return m_itemId; }
    double getValue() const { return m_value; }
    std::uint32_t getSendTime() const { return m_sendTime; }
    void setItemId(const std::string& itemId) { m_itemId = itemId; }
    void setValue(double value) { m_value = value; }

private:
    static CItemReceiverLists& getKeyedReceivers();

    std::string m_itemId;
    double m_value{0.0};
    std::uint32_t m_sendTime{0};
};

}  // namespace PFEI
