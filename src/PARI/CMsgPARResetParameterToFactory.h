// The request to reset the parameters of some groups to their factory values.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace PARI {

// "AppScope": a mask of attribute bits; the owners reset every parameter
// whose attribute mask shares a bit with it. Reaches every receiver of its
// channel.
class CMsgPARResetParameterToFactory : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgPARResetParameterToFactorySender : public MSGI::IMsgSender {
    public:
        CMsgPARResetParameterToFactorySender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgPARResetParameterToFactory(std::int32_t appScope);
    };

    class CMsgPARResetParameterToFactoryReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgPARResetParameterToFactoryReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgPARResetParameterToFactory(const CMsgPARResetParameterToFactory& message) = 0;
    };

    CMsgPARResetParameterToFactory() = default;

    // "AppScope", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgPARResetParameterToFactoryReceiver&>(receiver).onMsgPARResetParameterToFactory(*this);
    }

    std::int32_t getAppScope() const { return m_appScope; }
    void setAppScope(std::int32_t appScope) { m_appScope = appScope; }

private:
    std::int32_t m_appScope{0};
};

}  // namespace PARI
