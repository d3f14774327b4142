// A ramp strategy that pauses: "DelayUs" as pauses of at most 10000 µs in one block.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

namespace IOPI {

class CStepperRampStrategyDelay : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyDelay";

    CStepperRampStrategyDelay() = default;
    explicit CStepperRampStrategyDelay(std::int32_t delayUs) : m_delayUs(delayUs) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    // The time budget always loses DelayUs; the steps stay.
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    std::int32_t getMinimumSteps() override { return 0; }

private:
    std::int32_t m_delayUs{0};
};

}  // namespace IOPI
