// Writes the current combination through the writer of a storage-device entry.
#pragma once

#include "MSGI/MessageClass.h"
#include "SDDI/CDeviceCatalogWriter.h"

#include <cstdint>

namespace SWCI {

// No attributes: made by name it would carry nothing, so no creator is registered.
class CMsgSWCSaveCombination : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSWCSaveCombinationSender : public MSGI::IMsgSender {
    public:
        CMsgSWCSaveCombinationSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSWCSaveCombination(const SDDI::CDeviceCatalogWriterRef& writer);
    };

    class CMsgSWCSaveCombinationReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSWCSaveCombinationReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSWCSaveCombination(const CMsgSWCSaveCombination& message) = 0;
    };

    CMsgSWCSaveCombination() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSWCSaveCombinationReceiver&>(receiver).onMsgSWCSaveCombination(*this);
    }
    // A counted reference for the caller.
    SDDI::CDeviceCatalogWriterRef getWriter() const { return m_writer; }

private:
    SDDI::CDeviceCatalogWriterRef m_writer{};
};

}  // namespace SWCI
