/*
 * Limits how much the drive speed may change from one queued stitch to the next. Speeding up and
 * braking share one formula, with their own configured limits. The braking pass runs from the back
 * of the queue to the front, because a stitch can only be as fast as the one behind it allows,
 * while peak clipping looks at one item and its close neighbours.
 */
#include "EMMCmd/CDriveSpeedUtility.h"

#include "EMMCmd/CDesignParameters.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>
#include <cmath>

namespace EMMCmd {

namespace {

// √(v² + 2a), truncated; in 64 bits and doubles so no configured value overflows.
std::int32_t reachable(std::int32_t speed, std::int32_t acceleration, std::int32_t perRotation)
{
    // With the default limits, a speed of 0 has a root of 244 but is capped at 0 + 150 = 150; from
    // 300 the root, 387, lies below the cap of 450 and decides. A square that is not positive
    // counts as a root of 0.
    const double v = speed;
    const double square = v * v + 2.0 * static_cast<double>(acceleration);
    const std::int64_t root = square > 0.0 ? static_cast<std::int64_t>(std::sqrt(square)) : 0;
    const std::int64_t capped = std::min<std::int64_t>(root, static_cast<std::int64_t>(speed) + perRotation);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(capped, INT32_MIN, INT32_MAX));
}

}  // namespace

void CDriveSpeedUtility::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxAcceleration", m_maxAcceleration, false));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute("MaxAccelerationPerRotation", m_maxAccelerationPerRotation, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxDecceleration", m_maxDeceleration, false));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute("MaxDeccelerationPerRotation", m_maxDecelerationPerRotation, false));
}

std::int32_t CDriveSpeedUtility::getNextSpeed(std::int32_t speed) const
{
    const std::int32_t upper = CDesignParameters::getSpeedLimitMax();
    // Capped before and after: a start above the limit is first brought down to it, and the speed
    // gained may not pass it either.
    const std::int32_t from = std::min(speed, upper);
    return std::min(reachable(from, m_maxAcceleration, m_maxAccelerationPerRotation), upper);
}

std::int32_t CDriveSpeedUtility::brakeFrom(std::int32_t speed) const
{
    return reachable(speed, m_maxDeceleration, m_maxDecelerationPerRotation);
}

void CDriveSpeedUtility::limitDeceleration(CDriveSpeedQueue& queue) const
{
    if (queue.empty()) {
        return;
    }
    const std::int32_t lower = CDesignParameters::getSpeedLimitMin();
    // The lower limit raises just the value used for the calculation; the last item itself is not
    // changed.
    const std::int32_t last = std::max(queue.back()->getSpeed(), lower);
    std::int32_t allowed = brakeFrom(last);
    if (queue.size() < 2) {
        return;
    }
    // The item before the last may not be faster than the last, a stricter rule than the braking
    // formula gives.
    CDriveSpeedItem& secondToLast = *queue[queue.size() - 2];
    if (secondToLast.getSpeed() > last) {
        secondToLast.setSpeed(last);
    }
    // Starts at the second to last item and carries the allowed speed forward to the front. With
    // default limits, 800, 800, 300 becomes 387, 300, 300. Speeds are lowered here, not raised.
    for (std::size_t i = queue.size() - 1; i-- > 0;) {
        CDriveSpeedItem& item = *queue[i];
        item.setSpeed(std::min(item.getSpeed(), allowed));
        allowed = brakeFrom(item.getSpeed());
    }
}

void CDriveSpeedUtility::clipSpeedPeak(CDriveSpeedQueue& queue, std::int32_t index)
{
    // Index 0 has no predecessor to compare with. Negative values are expected, as callers pass
    // the queue size minus 4.
    if (index < 1 || static_cast<std::size_t>(index) >= queue.size()) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    const std::int32_t current = queue[at]->getSpeed();
    const std::int32_t previous = queue[at - 1]->getSpeed();
    if (current <= previous) {
        return;
    }
    for (std::size_t next = at + 1; next <= at + 3 && next < queue.size(); ++next) {
        const std::int32_t later = queue[next]->getSpeed();
        if (later < current) {
            // The first lower speed found decides, but the item does not fall below its
            // predecessor: with 300 before and 450 here, a later 350 gives 350 and a later 200
            // gives 300.
            queue[at]->setSpeed(std::max(later, previous));
            return;
        }
    }
}

}  // namespace EMMCmd
