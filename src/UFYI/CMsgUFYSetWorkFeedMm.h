// The upper feed in millimetres for the next stitch; negative feeds in reverse.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UFYI {

class CMsgUFYSetWorkFeedMm : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUFYSetWorkFeedMmSender : public MSGI::IMsgSender {
    public:
        CMsgUFYSetWorkFeedMmSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUFYSetWorkFeedMm(float feedMm);
    };

    class CMsgUFYSetWorkFeedMmReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUFYSetWorkFeedMmReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUFYSetWorkFeedMm(const CMsgUFYSetWorkFeedMm& message) = 0;
    };

    CMsgUFYSetWorkFeedMm() = default;

    // The number of receivers on the channel, under its lock: an upper feed
    // is present when it is not 0.
    static std::size_t getReceiverCount();

    // "FeedMm".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUFYSetWorkFeedMmReceiver&>(receiver).onMsgUFYSetWorkFeedMm(*this);
    }

    float getFeedMm() const { return m_feedMm; }
    void setFeedMm(float value) { m_feedMm = value; }

private:
    float m_feedMm{0.0F};
};

}  // namespace UFYI
