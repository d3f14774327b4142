// A ramp of fixed step times run against the current direction.
#pragma once

#include "IOPI/CStepperRampStrategySimpleRamp.h"

namespace IOPI {

// Every step adds one to the steps still to go (it moves back); the
// direction after the ramp is the one before it.
class CStepperRampStrategySimpleRampInvertedDirection : public CStepperRampStrategySimpleRamp {
public:
    static constexpr const char* kClassName = "CStepperRampStrategySimpleRampInvertedDirection";

    using CStepperRampStrategySimpleRamp::CStepperRampStrategySimpleRamp;

    const char* getClassName() const override { return kClassName; }
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    // Minus the length of the list.
    std::int32_t getMinimumSteps() override;
};

}  // namespace IOPI
