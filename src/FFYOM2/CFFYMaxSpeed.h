// Limits the main-shaft speed in the window "FFY_SpeedLimit" while the coming stitches are long.
#pragma once

#include "FFYI/CMsgFFYSetMaxTraversingRangeMm.h"
#include "UMSI/CMsgUMSPositionSetMaxSpeed.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <cstdint>

namespace FFYOM2 {

// Made on the handler's thread. Beyond `MaxSpeedStitchLength` mm the limit
// falls from `MaxSpeed` by `MaxSpeedSlope` per mm; a range within the
// threshold lifts a limit in force with a minimum window time of 0.
class CFFYMaxSpeed : public UMSI::CMsgUMSPositionSetMaxSpeed::CMsgUMSPositionSetMaxSpeedSender,
                     public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver,
                     public FFYI::CMsgFFYSetMaxTraversingRangeMm::CMsgFFYSetMaxTraversingRangeMmReceiver {
public:
    static constexpr const char* kWindowName = "FFY_SpeedLimit";
    static constexpr std::uint32_t kNoLimit = 2147483647U;

    CFFYMaxSpeed();

    void applyStitchLengthRange(double lowerBound, double upperBound);

    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& /*message*/) override {}
    void onMsgFFYSetMaxTraversingRangeMm(const FFYI::CMsgFFYSetMaxTraversingRangeMm& message) override;

    std::uint32_t getLimit() const { return m_limit; }
    // Configuration values, read with the handler's configuration.
    double m_maxSpeed{0.0};
    double m_maxSpeedStitchLength{0.0};
    double m_maxSpeedSlope{0.0};
    // Set when the configuration was read; nothing is limited before.
    bool m_configured{false};

private:
    std::uint32_t m_limit{kNoLimit};
};

}  // namespace FFYOM2
