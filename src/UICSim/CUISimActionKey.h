// A key of the simulator panel: on press or release it reports the key's state to the key input, as the machine's key would.
#pragma once

#include "PFEI/CMsgPFEChangeItemValue.h"
#include "UICI/CMsgUICSimKeyStateChanged.h"

#include "UIF/IUIFActionCB.h"

#include <cstdint>

namespace UICSim {

// A key widget holds two: one pressing (its press action), one releasing
// (its release action). Keys 0 to 10 other than 8 also drive the sense line
// "SCKeySenseActive" of the emulator (1 while held), before the key message.
class CUISimActionKey : public UIF::IUIFActionPosCB,
                        public PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender,
                        public UICI::CMsgUICSimKeyStateChanged::CMsgUICSimKeyStateChangedSender {
public:
    CUISimActionKey(std::uint16_t keyCode, bool pressedState) : m_keyCode(keyCode), m_pressedState(pressedState) {}

    // The position is not used.
    void run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y) override;

    // Whether a key drives "SCKeySenseActive".
    static bool drivesKeySense(std::uint16_t keyCode) { return keyCode <= 10 && keyCode != 8; }

private:
    std::uint16_t m_keyCode{0};
    bool m_pressedState{false};
};

}  // namespace UICSim
