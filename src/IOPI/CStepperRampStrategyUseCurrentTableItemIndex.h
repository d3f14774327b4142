// A ramp strategy that sends the next step to the table item "ItemIdx" instead of advancing.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <vector>

namespace IOPI {

// Emits no steps and changes neither the steps nor the time budget; acts
// only with a sink.
class CStepperRampStrategyUseCurrentTableItemIndex : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyUseCurrentTableItemIndex";

    CStepperRampStrategyUseCurrentTableItemIndex() = default;
    explicit CStepperRampStrategyUseCurrentTableItemIndex(std::uint32_t itemIndex) : m_itemIndex(itemIndex) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    std::int32_t getMinimumSteps() override { return 0; }

private:
    std::uint32_t m_itemIndex{0};
};

}  // namespace IOPI
