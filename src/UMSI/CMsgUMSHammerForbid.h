// Forbids (true) or allows (false) the hammer mode of the main drive.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UMSI {

class CMsgUMSHammerForbid : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSHammerForbidSender : public MSGI::IMsgSender {
    public:
        CMsgUMSHammerForbidSender() : IMsgSender(&getClassChannel()) {}
    };

    class CMsgUMSHammerForbidReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSHammerForbidReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSHammerForbid(const CMsgUMSHammerForbid& message) = 0;
    };

    CMsgUMSHammerForbid() = default;

    // "Forbid", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUMSHammerForbidReceiver&>(receiver).onMsgUMSHammerForbid(*this);
    }

    bool getForbid() const { return m_forbid; }
    void setForbid(bool forbid) { m_forbid = forbid; }

private:
    bool m_forbid{false};
};

}  // namespace UMSI
