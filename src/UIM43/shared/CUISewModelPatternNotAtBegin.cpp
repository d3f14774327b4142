/*
 * Decides whether the sewing position lies past the start, from the three indices of the element
 * pointer and from what kind of pattern is selected. The safety state comes in by message and is
 * stored; the parameters are read afresh on each request. Both message handlers notify the
 * observers, who then ask isVisible again.
 */
#include "UIM43/shared/CUISewModelPatternNotAtBegin.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"

#include <algorithm>

namespace UIM43 {

namespace {

CUISewModelPatternNotAtBegin* s_instance = nullptr;

bool holdsValue(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

}  // namespace

CUISewModelPatternNotAtBegin* CUISewModelPatternNotAtBegin::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new CUISewModelPatternNotAtBegin();
        s_instance->retain();
    }
    return s_instance;
}

void CUISewModelPatternNotAtBegin::destroyInstance()
{
    CUISewModelPatternNotAtBegin* const instance = s_instance;
    s_instance = nullptr;
    if (instance != nullptr) {
        instance->release();
    }
}

CUISewModelPatternNotAtBegin::CUISewModelPatternNotAtBegin()
{
    setListening(kElementPointerIndexId, true);
}

CUISewModelPatternNotAtBegin::~CUISewModelPatternNotAtBegin()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

bool CUISewModelPatternNotAtBegin::isVisible()
{
    // Comes first, so an active safety request hides the control whatever the position is.
    if (m_safetyActive) {
        return false;
    }
    const PARI::CParameterRef pointer = PARI::getParameter(kElementPointerIndexId);
    const PARI::CParameterRef combination = PARI::getParameter(kModeIsCombinationId);
    if (!holdsValue(pointer) || !holdsValue(combination)) {
        // With the position or the mode unknown, the control is shown rather than hidden.
        return true;
    }
    std::int32_t pattern = 0;
    std::int32_t segment = 0;
    std::int32_t action = 0;
    const PARI::CVariant* const position = pointer->getValue();
    // A value that is no vector, or has fewer than three entries, leaves the indices at zero and
    // so counts as the beginning.
    if (position->isLongVector() && position->getLongVector().size() >= 3) {
        const PARI::CVariant::LongVector& indices = position->getLongVector();
        // Negative indices count as zero: {-1, 0, 0} is the beginning.
        pattern = std::max(indices[0], 0);
        segment = std::max(indices[1], 0);
        action = std::max(indices[2], 0);
    }
    const bool combined = combination->getValue()->isScalar() && combination->getValue()->getBool();
    // The pattern index counts only in a combination: {2, 0, 0} is away from the beginning here,
    // but not for a single pattern.
    if (combined) {
        return pattern > 0 || segment > 0 || action > 0;
    }
    const PARI::CParameterRef scaleX = PARI::getParameter(kScaleXId);
    if (holdsValue(scaleX) && scaleX->getValue()->isScalar() && scaleX->getValue()->getFloat() != 0.0f) {
        return segment > 0 || action > 0;
    }
    float actionLimit = kNoActionLimit;
    const PARI::CParameterRef actionIndex = PARI::getParameter(kElementActionIndexId);
    if (holdsValue(actionIndex) && actionIndex->getMax() != nullptr && actionIndex->getMax()->isNumeric()) {
        actionLimit = actionIndex->getMax()->getFloat();
    }
    // With a limit of 2 or less, the action index alone does not count within segment 0: {0, 0, 1}
    // is hidden at limit 2 and shown at limit 3.
    if (actionLimit > 2.0f || segment != 0) {
        return segment > 0 || action > 0;
    }
    return false;
}

void CUISewModelPatternNotAtBegin::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    notifyObservers();
}

void CUISewModelPatternNotAtBegin::onMsgUSSSet(const USSI::CMsgUSSSet& message)
{
    m_safetyActive = message.getActivate();
    notifyObservers();
}

}  // namespace UIM43
