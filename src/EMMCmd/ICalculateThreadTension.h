// The embroidery thread-tension calculation: per-stitch tension, release angle and thread usage of the queued items.
#pragma once

#include "EMMCmd/CDriveSpeedItem.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "SERI/IComplexType.h"

#include <cstdint>

namespace EMMCmd {

// Implemented by the embroidery thread-tension strategies; set from the
// module generation's configuration and owned by the design data. A
// configurable object; making one requests the direction factor 1.0.
class ICalculateThreadTension : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                                public SERI::IComplexType {
public:
    static constexpr std::int32_t kThreadTensionDirectionFactorId = 497;

    // Requests `EBY_THREAD_TENSION_DIRECTION_FACTOR` (497) = 1.0.
    ICalculateThreadTension();
    ~ICalculateThreadTension() override = default;

    // Called after every change of the queue.
    virtual void processQueue(CDriveSpeedQueue& queue) = 0;
    virtual bool isAvailable() const { return true; }
    virtual bool isStrategyEnabled() = 0;
    virtual double getReleaseAngle(std::int32_t stitchLength) = 0;
    virtual double getThreadUsage(std::int32_t stitchLength) = 0;
};

}  // namespace EMMCmd
