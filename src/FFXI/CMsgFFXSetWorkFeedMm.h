// The work feed across the sewing direction in millimetres for the next stitch.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace FFXI {

class CMsgFFXSetWorkFeedMm : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgFFXSetWorkFeedMmSender : public MSGI::IMsgSender {
    public:
        CMsgFFXSetWorkFeedMmSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgFFXSetWorkFeedMm(float feedMm);
    };

    class CMsgFFXSetWorkFeedMmReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgFFXSetWorkFeedMmReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgFFXSetWorkFeedMm(const CMsgFFXSetWorkFeedMm& message) = 0;
    };

    CMsgFFXSetWorkFeedMm() = default;

    // "FeedMm".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgFFXSetWorkFeedMmReceiver&>(receiver).onMsgFFXSetWorkFeedMm(*this);
    }

    float getFeedMm() const { return m_feedMm; }
    void setFeedMm(float value) { m_feedMm = value; }

private:
    float m_feedMm{0.0F};
};

}  // namespace FFXI
