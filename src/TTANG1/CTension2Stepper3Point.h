// The tension-to-stepper curve of two lines through three calibrated step positions, with service corrections.
#pragma once

#include "TTANG1/ITension2StepperPosition.h"

#include <cstdint>

namespace TTANG1 {

// The lower line runs through the low calibration point, the upper one
// through the highest; they meet at the break point. The service curve
// (`getSteps`) adds the corrections 630, 629 and 632 to the calibrated
// positions 427, 428 and 631; the factory curve leaves them out.
class CTension2Stepper3Point : public ITension2StepperPosition {
public:
    static constexpr const char* kClassName = "Tension2Stepper3Point";

    struct SLine {
        double slope{0.0};
        double intercept{0.0};
    };

    const char* getClassName() const override { return kClassName; }
    // "CalibrationTensionLow", "CalibrationTensionHigh", "CalibrationTensionHighest",
    // "CalibrationBreakPoint", "TensionHighFactorObsolete", "NormSlopeHigh".
    void describe(SERI::ISerContext& context) override;

    bool prepare() override;
    bool getOffsetSteps(double tensionDifference, std::int32_t& steps) override;
    bool getNormOffsetSteps(double tensionDifference, std::int32_t& steps) override;
    bool getSteps(double tension, std::int32_t& steps) override;
    bool getFactorySteps(double tension, std::int32_t& steps) override;
    bool getTension(std::int32_t steps, double& tension) override;
    bool checkConfiguration() override;

    void setTensions(double low, double high, double highest, double breakPoint, double factor, double normSlope);
    double getNormSlopeHigh() const { return m_normSlopeHigh; }
    const SLine& getServiceLower() const { return m_serviceLower; }
    const SLine& getServiceUpper() const { return m_serviceUpper; }
    const SLine& getFactoryLower() const { return m_factoryLower; }
    const SLine& getFactoryUpper() const { return m_factoryUpper; }

private:
    // The lower and upper line through the points (tL, low), (tH, high),
    // (tX, highest), meeting at tB; without a highest point the factor
    // relates the two slopes.
    void deriveLines(double low, double high, double highest, bool noHighest, SLine& lower, SLine& upper) const;
    double valueAt(const SLine& lower, const SLine& upper, double tension) const;

    double m_tensionLow{0.0};
    double m_tensionHigh{0.0};
    double m_tensionHighest{0.0};
    double m_breakPoint{0.0};
    double m_factor{0.0};
    double m_normSlopeHigh{0.0};
    SLine m_serviceLower;
    SLine m_serviceUpper;
    SLine m_factoryLower;
    SLine m_factoryUpper;
};

}  // namespace TTANG1
