#include "UUII/IUUIWinMsgAdapter.h"

#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegPresentationManager.h"

namespace UUII {

IUUIWinMsgAdapter::~IUUIWinMsgAdapter() = default;

void IUUIWinMsgAdapter::prepareTerminate(SYMI::CTokenRef token)
{
    token.reset();
}

void IUUIWinMsgAdapter::idle()
{
    // The widgets' model changes of this loop turn, drawn together.
    UIF::CUIFWidget::redrawDirtyRegion();
    if (PegPresentationManager* presentation = PegThing::presentation()) {
        presentation->redraw();
    }
}

bool IUUIWinMsgAdapter::hasPendingRedraw() const
{
    const L32Screen* const shown = PegThing::screen();
    return UIF::CUIFWidget::hasDirtyRect() || (shown != nullptr && shown->getInvalidCount() > 0);
}

}  // namespace UUII
