// The three scale-controlled thread-tension shifters: the pattern's tension (parameter 14) from a table of the sewing configuration by stitch width (decorative, scale-X-only practical) or stitch length (step stitch).
#pragma once

#include "SWC/ISwcThreadTensionShifter.h"

#include <cstdint>

namespace SWC {

// The common work of the three: they differ in the scale parameter, the
// factor that turns its value into the table key and the table. A pattern
// whose tension the operator set by hand (a TEMP layer) is left alone.
class ASwcTTShifterScaleControlled : public ISwcThreadTensionShifter {
public:
    // Writes the looked-up tension as the DEFAULT layer of parameter 14.
    bool notifyScaleChanged(PARI::CParameterRef& aParameter) override;
    // `notifyScaleChanged` with the processor's current scale parameter.
    void refresh() override;
    // The one-key lookup on the shifter's configuration table.
    virtual bool getCorrespondingThreadTensionValue(double aKey, double& aValue) = 0;

protected:
    ASwcTTShifterScaleControlled(const CSwcConfiguration* configuration, const char* className,
                                 std::int32_t scaleParamId, double keyFactor);

private:
    const char* myClassName;
    std::int32_t myScaleParamId;
    double myKeyFactor;
};

// Parameter 215, key = scale × 9, the decorative table.
class CSwcTTShifterStrategyDecorativeStitchPattern : public ASwcTTShifterScaleControlled {
public:
    explicit CSwcTTShifterStrategyDecorativeStitchPattern(const CSwcConfiguration* configuration);
    bool getCorrespondingThreadTensionValue(double aKey, double& aValue) override;
};

// Parameter 215, key = scale × 9, the practical table.
class CSwcTTShifterStrategyScaleXOnlyPracticalStitchPattern : public ASwcTTShifterScaleControlled {
public:
    explicit CSwcTTShifterStrategyScaleXOnlyPracticalStitchPattern(const CSwcConfiguration* configuration);
    bool getCorrespondingThreadTensionValue(double aKey, double& aValue) override;
};

// Parameter 216, key = scale × 6, the step-stitch table.
class CSwcTTShifterStrategyScaleYOnlyStepStitchPattern : public ASwcTTShifterScaleControlled {
public:
    explicit CSwcTTShifterStrategyScaleYOnlyStepStitchPattern(const CSwcConfiguration* configuration);
    bool getCorrespondingThreadTensionValue(double aKey, double& aValue) override;
};

}  // namespace SWC
