// A ramp strategy that installs an eight-word pattern table ("Pattern") under "TableIdx".
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <vector>

namespace IOPI {

// A file whose pattern does not hold exactly 8 words is refused.
class CStepperRampStrategySetPatternTableTamsel : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategySetPatternTableTamsel";
    static constexpr std::size_t kWords = 8;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    std::int32_t getMinimumSteps() override { return 0; }
    std::string checkModel() const override;

private:
    std::uint16_t m_tableIndex{0};
    std::vector<std::int32_t> m_pattern;
    std::vector<std::int32_t> m_installed;
};

}  // namespace IOPI
