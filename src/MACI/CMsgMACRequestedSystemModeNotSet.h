// A refused mode request: the pair that was asked for, or (10, 207) when the request named none.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace MACI {

class CMsgMACRequestedSystemModeNotSet : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMACRequestedSystemModeNotSetSender : public MSGI::IMsgSender {
    public:
        CMsgMACRequestedSystemModeNotSetSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMACRequestedSystemModeNotSet(std::int32_t runMode, std::int32_t subMode);
    };

    class CMsgMACRequestedSystemModeNotSetReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMACRequestedSystemModeNotSetReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMACRequestedSystemModeNotSet(const CMsgMACRequestedSystemModeNotSet& message) = 0;
    };

    CMsgMACRequestedSystemModeNotSet() = default;

    // "RunMode", "SubMode".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMACRequestedSystemModeNotSetReceiver&>(receiver).onMsgMACRequestedSystemModeNotSet(*this);
    }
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
