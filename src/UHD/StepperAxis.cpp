#include "UHD/StepperAxis.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "UHD/CStepperCmdCalibrate.h"
#include "UHD/CStepperCmdComposite.h"
#include "UHD/CStepperCmdMove.h"

namespace UHD {

void SStepperAxisRange::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("LogicalUnitRangeMin", logicalMin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("LogicalUnitRangeMax", logicalMax));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("LogicalUnitMappingOrigin", logicalOrigin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("DeviceUnitRangeMin", deviceMin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("DeviceUnitRangeMax", deviceMax));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("DeviceUnitMappingOrigin", deviceOrigin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("CalibrationSteps", calibrationSteps));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("StepPositionAfterCalibration", stepPositionAfterCalibration));
}

UHDI::IStepperCmd* makeCalibrationRun(UHDI::IStepperCmdTrigger* trigger, UHDI::IStepperCmdExecutor* executor,
                                      const SStepperAxisRange& range,
                                      const IOPI::IStepperRampStrategy::Ptr& calibrateStrategy,
                                      const IOPI::IStepperRampStrategy::Ptr& backStrategy, std::int32_t target,
                                      std::int32_t* position, OMThread* thread)
{
    auto* run = new CStepperCmdCalibrate(nullptr, executor, calibrateStrategy, range.stepPositionAfterCalibration,
                                         range.calibrationSteps, position);
    auto* back = new CStepperCmdMove(nullptr, executor, backStrategy, target, position);
    return new CStepperCmdComposite(trigger, run, back, thread);
}

}  // namespace UHD
