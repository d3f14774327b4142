// The two ways the coordinate distributor applies a stitch's thread tension: hidden (an offset on the axis) and transparent (the tension itself, written back into the stitch parameter).
#include "SWC/SwcParamIds.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcAxisThreadTension.h"
#include "SWC/CSwcCoordDistributor.h"
#include "SWC/CSwcLogicalAxis.h"
#include "SWC/CSwcThreadTensionInputs.h"
#include "SWC/ISwcMotionHost.h"

#include "PARI/CVariant.h"

#include <cmath>

namespace SWC {

namespace {

using Inputs = CSwcThreadTensionInputs;

// The resolution of the tension the operator sees.
constexpr double kTensionGrid = 0.012;

CSwcLogicalAxis* tensionAxis()
{
    CSwcAxisServer* axes = CSwcAxisServer::findInstance();
    return axes != nullptr ? axes->getThreadTension() : nullptr;
}

double toTensionGrid(double value)
{
    return std::round(value / kTensionGrid) * kTensionGrid;
}

double defaultValueOf(const PARI::CParameterRef& tension)
{
    double value = 0.0;
    Inputs::getLayerValue(tension, PARI::kLayerDefault, value);
    return value;
}

}  // namespace

void CSwcCoordDistributor::CSwcThreadTensionHiddenStrategy::applyValue(double value, double factor)
{
    CSwcLogicalAxis* axis = tensionAxis();
    if (axis == nullptr) {
        return;
    }
    const PARI::CParameterRef tension = myHost.getElementParameter(Param::SEW_THREAD_TENSION);
    double current = 0.0;
    if (Inputs::getValue(tension, current)) {
        axis->setOffset(static_cast<float>(value - defaultValueOf(tension)));
    }
    axis->setEmphasis(static_cast<float>(factor));
    axis->doMove();
}

void CSwcCoordDistributor::CSwcThreadTensionHiddenStrategy::applyParameter(double /*value*/, double /*factor*/)
{
}

void CSwcCoordDistributor::CSwcThreadTensionTransparentStrategy::applyValue(double value, double /*factor*/)
{
    CSwcLogicalAxis* axis = tensionAxis();
    if (axis == nullptr) {
        return;
    }
    axis->setMyThreadTensionValue(static_cast<float>(value));
    axis->setOffset(0.0F);
    axis->setEmphasis(1.0F);
    const PARI::CParameterRef tension = myHost.getElementParameter(Param::SEW_THREAD_TENSION);
    // The operator's own setting of this moment (TEMP) is not overridden.
    if (tension && tension->hasLayer(PARI::kLayerTemp)) {
        return;
    }
    axis->doMove();
}

void CSwcCoordDistributor::CSwcThreadTensionTransparentStrategy::applyParameter(double value, double factor)
{
    const PARI::CParameterRef tension = myHost.getElementParameter(Param::SEW_THREAD_TENSION);
    double current = 0.0;
    if (!Inputs::getValue(tension, current)) {
        return;
    }
    current = toTensionGrid(current);
    const double defaultValue = toTensionGrid(defaultValueOf(tension));
    const bool changed = std::fabs(current - defaultValue) >= kTensionGrid || tension->hasLayer(PARI::kLayerUser);
    const PARI::CParameterRef written = makeTension(tension, static_cast<float>(toTensionGrid(value * factor)));
    myHost.setElementParameter(written, true, true, true, PARI::kLayerDefault);
    if (!changed) {
        myHost.setElementParameter(written, true, true, true, PARI::kLayerTemp);
    }
}

void CSwcCoordDistributor::CSwcThreadTensionTransparentStrategy::refresh()
{
    CSwcLogicalAxis* axis = tensionAxis();
    const PARI::CParameterRef tension = myHost.getElementParameter(Param::SEW_THREAD_TENSION);
    if (axis == nullptr || !PARI::isParameterValueSet(tension)) {
        return;
    }
    myHost.setElementParameter(makeTension(tension, axis->getEmphasis() * axis->getOffset()), true, true, true,
                               PARI::kLayerDefault);
}

PARI::CParameterRef CSwcCoordDistributor::CSwcThreadTensionTransparentStrategy::makeTension(
    const PARI::CParameterRef& old, float value)
{
    // The old parameter's own limits are kept, so a clamping store keeps the
    // written tension instead of pinning it at a limit.
    return PARI::CParameterRef(
        new PARI::CParameter(Param::SEW_THREAD_TENSION, new PARI::CVariant(value), old->getMin(), old->getMax()));
}

}  // namespace SWC
