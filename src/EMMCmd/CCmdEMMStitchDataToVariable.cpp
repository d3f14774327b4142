#include "EMMCmd/CCmdEMMStitchDataToVariable.h"

#include "EMMCmd/ScriptCmdSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMStitchDataToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionY", m_positionY));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StitchLength", m_stitchLength));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StitchIndex", m_stitchIndex));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StopReason", m_stopReason));
}

void CCmdEMMStitchDataToVariable::doExecute()
{
    EBYI::IEbyDesign* design = findDesign();
    const EBYI::IEbyDesign::IDriveSpeedItem* item = design != nullptr ? design->getFirstBufferItem() : nullptr;
    if (item == nullptr) {
        notifyFailed();
        return;
    }
    writeVariable(*this, m_positionX, item->getPositionX());
    writeVariable(*this, m_positionY, item->getPositionY());
    writeVariable(*this, m_stitchLength, item->getStitchLength());
    writeVariable(*this, m_stitchIndex, item->getStitchIndex());
    writeVariable(*this, m_stopReason, item->getKind());
    notifySuccessful();
}

}  // namespace EMMCmd
