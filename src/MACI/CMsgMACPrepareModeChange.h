// The mode about to be entered, with the confirmation token of the system manager's prepare step.
#pragma once

#include "MSGI/MessageClass.h"
#include "SYMI/CTokenRef.h"

#include <cstdint>

namespace MACI {

class CMsgMACPrepareModeChange : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMACPrepareModeChangeSender : public MSGI::IMsgSender {
    public:
        CMsgMACPrepareModeChangeSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMACPrepareModeChange(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token);
    };

    class CMsgMACPrepareModeChangeReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMACPrepareModeChangeReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMACPrepareModeChange(const CMsgMACPrepareModeChange& message) = 0;
    };

    CMsgMACPrepareModeChange() = default;

    // "RunMode", "SubMode".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMACPrepareModeChangeReceiver&>(receiver).onMsgMACPrepareModeChange(*this);
    }
    // "<seq> >>> <sender>: <run mode>[::<sub-mode>]".
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;

    // A new reference to the token (empty for a message made by name).
    SYMI::CTokenRef getToken() const { return m_token; }
    void setToken(SYMI::CTokenRef token) { m_token = std::move(token); }
    std::int32_t getRunMode() const { return m_runMode; }
    void setRunMode(std::int32_t value) { m_runMode = value; }
    std::int32_t getSubMode() const { return m_subMode; }
    void setSubMode(std::int32_t value) { m_subMode = value; }

private:
    SYMI::CTokenRef m_token;
    std::int32_t m_runMode{10};
    std::int32_t m_subMode{207};
};

}  // namespace MACI
