/*
 * Publishes the combination's scale with limits narrowed to what the patterns share, and refreshes
 * the stitch and snapshot after each change. Entering the scope runs the same path as a change and
 * then offers the make-same requests; leaving it withdraws them by queueing the same ids without a
 * value.
 */
#include "SWC/COutOpCombinationScaleXY.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

namespace SWC {

namespace {

PARI::CParameterRef makeSameRequest(std::int32_t paramId, bool withValue)
{
    return PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(paramId), withValue ? new PARI::CVariant(false) : nullptr));
}

}  // namespace

void COutOpCombinationScaleXY::onCLChange(std::int32_t paramId)
{
    const PARI::CParameterRef link = readControlLink(paramId);
    // Value and both limits are read below without further tests, so a link lacking one of them is
    // not published.
    if (CSWCHelper::hasValueAndLimits(link)) {
        float min = link->getMin()->getFloat();
        float max = link->getMax()->getFloat();
        float value = link->getValue()->getFloat();
        const std::int32_t scaleId =
            paramId == Param::SEW_COMBINATION_SCALE_X ? Param::SEW_SCALE_X : Param::SEW_SCALE_Y;
        // The combined range is asked for under the per-pattern scale id of the same axis. If a
        // value comes back, it replaces the link's own numbers: a link of 0.5..2.0 with a common
        // range of 0.8..1.5 is published as 0.8..1.5.
        PARI::CParameterRef common(new PARI::CParameter(static_cast<std::uint16_t>(scaleId), new PARI::CVariant(0.0F),
                                                        new PARI::CVariant(0.0F), new PARI::CVariant(0.0F)));
        CSWCHelper::combineScaleRange(common);
        if (PARI::isParameterValueSet(common)) {
            min = common->getMin()->getFloat();
            max = common->getMax()->getFloat();
            value = common->getValue()->getFloat();
        }
        // The changes are made on a clone, so the parameter read from the processor keeps its own
        // limits and default.
        PARI::CParameterRef published(link->clone());
        published->clearTemp();
        CSWCHelper::setMinLimit(*published, min);
        CSWCHelper::setMaxLimit(*published, max);
        // The combined value goes into the default; the clone's value is not overwritten with it.
        published->setDefault(new PARI::CVariant(value));
        setCurrent(published);
        publishCurrent();
    }
    updateStitchAndSnapshot(-1, -1, 0, false);
}

void COutOpCombinationScaleXY::onCLEnterScope(std::int32_t paramId)
{
    onCLChange(paramId);
    m_controller->queueParameterChanged(makeSameRequest(Param::SEW_MAKE_SAME_LENGTH, true));
    m_controller->queueParameterChanged(makeSameRequest(Param::SEW_MAKE_SAME_WIDTH, true));
}

void COutOpCombinationScaleXY::onCLExitScope(std::int32_t paramId)
{
    exitControlLinkScope(paramId);
    m_controller->queueParameterChanged(makeSameRequest(Param::SEW_MAKE_SAME_LENGTH, false));
    m_controller->queueParameterChanged(makeSameRequest(Param::SEW_MAKE_SAME_WIDTH, false));
}

}  // namespace SWC
