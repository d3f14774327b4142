// A ramp from one table of step times: acceleration along the table, a plateau at its fastest entry, the mirrored deceleration.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <vector>

namespace IOPI {

// "MinTimeCount" (optional) steps at least run at the fastest time; a
// request of at most that many steps runs entirely at the first entry.
// "Ramp" holds 1 to 256 step times (a file with another length is refused).
class CStepperRampStrategyDynamicSymetric : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyDynamicSymetric";
    static constexpr std::size_t kMaxRampLength = 256;

    CStepperRampStrategyDynamicSymetric() = default;
    CStepperRampStrategyDynamicSymetric(std::vector<std::uint16_t> ramp, std::int32_t minTimeCount);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    std::int32_t getMinimumSteps() override { return 0; }
    std::string checkModel() const override;

private:
    std::int32_t m_minTimeCount{0};
    std::vector<std::uint16_t> m_ramp;
};

}  // namespace IOPI
