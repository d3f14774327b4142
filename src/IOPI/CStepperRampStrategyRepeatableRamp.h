// A ramp that repeats one pass of its children as often as the request allows.
#pragma once

#include "IOPI/CStepperRampStrategyWithChildren.h"

namespace IOPI {

// The remainder of the request that no whole pass fits is left for the
// strategies after it; children that consume no steps make it do nothing.
class CStepperRampStrategyRepeatableRamp : public CStepperRampStrategyWithChildren {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyRepeatableRamp";

    const char* getClassName() const override { return kClassName; }
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
};

}  // namespace IOPI
