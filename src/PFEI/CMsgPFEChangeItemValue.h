// Sets an input item of the emulator's network to a value (sent by the simulator panel).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace PFEI {

class CItemReceiverLists;

// Delivered by item id: only to the receivers entered under the message's
// "itemId" with `enterReceiver`, never to the channel's other receivers.
class CMsgPFEChangeItemValue : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgPFEChangeItemValueSender : public MSGI::IMsgSender {
    public:
        CMsgPFEChangeItemValueSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgPFEChangeItemValue(const std::string& itemId, double value);
    };

    // Leaves every item id it was entered under when destroyed.
    class CMsgPFEChangeItemValueReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgPFEChangeItemValueReceiver() : IMsgReceiver(&getClassChannel()) {}
        ~CMsgPFEChangeItemValueReceiver() override;
        CMsgPFEChangeItemValueReceiver(const CMsgPFEChangeItemValueReceiver&) = delete;
        CMsgPFEChangeItemValueReceiver& operator=(const CMsgPFEChangeItemValueReceiver&) = delete;
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgPFEChangeItemValue(const std::string& itemId, double value) = 0;
    };

    CMsgPFEChangeItemValue() = default;

    // Enters `receiver` under `itemId` (add true) or removes it.
    static void enterReceiver(const std::string& itemId, CMsgPFEChangeItemValueReceiver* receiver, bool add);
    static bool isEntered(const std::string& itemId, const CMsgPFEChangeItemValueReceiver* receiver);

    // "itemId", "value".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgPFEChangeItemValueReceiver&>(receiver).onMsgPFEChangeItemValue(m_itemId, m_value);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    const std::string& getItemId() const { return m_itemId; }
    double getValue() const { return m_value; }
    void setItemId(const std::string& itemId) { m_itemId = itemId; }
    void setValue(double value) { m_value = value; }

private:
    static CItemReceiverLists& getKeyedReceivers();

    std::string m_itemId;
    double m_value{0.0};
};

}  // namespace PFEI
