// The Corvel shaft-angle utility: release angles on a 5-degree grid; no linear or cubic curve.
#pragma once

#include "EMMCmd/CEfSignalUtility.h"

namespace EMMCmdCorvel {

class CEfSignalUtilityCorvel : public EMMCmd::CEfSignalUtility {
public:
    static constexpr double kReleaseStep = 5.0;

    // The base's angle b as trunc(b / 5 + 0.9) × 5: up to the next multiple
    // of 5 from a tenth of the step above the one below.
    double getReleaseAngleFor(double speed, double timeMs, double angle) const override;
    // Not used by this generation: each asserts and answers 0.
    double getLinearValue(double x) const override;
    double getCubicValue(double a, double b, double c, double d, double e) const override;

    static double toReleaseGrid(double angle);
};

}  // namespace EMMCmdCorvel
