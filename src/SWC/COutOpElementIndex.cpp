/*
 * Publishes the position within the combination as it moves, and derives a title, a repetition
 * count and a usable range from it. A value event runs these in order: title, count, index,
 * publication, then the sibling choice and, at standstill, the stitch and snapshot. Scope events
 * only reset the element pointer index and pass the event on. The indices last seen live in
 * variables of this file, shared by all instances, while the repetition count belongs to the
 * instance.
 */
#include "SWC/COutOpElementIndex.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <string>

namespace SWC {

namespace {

// Remembered across events so that a title is queued only when its index really changes;
// `resetLastIndices` puts them back to 0.
std::int32_t g_lastCombinationIndex = 0;
std::int32_t g_lastPatternIndex = 0;
std::int32_t g_lastSegmentIndex = 0;
// The segment index seen when the action index last returned to 0.
std::int32_t g_lastSegmentAtActionStart = 0;

std::int32_t valueOf(const PARI::CParameterRef& parameter)
{
    return parameter->getValue()->getLong();
}

PARI::CParameterRef makeRange(std::int32_t paramId, std::int32_t value, std::int32_t min, std::int32_t max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(paramId), new PARI::CVariant(value),
                                                    new PARI::CVariant(min), new PARI::CVariant(max)));
}

}  // namespace

COutOpElementIndex::COutOpElementIndex(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpElementIndex::resetLastIndices()
{
    g_lastCombinationIndex = 0;
    g_lastPatternIndex = 0;
    g_lastSegmentIndex = 0;
    g_lastSegmentAtActionStart = 0;
}

void COutOpElementIndex::onSOChangeScope(std::int32_t paramId)
{
    m_controller->publishElementPointerIndex(0);
    publishControlLink(paramId);
}

void COutOpElementIndex::onSOEnterScope(std::int32_t paramId)
{
    m_controller->publishElementPointerIndex(0);
    enterControlLinkScope(paramId);
}

void COutOpElementIndex::onSOExitScope(std::int32_t paramId)
{
    m_controller->publishElementPointerIndex(0);
    exitControlLinkScope(paramId);
}

void COutOpElementIndex::onSOChangeValue(std::int32_t paramId)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    // The helpers below use the processor without testing it again, so this return must stay ahead
    // of them.
    if (usp == nullptr) {
        return;
    }
    const PARI::CParameterRef index = usp->getStateOutputParameter(paramId, -1, -1, -1);
    publishTitle(paramId, index);
    if (PARI::isParameterValueSet(index)) {
        if (index->getId() != paramId) {
            ::assertionFailed("COutOpElementIndex", 82);
        }
        countRepetitions(paramId, valueOf(index));
        buildIndex(paramId, index);
    }
    publishCurrent();
    // Only after the segment index is published may the sibling choice rewind to another segment.
    if (paramId == Param::SEW_ELEMENT_SEGMENT_INDEX && isSiblingSelectionActive()) {
        selectSibling();
    }
    // While the machine runs, the stitch and snapshot are not refreshed from here.
    if (!m_controller->isMachineRunning()) {
        updateStitchAndSnapshot(CSWCHelper::getCurrentPatternIndex(), -1, 0, false);
    }
}

void COutOpElementIndex::publishTitle(std::int32_t paramId, const PARI::CParameterRef& index)
{
    std::int32_t* last = nullptr;
    std::int32_t titleId = 0;
    switch (paramId) {
    case Param::SEW_ELEMENT_COMBINATION_INDEX:
        last = &g_lastCombinationIndex;
        titleId = Param::SEW_ELEMENT_COMB_TITLE;
        break;
    case Param::SEW_ELEMENT_PATTERN_INDEX:
        last = &g_lastPatternIndex;
        titleId = Param::SEW_ELEMENT_PATT_TITLE;
        break;
    case Param::SEW_ELEMENT_SEGMENT_INDEX:
        last = &g_lastSegmentIndex;
        titleId = Param::SEW_ELEMENT_SEGM_TITLE;
        break;
    default:
        return;
    }
    // An index without value, one that is no scalar and one already seen all end here, before the
    // remembered index is touched.
    if (!PARI::isParameterValueSet(index) || !index->getValue()->isScalar() || valueOf(index) == *last) {
        return;
    }
    *last = valueOf(index);
    // This text is what gets published if the name query leaves the string unchanged.
    std::string name = "unknown";
    if (paramId == Param::SEW_ELEMENT_COMBINATION_INDEX) {
        m_controller->getCombinationName(name);
    } else if (paramId == Param::SEW_ELEMENT_PATTERN_INDEX) {
        m_controller->getActualPatternName(name);
    } else {
        m_controller->getActualSegmentName(name);
    }
    m_controller->queueParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(titleId), new PARI::CVariant(name))));
}

