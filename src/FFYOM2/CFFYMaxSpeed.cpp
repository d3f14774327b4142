/*
 * Turns the longest coming stitch into a speed limit for a named shaft window and sends it only
 * when it changes. The traversing-range message brings the bounds, and m_limit remembers what was
 * last sent.
 */
#include "FFYOM2/CFFYMaxSpeed.h"

#include <algorithm>
#include <cmath>

namespace FFYOM2 {

CFFYMaxSpeed::CFFYMaxSpeed()
{
    registerWindow(kWindowName, 0);
}

void CFFYMaxSpeed::applyStitchLengthRange(double lowerBound, double upperBound)
{
    // Feeding backwards counts by its length, so bounds of -5 and 2 give 5.
    const double longest = std::max(std::fabs(lowerBound), std::fabs(upperBound));
    if (!m_configured || !std::isfinite(longest)) {
        return;
    }
    if (longest > m_maxSpeedStitchLength) {
        // With a threshold of 3 mm, a slope of 100 and a top speed of 1000, a stitch of 5 mm gives
        // 800.
        const double speed = (m_maxSpeedStitchLength - longest) * m_maxSpeedSlope + m_maxSpeed;
        // A range from outside may ask for any speed: kept within what the
        // limit can be.
        const auto limit = static_cast<std::uint32_t>(std::clamp(speed, 0.0, static_cast<double>(kNoLimit)));
        if (limit != m_limit) {
            m_limit = limit;
            sendMsgUMSPositionSetMaxSpeed(limit, kWindowName, false);
        }
    } else if (m_limit != kNoLimit) {
        m_limit = kNoLimit;
        sendMsgUMSPositionSetMinWindowTime(0, kWindowName, false);
    }
}

void CFFYMaxSpeed::onMsgFFYSetMaxTraversingRangeMm(const FFYI::CMsgFFYSetMaxTraversingRangeMm& message)
{
    applyStitchLengthRange(message.getMaxTraversingRangeMmLowerBound(), message.getMaxTraversingRangeMmUpperBound());
}

}  // namespace FFYOM2
