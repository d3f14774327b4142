// Loads the pattern of a stored entry and inserts it into the current combination at "Position".
#pragma once

#include "MSGI/MessageClass.h"
#include "SDDI/CDeviceCatalogReader.h"

#include <cstdint>

namespace SWCI {

// No attributes: made by name it would carry nothing, so no creator is registered.
class CMsgSWCLoadAndInsertCombination : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSWCLoadAndInsertCombinationSender : public MSGI::IMsgSender {
    public:
        CMsgSWCLoadAndInsertCombinationSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSWCLoadAndInsertCombination(const SDDI::CDeviceCatalogReaderRef& reader,
                                                         std::int32_t position);
    };

    class CMsgSWCLoadAndInsertCombinationReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSWCLoadAndInsertCombinationReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSewLoadAndInsertCombination(const CMsgSWCLoadAndInsertCombination& message) = 0;
    };

    CMsgSWCLoadAndInsertCombination() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSWCLoadAndInsertCombinationReceiver&>(receiver).onMsgSewLoadAndInsertCombination(*this);
    }
    std::int32_t getPosition() const { return m_position; }
    // A counted reference for the caller.
    SDDI::CDeviceCatalogReaderRef getReader() const { return m_reader; }

private:
    std::int32_t m_position{0};
    SDDI::CDeviceCatalogReaderRef m_reader{};
};

}  // namespace SWCI