void COutOpElementIndex::countRepetitions(std::int32_t paramId, std::int32_t value)
{
    // A new segment starts the count at 0 and each arrival at action 0 adds one. After a segment
    // event, the actions 0, 1, 2, 0 give 1, 1, 1, 2. Other ids just queue the count again.
    if (paramId == Param::SEW_ELEMENT_SEGMENT_INDEX) {
        m_repetitionCount = 0;
    } else if (paramId == Param::SEW_ELEMENT_ACTION_INDEX && value == 0) {
        ++m_repetitionCount;
    }
    m_controller->queueParameterChanged(
        makeRange(Param::SEW_SEGMENT_CURRENT_REPETITION, m_repetitionCount, 0, kMaxRepetitions));
}

void COutOpElementIndex::buildIndex(std::int32_t paramId, const PARI::CParameterRef& index)
{
    std::int32_t value = valueOf(index);
    const PARI::CVariant* min = index->getMin();
    const PARI::CVariant* max = index->getMax();
    // A missing or non-scalar limit is replaced, by 0 below and by `kDefaultMaxIndex` above.
    std::int32_t low = min != nullptr && min->isScalar() ? min->getLong() : 0;
    const std::int32_t high = max != nullptr && max->isScalar() ? max->getLong() : kDefaultMaxIndex;
    // A negative index keeps its negative lower limit; otherwise the range starts at 0 or higher.
    if (value >= 0) {
        if (low < 0) {
            low = 0;
        }
        if (paramId == Param::SEW_ELEMENT_ACTION_INDEX && value == 0) {
            USPI::IUniversalSewingProcessor* usp = processor();
            const PARI::CParameterRef segment =
                usp->getStateOutputParameter(Param::SEW_ELEMENT_SEGMENT_INDEX, -1, -1, -1);
            if (PARI::isParameterValueSet(segment)) {
                const std::int32_t seen = valueOf(segment);
                // Action 0 seen again in the same segment is published as the last action. With a
                // maximum of 7, the first 0 in segment 3 stays 0, and the next 0 still in segment
                // 3 becomes 7. A different segment shows 0 again.
                if (seen == g_lastSegmentAtActionStart) {
                    value = high;
                }
                g_lastSegmentAtActionStart = seen;
            }
        }
    }
    std::int32_t rangeLow = low;
    std::int32_t rangeHigh = high;
    if (paramId == Param::SEW_ELEMENT_SEGMENT_INDEX && isSiblingSelectionActive()) {
        const PARI::CParameterRef sibling =
            processor()->getControlLinkParameter(Param::SEW_PATTERN_SIBLING_INDEX, -1, -1, -1);
        const PARI::CVariant* siblingMax = sibling->getMax();
        std::int32_t patterns = 0;
        std::int32_t segments = 0;
        std::int32_t actions = 0;
        CSWCHelper::getElementCounts(patterns, segments, actions);
        // When the siblings account for all segments, there is nothing to choose by segment, so
        // the range shrinks to 0..0 while the value stays. A sibling maximum of 3 means four
        // siblings and matches four segments.
        if (siblingMax != nullptr && siblingMax->isScalar() && siblingMax->getLong() + 1 == segments) {
            rangeLow = 0;
            rangeHigh = 0;
        }
    }
    setCurrent(makeRange(paramId, value, rangeLow, rangeHigh));
}

// Holds while a sibling index is set and no X zoom value is; it is also the precondition for
// reading the sibling's value in `selectSibling`.
bool COutOpElementIndex::isSiblingSelectionActive()
{
    USPI::IUniversalSewingProcessor* usp = processor();
    return usp != nullptr &&
           PARI::isParameterValueSet(usp->getControlLinkParameter(Param::SEW_PATTERN_SIBLING_INDEX, -1, -1, -1)) &&
           !PARI::isParameterValueSet(usp->getControlLinkParameter(Param::SEW_ZOOM_X, -1, -1, -1));
}

void COutOpElementIndex::selectSibling()
{
    const PARI::CParameterRef sibling =
        processor()->getControlLinkParameter(Param::SEW_PATTERN_SIBLING_INDEX, -1, -1, -1);
    std::int32_t wanted = valueOf(sibling);
    // A vertically mirrored pattern counts its siblings from the other end: with a maximum of 3,
    // sibling 1 becomes segment 2.
    if (isPatternMirroredVertically()) {
        const PARI::CVariant* max = sibling->getMax();
        wanted = (max != nullptr && max->isScalar() ? max->getLong() : 0) - wanted;
    }
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    CSWCHelper::getCurrentPosition(pattern, segment, action);
    // Rewinding only when the segment differs keeps a position that is already right from being
    // started over.
    if (segment != wanted) {
        m_controller->rewind(pattern, wanted, -1);
    }
}

}  // namespace SWC
