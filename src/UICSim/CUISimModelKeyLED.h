// One LED beside the machine's keys as the simulator panel shows it: selected while the LED is on.
#pragma once

#include "KICI/CMsgKICActivateLED.h"

#include "UIF/CUIFPresentationModel.h"

#include <cstdint>

namespace UICSim {

// Follows the LED messages of its own id (others are ignored); starts off.
// Always enabled and visible.
class CUISimModelKeyLED : public UIF::CUIFPresentationModel,
                          public KICI::CMsgKICActivateLED::CMsgKICActivateLEDReceiver {
public:
    explicit CUISimModelKeyLED(std::int32_t ledId) : m_ledId(ledId) {}

    bool isSelected() override { return m_on; }
    bool isEnabled() override { return true; }
    bool isVisible() override { return true; }
    void onMsgKICActivateLED(const KICI::CMsgKICActivateLED& message) override;

    std::int32_t ledId() const { return m_ledId; }

private:
    std::int32_t m_ledId{0};
    bool m_on{false};
};

}  // namespace UICSim
