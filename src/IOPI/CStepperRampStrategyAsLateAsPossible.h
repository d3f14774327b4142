// A ramp strategy that waits first, so that its children end exactly at the end of the time budget.
#pragma once

#include "IOPI/CStepperRampStrategyWithChildren.h"

namespace IOPI {

class CStepperRampStrategyAsLateAsPossible : public CStepperRampStrategyWithChildren {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyAsLateAsPossible";

    const char* getClassName() const override { return kClassName; }
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
};

}  // namespace IOPI
