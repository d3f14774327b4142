// A walk over stop layers, which also finds the order that brings layers of one thread together.
#pragma once

#include "UEPI/IRCIterator.h"

#include <cstdint>
#include <vector>

namespace UEPI {

class IStopLayer;

class IStopLayerIterator : public IRCIterator {
public:
    // `order` receives the indices of the layers in the order to sew them;
    // true when a layer was placed behind an earlier layer of its thread.
    virtual bool computeOrder(std::vector<std::int32_t>& order, bool keepOverlapOrder) = 0;
    virtual IStopLayer* getCurrent() = 0;
    // The current layer, moving on; null at the end.
    virtual IStopLayer* next() = 0;
};

}  // namespace UEPI
