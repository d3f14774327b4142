// The movement the length sensor measured since the previous report, in counts of its counter.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace LMSI {

// "Delta", mandatory.
class CMsgLMSValueChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgLMSValueChangedSender : public MSGI::IMsgSender {
    public:
        CMsgLMSValueChangedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgLMSValueChanged(std::int32_t delta);
    };

    class CMsgLMSValueChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgLMSValueChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgLMSValueChanged(const CMsgLMSValueChanged& message) = 0;
    };

    CMsgLMSValueChanged() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgLMSValueChangedReceiver&>(receiver).onMsgLMSValueChanged(*this);
    }

    std::int32_t getDelta() const { return m_delta; }
    void setDelta(std::int32_t delta) { m_delta = delta; }

private:
    std::int32_t m_delta{0};
};

}  // namespace LMSI
