#include "UUII/IUUIWinMsgAdapter.h"

#include "UIF/CUIFWidget.h"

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

}  // namespace UUII
