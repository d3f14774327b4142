// Which of the three sewing and embroidery run modes the machine is in (0 Sewing, 1 Embroidery, 2 StitchRegulator), following the mode announcements.
#pragma once

#include "UICUtil/CThingReference.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICUtil {

// Keeps the last announced run mode among 0, 1 and 6; another run mode
// leaves it as it is. It tells nobody: widgets bound to it show the new
// value when they next draw. Made on the window thread, where it listens.
class CUIModelCurrentRunMode : public UIF::CUIFValueModel,
                               public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver,
                               public UICI::IUIThing {
public:
    static constexpr std::int32_t kRunModeSewing = 0;
    static constexpr std::int32_t kRunModeEmbroidery = 1;
    static constexpr std::int32_t kRunModeStitchRegulator = 6;

    CUIModelCurrentRunMode() = default;

    // 0 for Sewing, 1 for Embroidery, 2 for StitchRegulator.
    float value() override;
    std::int32_t runMode() const { return m_runMode; }

    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override;

    bool isReady() override;
    void terminate() override;

private:
    std::int32_t m_runMode{kRunModeSewing};
    CThingReference m_reference;
};

}  // namespace UICUtil
