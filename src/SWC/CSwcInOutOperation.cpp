#include "SWC/CSwcInOutOperation.h"

#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CParameter.h"
#include "TCSI/Assert.h"

namespace SWC {

CSwcInOutOperation::CSwcInOutOperation(ISewingController* controller) : m_controller(controller)
{
    if (m_controller == nullptr) {
        ::assertionFailed("CSwcInOutOperation", 38);
    }
}

USPI::IUniversalSewingProcessor* CSwcInOutOperation::processor() const
{
    return m_controller != nullptr ? m_controller->getItsIUniversalSewingProcessor() : nullptr;
}

bool CSwcInOutOperation::isPatternMirroredVertically()
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return false;
    }
    const PARI::CParameterRef mirror = usp->getControlLinkParameter(Param::SEW_PATTERN_MIRROR_VERTICAL, -1, -1, -1);
    return PARI::isParameterValueSet(mirror) && mirror->getValue()->getBool();
}

void CSwcInOutOperation::refreshSnapshot(std::int32_t patternIndex)
{
    if (patternIndex < 0) {
        m_controller->activationSucceeded();
    } else {
        m_controller->selectElement(patternIndex);
    }
}

void CSwcInOutOperation::updateStitchAndSnapshot(std::int32_t patternIndex, std::int32_t paramId,
                                                 std::int32_t /*ignored*/, bool immediately)
{
    m_controller->updateCurrentStitch(paramId, immediately);
    refreshSnapshot(patternIndex);
}

}  // namespace SWC
