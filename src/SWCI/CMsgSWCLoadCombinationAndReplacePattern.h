// Loads the pattern of a stored entry in place of the pattern at "Position".
#pragma once

#include "MSGI/MessageClass.h"
#include "SDDI/CDeviceCatalogReader.h"

#include <cstdint>

namespace SWCI {

// No attributes: made by name it would carry nothing, so no creator is registered.
class CMsgSWCLoadCombinationAndReplacePattern : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSWCLoadCombinationAndReplacePatternSender : public MSGI::IMsgSender {
    public:
        CMsgSWCLoadCombinationAndReplacePatternSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSWCLoadCombinationAndReplacePattern(const SDDI::CDeviceCatalogReaderRef& reader,
                                                                 std::int32_t position);
    };

    class CMsgSWCLoadCombinationAndReplacePatternReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSWCLoadCombinationAndReplacePatternReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSewLoadCombinationAndReplacePattern(
            const CMsgSWCLoadCombinationAndReplacePattern& message) = 0;
    };

    CMsgSWCLoadCombinationAndReplacePattern() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSWCLoadCombinationAndReplacePatternReceiver&>(receiver)
            .onMsgSewLoadCombinationAndReplacePattern(*this);
    }
    // A counted reference for the caller.
    SDDI::CDeviceCatalogReaderRef getReader() const { return m_reader; }
    std::int32_t getPosition() const { return m_position; }

private:
    SDDI::CDeviceCatalogReaderRef m_reader{};
    std::int32_t m_position{0};
};

}  // namespace SWCI
