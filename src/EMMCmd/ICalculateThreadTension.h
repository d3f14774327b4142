// The embroidery thread-tension calculation: per-stitch tension, release angle and thread usage of the queued items.
#pragma once

#include "EMMCmd/CDriveSpeedItem.h"

namespace EMMCmd {

// Implemented by the embroidery thread-tension strategies; set from the
// module generation's configuration and owned by the design data.
class ICalculateThreadTension {
public:
    virtual ~ICalculateThreadTension() = default;

    // Called after every change of the queue.
    virtual void processQueue(CDriveSpeedQueue& queue) = 0;
    virtual bool isAvailable() const { return true; }
    virtual bool isStrategyEnabled() = 0;
    virtual double getReleaseAngle(std::int32_t stitchLength) = 0;
    virtual double getThreadUsage(std::int32_t stitchLength) = 0;
};

}  // namespace EMMCmd
