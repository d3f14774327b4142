#include "SWC/CInOpSelectPattern.h"

#include "SWC/CStitchManager.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"

#include <string>

namespace SWC {

namespace {

TCSI::COutsideDoor& selectionDoor()
{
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
    if (!isPatternOfCombination(pattern)) {
        return false;
    }
    m_controller->selectPatternForAxes(1);
    if (m_starter != nullptr) {
        m_starter->restartAt(pattern, -1, -1, 0);
    }
    m_controller->selectPatternForAxes(0);
    m_controller->updateThreadTension();
    if (CStitchManager* stitchManager = m_controller->getStitchManager(); stitchManager != nullptr) {
        stitchManager->enterEditing();
        stitchManager->validateSelection();
    }
    return true;
}

bool CInOpSelectPattern::isPatternOfCombination(std::int32_t pattern)
{
    // The processor publishes the current pattern index with the last
    // pattern of the combination as its maximum.
    const PARI::CParameterRef current = readStateOutput(Param::SEW_ELEMENT_PATTERN_INDEX);
    const PARI::CVariant* min = current.isNull() ? nullptr : current->getMin();
    const PARI::CVariant* max = current.isNull() ? nullptr : current->getMax();
    if (max == nullptr || !max->isScalar()) {
        selectionDoor().refuse("pattern " + std::to_string(pattern) + ": no combination is loaded");
        return false;
    }
    const std::int32_t low = min != nullptr && min->isScalar() ? min->getLong() : 0;
    const std::int32_t high = max->getLong();
    if (pattern < low || pattern > high) {
        selectionDoor().refuse("pattern " + std::to_string(pattern) + " is not in " + std::to_string(low) + ".." +
                               std::to_string(high));
        return false;
    }
    return true;
}

}  // namespace SWC
