#include "RampTestSupport.h"

#include "IOPI/CStepperRampStrategyCalculatedRamp.h"
#include "IOPI/CStepperRampStrategyRepeatableRamp.h"
#include "IOPI/CStepperRampStrategyRoot.h"
#include "IOPI/CStepperRampStrategySimpleRamp.h"
#include "IOPI/CStepperRampStrategySimpleRampInvertedDirection.h"
#include "SERI/CGlobalFactory.h"

namespace hwiotest {

namespace {

template <typename T> void registerOnce()
{
    if (!SERI::CGlobalFactory::instance().hasCreator(T::kClassName)) {
        SERI::CGlobalFactory::registerType(T::kClassName, &SERI::createInstance<T>);
    }
}

}  // namespace

void registerRampTypes()
{
    registerOnce<IOPI::CStepperRampStrategyRoot>();
    registerOnce<IOPI::CStepperRampStrategySimpleRamp>();
    registerOnce<IOPI::CStepperRampStrategySimpleRampInvertedDirection>();
    registerOnce<IOPI::CStepperRampStrategyRepeatableRamp>();
    registerOnce<IOPI::CStepperRampStrategyCalculatedRamp>();
}

}  // namespace hwiotest
