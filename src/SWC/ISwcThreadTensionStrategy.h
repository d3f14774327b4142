// The common interface of the thread-tension strategies: what the sewing motion tells a strategy while it sews and how it asks it for a stitch's tension.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"

#include <cstdint>

namespace SWC {

class CSwcConfiguration;

// Every operation runs on the sewing controller's owner thread. The base
// answers neutrally: notifications do nothing, queries answer false and
// write nothing.
class ISwcThreadTensionStrategy : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    // The configuration is not owned and must not be null.
    explicit ISwcThreadTensionStrategy(const CSwcConfiguration* configuration);
    ~ISwcThreadTensionStrategy() override = default;
    ISwcThreadTensionStrategy(const ISwcThreadTensionStrategy&) = delete;
    ISwcThreadTensionStrategy& operator=(const ISwcThreadTensionStrategy&) = delete;

    // Needle-swing positions in millimetres (-4.5 to +4.5).
    virtual void notifyNewNeedlePosition(float aOldPosition, float aNewPosition);
    // The theoretical thread consumption of the stitch in millimetres.
    virtual void notifyNewThreadConsumption(float aConsumptionMm);
    // The stitch's tension value and factor; true when the strategy gave them.
    virtual bool adjustThreadTension(double& aValue, double& aFactor);
    virtual bool notifyScaleChanged(PARI::CParameterRef& aParameter);
    virtual void refresh();
    virtual bool reservedStrategyQuery(std::int32_t aFirst, std::int32_t aSecond, std::int32_t aThird);

protected:
    const CSwcConfiguration& getConfiguration() const { return *myConfiguration; }

    const CSwcConfiguration* myConfiguration;
};

}  // namespace SWC
