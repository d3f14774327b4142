// Computes the step times of every prepared move of one stepper and publishes them.
#pragma once

#include "IOPI/CMsgIOPStepperTiming.h"
#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UHD {

// A ramp sink: each preparation runs the held strategy into it and sends the
// step times as `IOPI::CMsgIOPStepperTiming`.
class CIOPDiagnosticStepper : public IOPI::IStepperRampStrategy::IStepperRampCB,
                              private IOPI::CMsgIOPStepperTiming::CMsgIOPStepperTimingSender {
public:
    explicit CIOPDiagnosticStepper(std::string stepperName);

    void setMotionStrategy(const IOPI::IStepperRampStrategy::Ptr& strategy) { m_strategy = strategy; }
    // False without a strategy (and nothing is sent); otherwise sends the
    // step times of |steps| steps within `maxTimeUs`.
    bool prepareMove(std::int32_t steps, std::int32_t maxTimeUs);

    void onBlockBegin(std::int32_t repeatCount) override { m_repeatCount = repeatCount; }
    void addStep(std::uint16_t stepTimeUs) override;
    void invertDirection() override {}

private:
    IOPI::IStepperRampStrategy::Ptr m_strategy;
    std::string m_stepperName;
    std::int32_t m_repeatCount{1};
    std::vector<std::int32_t> m_stepTimesUs;
};

}  // namespace UHD
