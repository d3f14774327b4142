/*
 * Checks a requested pattern index against the published range, then restarts sewing there and
 * brings thread tension and stitch manager up to date. A request without a value is dropped
 * silently, while a bad index is reported through the door.
 */
#include "SWC/CInOpSelectPattern.h"

#include "SWC/CStitchManager.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"

namespace SWC {

namespace {

TCSI::COutsideDoor& selectionDoor()
{
    // Built on the first call and shared by all instances of the class.
    static TCSI::COutsideDoor door(TCSI::Channel::SWC, "Pattern selection");
    return door;
}

}  // namespace

CInOpSelectPattern::CInOpSelectPattern(ISewingController* controller)
    : CInOperation(controller), m_starter(controller != nullptr ? controller->getCombinationStarter() : nullptr)
{
}

bool CInOpSelectPattern::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    if (!parameter->getValue()->isScalar()) {
        selectionDoor().refuse("SEW_ELEMENT_PATTERN_INDEX needs a number");
        return false;
    }
    const std::int32_t pattern = parameter->getValue()->getLong();
    // The processor publishes the current pattern index with the last
    // pattern of the combination as its maximum.
    if (!isPublishedIndex(selectionDoor(), Param::SEW_ELEMENT_PATTERN_INDEX, "pattern", "no combination is loaded",
                          pattern)) {
        return false;
    }
    // This call and the one with 0 after the restart form a pair. The refusals come before it, so
    // that no early return leaves the pair half done.
    m_controller->selectPatternForAxes(1);
    if (m_starter != nullptr) {
        m_starter->restartAt(pattern, -1, -1, 0);
    }
    m_controller->selectPatternForAxes(0);
    // Follows the restart, so the tension is not updated while the old pattern is still selected.
    m_controller->updateThreadTension();
    if (CStitchManager* stitchManager = m_controller->getStitchManager(); stitchManager != nullptr) {
        stitchManager->enterEditing();
        stitchManager->validateSelection();
    }
    return true;
}

}  // namespace SWC
