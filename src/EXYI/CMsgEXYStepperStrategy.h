// Selects the strategy association both XY axes use from now on; an index outside the list selects association 0.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EXYI {

class CMsgEXYStepperStrategy : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEXYStepperStrategySender : public MSGI::IMsgSender {
    public:
        CMsgEXYStepperStrategySender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEXYStepperStrategy(std::int32_t stepperStrategy);
    };

    class CMsgEXYStepperStrategyReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEXYStepperStrategyReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEXYStepperStrategy(const CMsgEXYStepperStrategy& message) = 0;
    };

    CMsgEXYStepperStrategy() = default;

    // "StepperStrategy" (index of the association).
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEXYStepperStrategyReceiver&>(receiver).onMsgEXYStepperStrategy(*this);
    }

    std::int32_t getStepperStrategy() const { return m_stepperStrategy; }

private:
    std::int32_t m_stepperStrategy{0};
};

}  // namespace EXYI
