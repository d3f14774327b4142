// A ramp strategy that runs the one child that best fits the request: the fastest, or the slowest within the budget.
#pragma once

#include "IOPI/CStepperRampStrategyWithChildren.h"

namespace IOPI {

// Only children that meet the request exactly are candidates; with
// "Fastest" false the slowest child that fits the budget wins, and when
// none fits, the least late one.
class CStepperRampStrategyBestSpeed : public CStepperRampStrategyWithChildren {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyBestSpeed";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    // The smallest of the children's (0 without children).
    std::int32_t getMinimumSteps() override;

    void setFastest(bool fastest) { m_fastest = fastest; }

private:
    bool m_fastest{true};
};

}  // namespace IOPI
