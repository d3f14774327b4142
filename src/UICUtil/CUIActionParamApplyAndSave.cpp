#include "UICUtil/CUIActionParamApplyAndSave.h"

#include "UICI/CUIThingContainer.h"

namespace UICUtil {

void CUIActionParamApplyAndSave::run(float /*context*/)
{
    sendMsgPARSaveParameterSettings();
}

bool CUIActionParamApplyAndSave::isReady()
{
    holdSelf();
    return container().isReady();
}

void CUIActionParamApplyAndSave::terminate()
{
    container().terminate();
    m_reference.give(*this);
}

void CUIActionParamApplyAndSave::destroySelf()
{
    // Unlike a plain action list, which its owner deletes, this one is
    // owned by its references.
    IUIFReferenceCounted::destroySelf();
}

}  // namespace UICUtil
