// Removes the pattern at "Position" (0 = first, counted before the removal) from the current combination.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace SWCI {

// No attributes: made by name it would carry nothing, so no creator is registered.
class CMsgSWCRemovePatternFromCombination : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSWCRemovePatternFromCombinationSender : public MSGI::IMsgSender {
    public:
        CMsgSWCRemovePatternFromCombinationSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSWCRemovePatternFromCombination(std::int32_t position);
    };

    class CMsgSWCRemovePatternFromCombinationReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSWCRemovePatternFromCombinationReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSewRemovePatternFromCombination(const CMsgSWCRemovePatternFromCombination& message) = 0;
    };

    CMsgSWCRemovePatternFromCombination() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSWCRemovePatternFromCombinationReceiver&>(receiver).onMsgSewRemovePatternFromCombination(*this);
    }
    std::int32_t getPosition() const { return m_position; }

private:
    std::int32_t m_position{0};
};

}  // namespace SWCI
