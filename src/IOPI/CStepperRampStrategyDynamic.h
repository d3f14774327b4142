// A ramp from two tables of step times: the acceleration from the start and the deceleration from the end meet where their speeds cross.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <vector>

namespace IOPI {

// "AccelerationRamp" lists the step times from the start of a move,
// "DecelerationRamp" those from its end backwards; each holds 1 to 256
// values (a file with another length is refused). The slower of the two
// next values always advances first; the rest is a plateau at the
// deceleration's time reached.
class CStepperRampStrategyDynamic : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyDynamic";
    static constexpr std::size_t kMaxRampLength = 256;

    CStepperRampStrategyDynamic() = default;
    CStepperRampStrategyDynamic(std::vector<std::uint16_t> acceleration, std::vector<std::uint16_t> deceleration,
                                std::int32_t minTimeCount);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    std::int32_t getMinimumSteps() override { return 0; }
    std::string checkModel() const override;

private:
    std::int32_t m_minTimeCount{0};
    std::vector<std::uint16_t> m_acceleration;
    std::vector<std::uint16_t> m_deceleration;
};

}  // namespace IOPI
