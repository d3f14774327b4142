// Stitching out stopped, and why (the drive-speed item kind: 1 end of design, 3 ordinary stitches).
#pragma once

#include "MSGI/MessageClass.h"
#include "MSGI/CMsgRef.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYStitchingStopped : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYStitchingStoppedSender : public MSGI::IMsgSender {
    public:
        CMsgEBYStitchingStoppedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEBYStitchingStopped(std::int32_t stopReason);
    };

    class CMsgEBYStitchingStoppedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYStitchingStoppedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYStitchingStopped(const CMsgEBYStitchingStopped& message) = 0;
    };

    CMsgEBYStitchingStopped() = default;

    // "StopReason".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYStitchingStoppedReceiver&>(receiver).onMsgEBYStitchingStopped(*this);
    }
    bool keepsLastMessage() const override { return true; }
    // The last one delivered, counted for the caller; empty before the first.
    static MSGI::CMsgRef getLastMessage() { return getClassChannel().getLastMessage(); }

    std::int32_t getStopReason() const { return m_stopReason; }
    void setStopReason(std::int32_t value) { m_stopReason = value; }

private:
    std::int32_t m_stopReason{0};
};

}  // namespace EBYI
