// A ramp strategy that hands the sink a current table given word by word ("Table") under "TableIdx".
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace IOPI {

// Emits no steps and changes neither the steps nor the time budget; acts
// only with a sink.
class CStepperRampStrategySetCurrentTable : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategySetCurrentTable";

    CStepperRampStrategySetCurrentTable() = default;
    CStepperRampStrategySetCurrentTable(std::uint16_t tableIndex, std::vector<std::int32_t> table)
        : m_tableIndex(tableIndex), m_table(std::move(table))
    {
    }

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    std::int32_t getMinimumSteps() override { return 0; }

private:
    std::uint16_t m_tableIndex{0};
    std::vector<std::int32_t> m_table;
};

}  // namespace IOPI
