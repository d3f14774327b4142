// The interface of the directional thread-tension strategies: a tension factor by the direction in which a turned pattern is sewn.
#pragma once

#include "SWC/ISwcThreadTensionStrategy.h"

#include <cstdint>

namespace SWC {

// The class name and object id are those of the strategy's stored form.
class ISwcTTShifterStrategyDirectionalSewing : public ISwcThreadTensionStrategy {
public:
    using ISwcThreadTensionStrategy::ISwcThreadTensionStrategy;

    // Makes and loads the strategy's stored tables.
    virtual bool initializeTables() = 0;
    virtual void getDirectionFactor(double aKey, double& aValue) = 0;
    virtual const char* getClassName() const = 0;
    virtual std::uint16_t getObjectId() const = 0;
    // An orientation-angle parameter (334 or 338), its value in degrees.
    virtual void setDirection(const PARI::CParameterRef& aParameter) = 0;
    virtual void setObjectId(std::uint16_t objectId) = 0;

protected:
    std::uint16_t myObjectId{1};
};

}  // namespace SWC
