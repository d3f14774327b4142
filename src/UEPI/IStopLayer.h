// A stop layer: the points sewn with one thread, and what its texts make of it.
#pragma once

#include "UEPI/IDesignElement.h"

#include <cstdint>

namespace UEPI {

class IThreadData;

class IStopLayer : public IDesignElement {
public:
    // 1 to 4 for the cut layers, else 0.
    virtual std::int32_t getCutNumber() const = 0;
    virtual std::int32_t getLayerType() const = 0;
    virtual IThreadData* getThreadData() = 0;
    // Layer types 6 to 9.
    virtual bool isStoneLayer() const = 0;
    virtual bool isType0Or20() const = 0;
    virtual bool isType0Or20Or23() const = 0;
};

}  // namespace UEPI
