#include "UICSim/CUISimModelKeyLED.h"

namespace UICSim {

void CUISimModelKeyLED::onMsgKICActivateLED(const KICI::CMsgKICActivateLED& message)
{
    if (message.getLEDID() != m_ledId) {
        return;
    }
    // Every message of its LED notifies, also one that repeats the state:
    // the widget redraws from the state it reads back.
    m_on = message.getActivate();
    notifyObservers();
}

}  // namespace UICSim
