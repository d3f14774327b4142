// A ramp strategy that sets the microstep divisor of the following steps.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>

namespace IOPI {

class CStepperRampStrategyUseStepDivisor : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyUseStepDivisor";

    CStepperRampStrategyUseStepDivisor() = default;
    explicit CStepperRampStrategyUseStepDivisor(std::uint16_t divisor) : m_stepDivisor(divisor) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    std::int32_t getMinimumSteps() override { return 0; }

private:
    std::uint16_t m_stepDivisor{1};
};

}  // namespace IOPI
