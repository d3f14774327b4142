// A knob of the simulator panel was turned.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UICI {

// "Code" (the knob's encoder code, unsigned 16-bit) and "Value" (the steps
// turned, signed). Every knob encoder receives every message and picks its
// own code.
class CMsgUICSimEncoderValueChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUICSimEncoderValueChangedSender : public MSGI::IMsgSender {
    public:
        CMsgUICSimEncoderValueChangedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUICSimEncoderValueChanged(std::uint16_t code, std::int32_t value);
    };

    class CMsgUICSimEncoderValueChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUICSimEncoderValueChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUICSimEncoderValueChanged(const CMsgUICSimEncoderValueChanged& message) = 0;
    };

    CMsgUICSimEncoderValueChanged() = default;

    // "Code", "Value", both mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUICSimEncoderValueChangedReceiver&>(receiver).onMsgUICSimEncoderValueChanged(*this);
    }

    std::uint16_t getCode() const { return m_code; }
    void setCode(std::uint16_t code) { m_code = code; }
    std::int32_t getValue() const { return m_value; }
    void setValue(std::int32_t value) { m_value = value; }

private:
    std::uint16_t m_code{0};
    std::int32_t m_value{0};
};

}  // namespace UICI
