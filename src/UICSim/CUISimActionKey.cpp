#include "UICSim/CUISimActionKey.h"

#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"

namespace UICSim {

namespace {

TCSI::COutsideDoor& keyDoor()
{
    static TCSI::COutsideDoor door(TCSI::Channel::UICSim, "Simulator key");
    return door;
}

}  // namespace

void CUISimActionKey::run(UIF::CUIFWidget* /*widget*/, std::uint16_t /*x*/, std::uint16_t /*y*/)
{
    // A press is window input like any other and leaves the pool's reserve
    // alone; the release of a key whose press went through may use the
    // reserve, so that no key stays held in the machine for want of a block.
    const MMU::CUntypedMemPool& pool = UICI::CMsgUICSimKeyStateChanged::getClassPool();
    if (m_pressedState) {
        if (!keyDoor().admit(pool)) {
            return;
        }
    } else if (pool.getFreeCount() == 0) {
        keyDoor().refuse("no message block left for the release");
        return;
    }
    if (drivesKeySense(m_keyCode)) {
        sendMsgPFEChangeItemValue("SCKeySenseActive", m_pressedState ? 1.0 : 0.0);
    }
    sendMsgUICSimKeyStateChanged(m_keyCode, m_pressedState);
}

}  // namespace UICSim
