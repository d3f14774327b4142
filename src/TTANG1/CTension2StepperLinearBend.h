// The tension-to-stepper curve of one line through two calibrated positions that bends by a factor at a turning point.
#pragma once

#include "TTANG1/ITension2StepperPosition.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARSaveParameterSettings.h"

#include <cstdint>

namespace TTANG1 {

// L and H are parameters 427 and 428, valid while 429 is set. Above the
// turning point tT the slope is F times the slope below. A calibration that
// gives no slope (H equal to L) falls back to the default positions and,
// when 429 said the calibration was done, resets 429 and the positions and
// saves the parameters.
class CTension2StepperLinearBend : public ITension2StepperPosition,
                                   public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                                   public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender {
public:
    static constexpr const char* kClassName = "Tension2StepperLinearBend";

    const char* getClassName() const override { return kClassName; }
    // "CalibrationTensionLow", "CalibrationTensionHigh", "TensionTurningPoint", "TensionHighFactor".
    void describe(SERI::ISerContext& context) override;

    bool prepare() override;
    bool getOffsetSteps(double tensionDifference, std::int32_t& steps) override;
    bool getSteps(double tension, std::int32_t& steps) override;
    bool getTension(std::int32_t steps, double& tension) override;
    bool checkConfiguration() override;

    void setTensions(double low, double high, double turningPoint, double factor);
    double getSlope() const { return m_slope; }

private:
    // Makes sure of the slope before a conversion; false when there is none.
    bool ensureSlope();
    void fallBackToDefaults();

    double m_tensionLow{0.0};
    double m_tensionHigh{0.0};
    double m_turningPoint{0.0};
    double m_factor{0.0};
    double m_lowSteps{0.0};
    double m_highSteps{0.0};
    double m_slope{0.0};
};

}  // namespace TTANG1
