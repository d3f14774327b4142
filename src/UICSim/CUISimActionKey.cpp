#include "UICSim/CUISimActionKey.h"

namespace UICSim {

void CUISimActionKey::run(UIF::CUIFWidget* /*widget*/, std::uint16_t /*x*/, std::uint16_t /*y*/)
{
    if (drivesKeySense(m_keyCode)) {
        sendMsgPFEChangeItemValue("SCKeySenseActive", m_pressedState ? 1.0 : 0.0);
    }
    sendMsgUICSimKeyStateChanged(m_keyCode, m_pressedState);
}

}  // namespace UICSim
