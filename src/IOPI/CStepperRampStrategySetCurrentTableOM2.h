// A ramp strategy that hands the sink a current table built from two lists of coil levels.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <vector>

namespace IOPI {

// "CoilA" and "CoilB" hold 16 levels each within -3 ... 3; word i is the
// code of CoilA[i] times 16 plus the code of CoilB[i]. A file with other
// lists is refused.
class CStepperRampStrategySetCurrentTableOM2 : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategySetCurrentTableOM2";
    static constexpr std::size_t kLevels = 16;

    CStepperRampStrategySetCurrentTableOM2() = default;
    // Asserts unless both lists fit.
    CStepperRampStrategySetCurrentTableOM2(std::uint16_t tableIndex, std::vector<std::int32_t> coilA,
                                           std::vector<std::int32_t> coilB);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    std::int32_t getMinimumSteps() override { return 0; }
    std::string checkModel() const override;

    const std::vector<std::int32_t>& getTable() const { return m_table; }

private:
    // Builds the table when the lists fit.
    void build();

    std::uint16_t m_tableIndex{0};
    std::vector<std::int32_t> m_coilA;
    std::vector<std::int32_t> m_coilB;
    std::vector<std::int32_t> m_table;
};

}  // namespace IOPI
