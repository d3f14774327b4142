#include "SWC/COutOpOffsetX.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"

#include "TCSI/Assert.h"

namespace SWC {

COutOpOffsetX::COutOpOffsetX(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpOffsetX::applyOffset(std::int32_t paramId)
{
    const PARI::CParameterRef offset = readControlLink(paramId);
    if (offset.isNull()) {
        return;
    }
    if (offset->getId() != paramId) {
        ::assertionFailed("COutOpOffsetX", 90);
    }
    m_controller->changeThreadTension(offset);
    setCurrent(offset);
    updateStitchAndSnapshot(CSWCHelper::getCurrentPatternIndex(), paramId, 0, false);
    publishCurrent();
}

void COutOpOffsetX::onCLChangeRange(std::int32_t paramId)
{
    applyOffset(paramId);
    COutOperation::onCLChangeRange(paramId);
}

void COutOpOffsetX::onCLChangeScope(std::int32_t paramId)
{
    applyOffset(paramId);
    COutOperation::onCLChangeScope(paramId);
}

void COutOpOffsetX::onCLChangeValue(std::int32_t paramId)
{
    applyOffset(paramId);
    COutOperation::onCLChangeValue(paramId);
}

void COutOpOffsetX::onCLEnterScope(std::int32_t paramId)
{
    applyOffset(paramId);
    COutOperation::onCLEnterScope(paramId);
}

void COutOpOffsetX::onCLExitScope(std::int32_t paramId)
{
    applyOffset(paramId);
    COutOperation::onCLExitScope(paramId);
}

}  // namespace SWC
