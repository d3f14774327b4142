// The range and calibration of a stepper axis as its configuration gives them, and the calibration run that ends where the axis was to be.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>

class OMThread;

namespace SERI {
class ISerContext;
}

namespace UHDI {
class IStepperCmd;
class IStepperCmdExecutor;
class IStepperCmdTrigger;
}  // namespace UHDI

namespace UHD {

// Millimetres (logical units) against steps (device units) and the
// calibration run, read and written as the attributes "LogicalUnitRangeMin"
// ... "StepPositionAfterCalibration" of the axis's configuration object.
struct SStepperAxisRange {
    float logicalMin{0.0F};
    float logicalMax{0.0F};
    float logicalOrigin{0.0F};
    std::int32_t deviceMin{0};
    std::int32_t deviceMax{0};
    std::int32_t deviceOrigin{0};
    std::int32_t calibrationSteps{0};
    std::int32_t stepPositionAfterCalibration{0};

    // Streams the eight attributes, in the order the configuration files hold them.
    void describe(SERI::ISerContext& context);
};

// A calibration of `range` with `calibrateStrategy` (which puts `*position`
// at the calibration position), then a move back to `target` with
// `backStrategy`, which plans itself: the way back may be longer than any
// move the axis's time calculator is filled for. The pair waits for the
// window of `trigger`, or starts at once without one; `thread` runs it.
UHDI::IStepperCmd* makeCalibrationRun(UHDI::IStepperCmdTrigger* trigger, UHDI::IStepperCmdExecutor* executor,
                                      const SStepperAxisRange& range,
                                      const IOPI::IStepperRampStrategy::Ptr& calibrateStrategy,
                                      const IOPI::IStepperRampStrategy::Ptr& backStrategy, std::int32_t target,
                                      std::int32_t* position, OMThread* thread);

}  // namespace UHD
