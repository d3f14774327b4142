// The main-shaft angle at which window-restricted XY moves are released; it applies from the next move request.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EXYI {

class CMsgEXYSetReleaseAngle : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEXYSetReleaseAngleSender : public MSGI::IMsgSender {
    public:
        CMsgEXYSetReleaseAngleSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEXYSetReleaseAngle(std::int32_t releaseAngle);
    };

    class CMsgEXYSetReleaseAngleReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEXYSetReleaseAngleReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEXYSetReleaseAngle(const CMsgEXYSetReleaseAngle& message) = 0;
    };

    CMsgEXYSetReleaseAngle() = default;

    // "ReleaseAngle" (degrees; -1 when made by name).
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEXYSetReleaseAngleReceiver&>(receiver).onMsgEXYSetReleaseAngle(*this);
    }

    std::int32_t getReleaseAngle() const { return m_releaseAngle; }

private:
    std::int32_t m_releaseAngle{-1};
};

}  // namespace EXYI
