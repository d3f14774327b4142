// A ramp strategy that hands the sink a 32-word current table computed from sine and cosine, scaled by "CurrentFactor".
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <vector>

namespace IOPI {

// Word: |a| << 24 | |b| << 16 | coil-A flags (128 negative, 64 off) |
// coil-B flags (8 negative, 4 off), with a and b the cosine and sine of the
// position times CurrentFactor times 255. "ReverseOrder" runs the positions
// 0, 31, 30, ... 1. A file with CurrentFactor outside 0 ... 1 is refused.
class CStepperRampStrategySetCalculatedCurrentTable : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategySetCalculatedCurrentTable";
    static constexpr std::size_t kWords = 32;

    CStepperRampStrategySetCalculatedCurrentTable() = default;
    // Asserts unless `currentFactor` lies within 0 ... 1.
    CStepperRampStrategySetCalculatedCurrentTable(std::uint16_t tableIndex, double currentFactor, bool reverseOrder);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    double getCurrentFactor() override { return m_currentFactor; }
    std::int32_t getMinimumSteps() override { return 0; }
    bool isReverseOrder() override { return m_reverseOrder; }
    std::string checkModel() const override;

    const std::vector<std::int32_t>& getTable() const { return m_table; }

private:
    void build();

    std::uint16_t m_tableIndex{0};
    double m_currentFactor{1.0};
    bool m_reverseOrder{false};
    std::vector<std::int32_t> m_table;
};

}  // namespace IOPI
