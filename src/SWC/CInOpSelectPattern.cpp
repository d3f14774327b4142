#include "SWC/CInOpSelectPattern.h"

#include "SWC/CStitchManager.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"

namespace SWC {

CInOpSelectPattern::CInOpSelectPattern(ISewingController* controller)
    : CInOperation(controller), m_starter(controller != nullptr ? controller->getCombinationStarter() : nullptr)
{
}

bool CInOpSelectPattern::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isScalar()) {
        return false;
    }
    const std::int32_t pattern = parameter->getValue()->getLong();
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

}  // namespace SWC
