// The calibrate (PostCalibrate false) or post-calibrate step of the system manager, with its confirmation token.
#pragma once

#include "MSGI/MessageClass.h"
#include "SYMI/CTokenRef.h"

#include <cstdint>

namespace MACI {

class CMsgMACSystemDoCalibrate : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMACSystemDoCalibrateSender : public MSGI::IMsgSender {
    public:
        CMsgMACSystemDoCalibrateSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMACSystemDoCalibrate(SYMI::CTokenRef token, bool postCalibrate);
    };

    class CMsgMACSystemDoCalibrateReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMACSystemDoCalibrateReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMACSystemDoCalibrate(const CMsgMACSystemDoCalibrate& message) = 0;
    };

    CMsgMACSystemDoCalibrate() = default;

    // "PostCalibrate".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMACSystemDoCalibrateReceiver&>(receiver).onMsgMACSystemDoCalibrate(*this);
    }

    // A new reference to the token (empty for a message made by name).
    SYMI::CTokenRef getToken() const { return m_token; }
    void setToken(SYMI::CTokenRef token) { m_token = std::move(token); }
    bool getPostCalibrate() const { return m_postCalibrate; }
    void setPostCalibrate(bool value) { m_postCalibrate = value; }

private:
    SYMI::CTokenRef m_token;
    bool m_postCalibrate{false};
};

}  // namespace MACI
