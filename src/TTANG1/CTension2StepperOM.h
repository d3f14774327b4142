// The linear tension-to-stepper curve between two configured corners, shifted by the tension adjustment parameter.
#pragma once

#include "TTANG1/ITension2StepperPosition.h"

#include <cstdint>

namespace TTANG1 {

// `TensionMin`/`TensionMax` are on the tension scale (the conversions get
// tenths); every conversion needs parameter 257, the shift A in steps.
class CTension2StepperOM : public ITension2StepperPosition {
public:
    static constexpr const char* kClassName = "Tension2StepperOM";

    const char* getClassName() const override { return kClassName; }
    // "TensionMin", "TensionMax", "StepMin", "StepMax".
    void describe(SERI::ISerContext& context) override;

    bool prepare() override { return true; }
    bool getOffsetSteps(double tensionDifference, std::int32_t& steps) override;
    bool getSteps(double tension, std::int32_t& steps) override;
    bool getTension(std::int32_t steps, double& tension) override;
    bool checkConfiguration() override;

    void setCorners(double tensionMin, double tensionMax, std::int32_t stepMin, std::int32_t stepMax);

private:
    double m_tensionMin{0.0};
    double m_tensionMax{0.0};
    std::int32_t m_stepMin{0};
    std::int32_t m_stepMax{0};
};

}  // namespace TTANG1
