// Switches the tension calibration application: 1 on, 0 off, other values nothing.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace TTAI {

// Carries one mode value to the receivers of its class channel. A receiver's receive calls accept,
// and accept calls the handler with the concrete message type.
class CMsgTTASetApparatusMode : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTTASetApparatusModeReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTTASetApparatusModeReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTTASetApparatusMode(const CMsgTTASetApparatusMode& message) = 0;
    };

    CMsgTTASetApparatusMode() = default;

    // "Mode".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // Valid only for this message's receiver type, since static_cast does not check it.
        static_cast<CMsgTTASetApparatusModeReceiver&>(receiver).onMsgTTASetApparatusMode(*this);
    }

    std::int32_t getMode() const { return m_mode; }
    // Stored without a range check, so a 2 reaches the handler as 2.
    void setMode(std::int32_t value) { m_mode = value; }

private:
    std::int32_t m_mode{0};
};

}  // namespace TTAI
