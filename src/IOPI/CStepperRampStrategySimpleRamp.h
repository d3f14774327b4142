// A ramp of fixed step times, emitted as they stand whatever the request.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <vector>

namespace IOPI {

// "Ramp": the step times in µs, in order. The whole list is emitted, so a
// request shorter than the list overshoots (steps ends below 0).
class CStepperRampStrategySimpleRamp : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategySimpleRamp";

    CStepperRampStrategySimpleRamp() = default;
    explicit CStepperRampStrategySimpleRamp(std::vector<std::uint16_t> ramp);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    // The length of the list.
    std::int32_t getMinimumSteps() override;
    std::string checkModel() const override;

    const std::vector<std::uint16_t>& getRamp() const { return m_ramp; }

protected:
    // The sum of the step times.
    std::int32_t getRampTimeUs() const;
    std::int32_t getRampLength() const { return static_cast<std::int32_t>(m_ramp.size()); }

private:
    std::vector<std::uint16_t> m_ramp;
};

}  // namespace IOPI
