#include "UUII/IUUIWinMsgAdapter.h"

#include "kit/PegPresentationManager.h"

namespace UUII {

IUUIWinMsgAdapter::~IUUIWinMsgAdapter() = default;

void IUUIWinMsgAdapter::prepareTerminate(SYMI::CTokenRef token)
{
    token.reset();
}

void IUUIWinMsgAdapter::idle()
{
    if (PegPresentationManager* presentation = PegThing::presentation()) {
        presentation->redraw();
    }
}

}  // namespace UUII
