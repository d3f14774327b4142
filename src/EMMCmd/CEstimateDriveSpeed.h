// Measures the main shaft's actual speed from the revolution period of a main-drive position window.
#pragma once

#include "MACI/CMsgMACSystemModeChanged.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <cstdint>

namespace EMMCmd {

// Listens to its window only while the machine is in one of the embroidery
// modes (run mode 1, or run mode 2 with sub-mode 152 or 153); elsewhere it
// receives nothing and measures 0. Lives on the embroidery thread.
class CEstimateDriveSpeed : public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver,
                            public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver {
public:
    static constexpr const char* kWindowName = "EMM_TriggeredMoveControl";

    CEstimateDriveSpeed();
    ~CEstimateDriveSpeed() override;

    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override;
    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;

    // 180000000 / (3 × period in µs) rpm while registered (0 for a period
    // below 1); otherwise an Error line and 0.
    std::int32_t getMeasuredSpeed() const;

    bool isWindowRegistered() const { return m_registered; }
    std::int32_t getRevolutionPeriodUs() const { return m_periodUs; }
    std::int32_t getInWindowTimeUs() const { return m_inWindowUs; }

    // Whether a run mode and sub-mode are one of the embroidery modes.
    static bool isEmbroideryMode(std::int32_t runMode, std::int32_t subMode);

private:
    using CWindowReceiver = UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver;

    bool m_registered{false};
    std::uint64_t m_entryStamp{0};
    std::int32_t m_periodUs{1};
    std::int32_t m_inWindowUs{1};
};

}  // namespace EMMCmd
