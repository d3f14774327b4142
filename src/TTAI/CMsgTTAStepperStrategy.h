// Chooses the ramp strategy of the thread-tension stepper by name.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace TTAI {

// Carries the strategy as free text, so nothing in this class limits it to known names. The nested
// receiver's `receive` calls `accept`, which leads to the typed handler.
class CMsgTTAStepperStrategy : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTTAStepperStrategyReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTTAStepperStrategyReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTTAStepperStrategy(const CMsgTTAStepperStrategy& message) = 0;
    };

    CMsgTTAStepperStrategy() = default;

    // "Strategy".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The cast is unchecked and relies on `receiver` being derived from this class's nested
        // receiver.
        static_cast<CMsgTTAStepperStrategyReceiver&>(receiver).onMsgTTAStepperStrategy(*this);
    }

    // Returns a reference into the message; a handler that needs the name longer than the message
    // lives must copy it.
    const std::string& getStrategy() const { return m_strategy; }
    void setStrategy(const std::string& value) { m_strategy = value; }

private:
    std::string m_strategy{};
};

}  // namespace TTAI
