// What designs and stop layers share: clearing, their extent and a walk over their points.
#pragma once

#include "UEPI/CDesignExtent.h"
#include "UEPI/CIteratorAccess.h"

namespace UEPI {

class IStitchIterator;

class IDesignElement {
public:
    virtual ~IDesignElement() = default;

    virtual void clear() = 0;
    // The extent of the shown stitches (`stitchesOnly`) or of every point.
    virtual void getExtent(CDesignExtent& extent, bool stitchesOnly) = 0;
    virtual CIteratorAccess<IStitchIterator*> getStitchIterator() = 0;
};

}  // namespace UEPI
