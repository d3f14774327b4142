// A design made of designs, as the embroidery screens see it.
#pragma once

#include "UEPI/CIteratorAccess.h"
#include "UEPI/IDesign.h"

#include <cstdint>

namespace UEPI {

class IDesignIterator;
class IStopLayer;

// The operations that place, load and edit the held designs follow with the
// combined design itself; these are the ones the interface answers through
// its own iterators.
class ICombinedDesign : public IDesign {
public:
    // A walk over the held designs, groups entered.
    virtual CIteratorAccess<IDesignIterator*> getDesignIterator() = 0;
    // The first design of the walk whose id is `id`, or null.
    virtual IDesign* findDesign(std::int32_t id);
    // The design at `index` (from 0) of the walk, or null.
    virtual IDesign* getDesignAt(std::uint16_t index);
    // The stop layer at `index` (from 0) of the stop-layer walk, or null.
    virtual IStopLayer* getStopLayerAt(std::uint16_t index);
    virtual bool joinDesigns(std::int32_t /*first*/, std::int32_t /*second*/, bool /*append*/) { return false; }
};

}  // namespace UEPI
