// Announces one operating item of the emulator's network with its type, range and value (to the simulator panel).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace PFEI {

class CItemReceiverLists;

// Not creatable by name. A receiver with an empty key gets every
// announcement; one with a key only those whose "itemId" equals it.
class CMsgPFEItemInitialized : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // The nine fields in attribute order.
    class CItemFields {
    public:
        std::string itemId;
        std::uint32_t itemType{0};
        bool output{false};
        std::string description;
        double value{0.0};
        double factor{0.0};
        double rangeMin{0.0};
        double rangeMax{0.0};
        std::string unit;
    };

    class CMsgPFEItemInitializedSender : public MSGI::IMsgSender {
    public:
        CMsgPFEItemInitializedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgPFEItemInitialized(const CItemFields& fields);
    };

    // A keyed receiver leaves the channel's list and waits in the list of
    // its key instead; it leaves every list when destroyed.
    class CMsgPFEItemInitializedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgPFEItemInitializedReceiver() : IMsgReceiver(&getClassChannel()) {}
        ~CMsgPFEItemInitializedReceiver() override;
        CMsgPFEItemInitializedReceiver(const CMsgPFEItemInitializedReceiver&) = delete;
        CMsgPFEItemInitializedReceiver& operator=(const CMsgPFEItemInitializedReceiver&) = delete;

        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        // Copies the message's fields and hands them to `onMsgPFEItemInitialized`.
        virtual void receiveItem(const CMsgPFEItemInitialized& message);
        // Nothing by default.
        virtual void onMsgPFEItemInitialized(const CItemFields& fields);

        // Empty: every announcement; otherwise only the item's own.
        void setKey(const std::string& key);
        const std::string& getKey() const { return m_key; }

    private:
        std::string m_key;
    };

    CMsgPFEItemInitialized() = default;

    // "itemId", "itemType", "output", "description", "value", "factor",
    // "rangeMin", "rangeMax", "unit".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgPFEItemInitializedReceiver&>(receiver).receiveItem(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    const CItemFields& getFields() const { return m_fields; }
    const std::string& getItemId() const { return m_fields.itemId; }
    double getRangeMin() const { return m_fields.rangeMin; }
    void setFields(const CItemFields& fields) { m_fields = fields; }

private:
    static CItemReceiverLists& getKeyedReceivers();

    CItemFields m_fields;
};

}  // namespace PFEI
