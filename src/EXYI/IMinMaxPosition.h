// The travel limits and the resolution of the XY positioning, in millimetres.
#pragma once

namespace EXYI {

class IMinMaxPosition {
public:
    virtual ~IMinMaxPosition() = default;
    virtual double getMaxPositionX() = 0;
    virtual double getMaxPositionY() = 0;
    virtual double getMinPositionX() = 0;
    virtual double getMinPositionY() = 0;
    // Millimetres per step; 0 when the resolution is not configured.
    virtual double getPositionResolution() = 0;

protected:
    IMinMaxPosition() = default;
    IMinMaxPosition(const IMinMaxPosition&) = default;
    IMinMaxPosition& operator=(const IMinMaxPosition&) = default;
};

}  // namespace EXYI
