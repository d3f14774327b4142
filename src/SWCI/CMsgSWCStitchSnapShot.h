// The stitches of the loaded combination (a copy) and whether the picture has no sewing position.
#pragma once

#include "MSGI/MessageClass.h"
#include "SWCI/CSewCombinationStitches.h"

#include <cstdint>

namespace SWCI {

// Its creator is registered so that a host can subscribe to it; made by name it carries no stitches.
class CMsgSWCStitchSnapShot : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSWCStitchSnapShotSender : public MSGI::IMsgSender {
    public:
        CMsgSWCStitchSnapShotSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSWCStitchSnapShot(const SWCI::CSewCombinationStitchesRef& combination,
                                               std::int32_t noPosition);
    };

    class CMsgSWCStitchSnapShotReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSWCStitchSnapShotReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSWCStitchSnapShot(const CMsgSWCStitchSnapShot& message) = 0;
    };

    CMsgSWCStitchSnapShot() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    // A picture made later (the sewing screens) starts from the last one sent.
    bool keepsLastMessage() const override { return true; }
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSWCStitchSnapShotReceiver&>(receiver).onMsgSWCStitchSnapShot(*this);
    }
    // A counted reference for the caller.
    SWCI::CSewCombinationStitchesRef getCombination() const { return m_combination; }
    std::int32_t getNoPosition() const { return m_noPosition; }

private:
    SWCI::CSewCombinationStitchesRef m_combination{};
    std::int32_t m_noPosition{0};
};

}  // namespace SWCI
