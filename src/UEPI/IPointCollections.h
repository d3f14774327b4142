// The handles of a design: its nine box points and its free-marker points.
#pragma once

#include "UEPI/CDesignExtent.h"
#include "UEPI/CDesignTransformation.h"

#include <cstdint>

namespace UEPI {

class IStitchCoord;

class IBoxPointCollection {
public:
    virtual ~IBoxPointCollection() = default;

    virtual void setFromExtent(const CDesignExtent& extent) = 0;
    // Null for an index outside the collection.
    virtual IStitchCoord* getPoint(std::int32_t index) = 0;
    virtual IStitchCoord* getCentrePoint() = 0;
    // Null while no point is selected.
    virtual IStitchCoord* getSelectedPoint() = 0;
    // −1 selects none.
    virtual void setSelectedIndex(std::int32_t index) = 0;
    virtual void transformPoints(const CDesignTransformation& transformation) = 0;
};

class IFreeMarkerPointCollection {
public:
    virtual ~IFreeMarkerPointCollection() = default;

    virtual void setFromExtent(const CDesignExtent& extent) = 0;
    virtual IStitchCoord* getPoint(std::int32_t index) = 0;
    virtual IStitchCoord* getSelectedPoint() = 0;
    virtual void setPoint(float x, float y, std::int32_t index) = 0;
    virtual void setSelectedIndex(std::int32_t index) = 0;
    virtual void transformPoints(const CDesignTransformation& transformation) = 0;
};

}  // namespace UEPI
