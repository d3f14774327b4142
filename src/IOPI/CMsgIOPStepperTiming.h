// The step times of one computed stepper move, published by a diagnostic stepper.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>
#include <vector>

namespace IOPI {

// "StepperName" and "SteppingTimesUs" (the time of each step in µs, in step
// order; empty for a move of no steps). No component receives it; a host
// subscribes to it.
class CMsgIOPStepperTiming : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgIOPStepperTimingSender : public MSGI::IMsgSender {
    public:
        CMsgIOPStepperTimingSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgIOPStepperTiming(const std::string& stepperName,
                                              const std::vector<std::int32_t>& steppingTimesUs);
    };

    CMsgIOPStepperTiming() = default;

    void describe(SERI::ISerContext& context) override;
    // There is no receiver class.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    const std::string& getStepperName() const { return m_stepperName; }
    const std::vector<std::int32_t>& getSteppingTimesUs() const { return m_steppingTimesUs; }

private:
    std::string m_stepperName;
    std::vector<std::int32_t> m_steppingTimesUs;
};

}  // namespace IOPI
