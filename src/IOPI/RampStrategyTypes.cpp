#include "IOPI/RampStrategyTypes.h"

#include "IOPI/CStepperRampStrategyAsLateAsPossible.h"
#include "IOPI/CStepperRampStrategyBestSpeed.h"
#include "IOPI/CStepperRampStrategyCalculatedRamp.h"
#include "IOPI/CStepperRampStrategyDelay.h"
#include "IOPI/CStepperRampStrategyDynamic.h"
#include "IOPI/CStepperRampStrategyDynamicSymetric.h"
#include "IOPI/CStepperRampStrategyEnableStallGuard.h"
#include "IOPI/CStepperRampStrategyProxy.h"
#include "IOPI/CStepperRampStrategyRepeatableRamp.h"
#include "IOPI/CStepperRampStrategyRoot.h"
#include "IOPI/CStepperRampStrategyScale.h"
#include "IOPI/CStepperRampStrategySetCalculatedCurrentTable.h"
#include "IOPI/CStepperRampStrategySetCurrentTable.h"
#include "IOPI/CStepperRampStrategySetCurrentTableOM2.h"
#include "IOPI/CStepperRampStrategySetPatternTableTamsel.h"
#include "IOPI/CStepperRampStrategySimpleRamp.h"
#include "IOPI/CStepperRampStrategySimpleRampInvertedDirection.h"
#include "IOPI/CStepperRampStrategyStepRange.h"
#include "IOPI/CStepperRampStrategyUseCurrentTable.h"
#include "IOPI/CStepperRampStrategyUseCurrentTableItemIndex.h"
#include "IOPI/CStepperRampStrategyUseStepDivisor.h"

#include <array>

namespace IOPI {

namespace {

template <typename T> constexpr SERI::CGlobalFactory::CRegistration entry()
{
    return {T::kClassName, &SERI::createInstance<T>};
}

constexpr std::array<SERI::CGlobalFactory::CRegistration, 21> kTypes{{
    entry<CStepperRampStrategyRoot>(),
    entry<CStepperRampStrategySimpleRamp>(),
    entry<CStepperRampStrategySimpleRampInvertedDirection>(),
    entry<CStepperRampStrategyRepeatableRamp>(),
    entry<CStepperRampStrategyCalculatedRamp>(),
    entry<CStepperRampStrategySetCurrentTable>(),
    entry<CStepperRampStrategyUseCurrentTable>(),
    entry<CStepperRampStrategySetCurrentTableOM2>(),
    entry<CStepperRampStrategySetPatternTableTamsel>(),
    entry<CStepperRampStrategyUseCurrentTableItemIndex>(),
    entry<CStepperRampStrategySetCalculatedCurrentTable>(),
    entry<CStepperRampStrategyProxy>(),
    entry<CStepperRampStrategyBestSpeed>(),
    entry<CStepperRampStrategyAsLateAsPossible>(),
    entry<CStepperRampStrategyUseStepDivisor>(),
    entry<CStepperRampStrategyDelay>(),
    entry<CStepperRampStrategyStepRange>(),
    entry<CStepperRampStrategyEnableStallGuard>(),
    entry<CStepperRampStrategyScale>(),
    entry<CStepperRampStrategyDynamic>(),
    entry<CStepperRampStrategyDynamicSymetric>(),
}};

}  // namespace

std::span<const SERI::CGlobalFactory::CRegistration> getRampStrategyTypes()
{
    return kTypes;
}

}  // namespace IOPI
