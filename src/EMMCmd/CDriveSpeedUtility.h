// The main drive's acceleration and deceleration limits from stitch to stitch, applied to the look-ahead queue.
#pragma once

#include "EMMCmd/CDriveSpeedItem.h"
#include "SERI/IComplexType.h"

#include <cstdint>

namespace EMMCmd {

// Serialisable as "EMM_DriveSpeedUtility"; the generation configures it as
// a part of its own configuration. Speeds are revolutions per minute; square
// roots are truncated.
class CDriveSpeedUtility : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "EMM_DriveSpeedUtility";
    static constexpr std::int32_t kDefaultMaxAcceleration = 30000;
    static constexpr std::int32_t kDefaultMaxAccelerationPerRotation = 150;

    CDriveSpeedUtility() = default;

    const char* getClassName() const override { return kClassName; }
    // "MaxAcceleration", "MaxAccelerationPerRotation", "MaxDecceleration",
    // "MaxDeccelerationPerRotation".
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // The highest speed the drive reaches at the next stitch from `speed`,
    // within the upper limit of `EBY_SPEED_LIMIT`.
    std::int32_t getNextSpeed(std::int32_t speed) const;
    // A backward pass: every item is slow enough for the drive to brake in
    // time for the items after it. The last item keeps its speed.
    void limitDeceleration(CDriveSpeedQueue& queue) const;
    // Flattens the rise at `index` when the speed falls again within the
    // next three items.
    static void clipSpeedPeak(CDriveSpeedQueue& queue, std::int32_t index);

    std::int32_t getMaxAcceleration() const { return m_maxAcceleration; }
    std::int32_t getMaxAccelerationPerRotation() const { return m_maxAccelerationPerRotation; }
    std::int32_t getMaxDeceleration() const { return m_maxDeceleration; }
    std::int32_t getMaxDecelerationPerRotation() const { return m_maxDecelerationPerRotation; }

private:
    // The speed from which the drive can brake to `speed` within one stitch.
    std::int32_t brakeFrom(std::int32_t speed) const;

    std::uint16_t m_objectId{0};
    std::int32_t m_maxAcceleration{kDefaultMaxAcceleration};
    std::int32_t m_maxAccelerationPerRotation{kDefaultMaxAccelerationPerRotation};
    std::int32_t m_maxDeceleration{kDefaultMaxAcceleration};
    std::int32_t m_maxDecelerationPerRotation{kDefaultMaxAccelerationPerRotation};
};

}  // namespace EMMCmd
