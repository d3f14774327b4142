// The sewing controller switches the length measurement on (true) or off (false).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace LMSI {

// "LenghtMeasurementSystemIsActive", mandatory.
class CMsgLMSActivate : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgLMSActivateSender : public MSGI::IMsgSender {
    public:
        CMsgLMSActivateSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgLMSActivate(bool active);
    };

    class CMsgLMSActivateReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgLMSActivateReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgLMSActivate(const CMsgLMSActivate& message) = 0;
    };

    CMsgLMSActivate() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgLMSActivateReceiver&>(receiver).onMsgLMSActivate(*this);
    }

    bool getActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

private:
    bool m_active{false};
};

}  // namespace LMSI
