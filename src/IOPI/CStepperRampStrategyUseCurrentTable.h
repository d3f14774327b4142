// A ramp strategy that selects the current table "TableIdx" for the following steps.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <vector>

namespace IOPI {

// Emits no steps and changes neither the steps nor the time budget; acts
// only with a sink.
class CStepperRampStrategyUseCurrentTable : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyUseCurrentTable";

    CStepperRampStrategyUseCurrentTable() = default;
    explicit CStepperRampStrategyUseCurrentTable(std::uint16_t tableIndex) : m_tableIndex(tableIndex) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    std::int32_t getMinimumSteps() override { return 0; }

private:
    std::uint16_t m_tableIndex{0};
};

}  // namespace IOPI
