// The work feed (stitch length in the sewing direction) in millimetres for the next stitch; negative feeds in reverse.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace FFYI {

class CMsgFFYSetWorkFeedMm : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgFFYSetWorkFeedMmSender : public MSGI::IMsgSender {
    public:
        CMsgFFYSetWorkFeedMmSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgFFYSetWorkFeedMm(float feedMm);
    };

    class CMsgFFYSetWorkFeedMmReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgFFYSetWorkFeedMmReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgFFYSetWorkFeedMm(const CMsgFFYSetWorkFeedMm& message) = 0;
    };

    CMsgFFYSetWorkFeedMm() = default;

    // The number of receivers on the channel, under its lock: a fabric feed
    // is present when it is not 0.
    static std::size_t getReceiverCount();

    // "FeedMm".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgFFYSetWorkFeedMmReceiver&>(receiver).onMsgFFYSetWorkFeedMm(*this);
    }

    float getFeedMm() const { return m_feedMm; }
    void setFeedMm(float value) { m_feedMm = value; }

private:
    float m_feedMm{0.0F};
};

}  // namespace FFYI
