/*
 * Builds its steps on the first readiness poll and gives each to both the thing container, which
 * polls and ends it, and the action list.
 */
#include "UICUtil/CUIActionParamRevertAndSave.h"

#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIActionParamClearSettings.h"

#include "UICI/CUIThingContainer.h"

namespace UICUtil {

bool CUIActionParamRevertAndSave::isReady()
{
    // The held reference doubles as the built flag, so later polls do not append the steps again.
    if (!m_reference.isHeld()) {
        m_reference.take(*this);
        const auto append = [this](auto* step) {
            container().add(step);
            add(step);
        };
        append(new CUIActionParamClearSettings(PARI::kLayerTemp));
        append(new CUIActionParamClearSettings(PARI::kLayerUser));
        append(new CUIActionParamApplyAndSave());
    }
    return container().isReady();
}

void CUIActionParamRevertAndSave::terminate()
{
    container().terminate();
    // Comes last, as it may delete this object and its container.
    m_reference.give(*this);
}

void CUIActionParamRevertAndSave::destroySelf()
{
    // Its list holds the three steps until it goes.
    IUIFReferenceCounted::destroySelf();
}

}  // namespace UICUtil
