// A ramp strategy that asks the driver to enable its stall detection.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

namespace IOPI {

class CStepperRampStrategyEnableStallGuard : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyEnableStallGuard";

    const char* getClassName() const override { return kClassName; }
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    std::int32_t getMinimumSteps() override { return 0; }
};

}  // namespace IOPI
