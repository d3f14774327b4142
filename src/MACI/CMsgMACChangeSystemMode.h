// A request for a run mode and sub-mode, decided by the mode controller.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace MACI {

class CMsgMACChangeSystemMode : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMACChangeSystemModeSender : public MSGI::IMsgSender {
    public:
        CMsgMACChangeSystemModeSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMACChangeSystemMode(std::int32_t runMode, std::int32_t subMode);
    };

    class CMsgMACChangeSystemModeReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMACChangeSystemModeReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMACChangeSystemMode(const CMsgMACChangeSystemMode& message) = 0;
    };

    CMsgMACChangeSystemMode() = default;

    // "RunMode", "SubMode".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMACChangeSystemModeReceiver&>(receiver).onMsgMACChangeSystemMode(*this);
    }
    bool keepsLastMessage() const override { return true; }
    // "<seq> >>> <sender>: <run mode>[::<sub-mode>]".
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;

    std::int32_t getRunMode() const { return m_runMode; }
    void setRunMode(std::int32_t value) { m_runMode = value; }
    std::int32_t getSubMode() const { return m_subMode; }
    void setSubMode(std::int32_t value) { m_subMode = value; }

private:
    std::int32_t m_runMode{10};
    std::int32_t m_subMode{207};
};

}  // namespace MACI
