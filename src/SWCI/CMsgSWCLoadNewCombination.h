// A combination to load: a reader opened on a stored sewing-data entry, for the sewing controller.
#pragma once

#include "MSGI/MessageClass.h"
#include "SDDI/CDeviceCatalogReader.h"

#include <cstdint>

namespace SWCI {

// Carries a counted reference, no attributes: one made by name (a script, a
// host) has no reader and is not delivered (a Warning on "SWCI").
class CMsgSWCLoadNewCombination : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSWCLoadNewCombinationSender : public MSGI::IMsgSender {
    public:
        CMsgSWCLoadNewCombinationSender() : IMsgSender(&getClassChannel()) {}
        // The message takes a reference to the reader.
        std::uint32_t sendMsgSWCLoadNewCombination(const SDDI::CDeviceCatalogReaderRef& reader);
    };

    class CMsgSWCLoadNewCombinationReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSWCLoadNewCombinationReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSWCLoadNewCombination(const CMsgSWCLoadNewCombination& message) = 0;
    };

    CMsgSWCLoadNewCombination() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSWCLoadNewCombinationReceiver&>(receiver).onMsgSWCLoadNewCombination(*this);
    }
    // Only a message with its reader reaches the receivers.
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    // A counted reference for the caller (empty in a message made by name).
    SDDI::CDeviceCatalogReaderRef getReader() const { return m_reader; }
    void setReader(const SDDI::CDeviceCatalogReaderRef& reader) { m_reader = reader; }

private:
    SDDI::CDeviceCatalogReaderRef m_reader;
};

}  // namespace SWCI
