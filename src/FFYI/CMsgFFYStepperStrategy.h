// The name of the ramp strategy that ordinary fabric-feed moves use from now on.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace FFYI {

// Made by class name only (scripts, the host link).
class CMsgFFYStepperStrategy : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgFFYStepperStrategyReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgFFYStepperStrategyReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgFFYStepperStrategy(const CMsgFFYStepperStrategy& message) = 0;
    };

    CMsgFFYStepperStrategy() = default;

    // "Strategy".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgFFYStepperStrategyReceiver&>(receiver).onMsgFFYStepperStrategy(*this);
    }

    const std::string& getStrategy() const { return m_strategy; }
    void setStrategy(const std::string& value) { m_strategy = value; }

private:
    std::string m_strategy;
};

}  // namespace FFYI
