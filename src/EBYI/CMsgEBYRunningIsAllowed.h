// Whether stitching out is allowed now.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYRunningIsAllowed : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYRunningIsAllowedSender : public MSGI::IMsgSender {
    public:
        CMsgEBYRunningIsAllowedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEBYRunningIsAllowed(bool isAllowed);
    };

    class CMsgEBYRunningIsAllowedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYRunningIsAllowedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYRunningIsAllowed(const CMsgEBYRunningIsAllowed& message) = 0;
    };

    CMsgEBYRunningIsAllowed() = default;

    // "IsAllowed".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYRunningIsAllowedReceiver&>(receiver).onMsgEBYRunningIsAllowed(*this);
    }

    bool getIsAllowed() const { return m_isAllowed; }
    void setIsAllowed(bool value) { m_isAllowed = value; }

private:
    bool m_isAllowed{false};
};

}  // namespace EBYI
