// The receiver of the main shaft's measured speed.
#pragma once

#include <cstdint>

namespace UMS {

// Called on the main drive's thread.
class ISpeedMeasureCB {
public:
    virtual ~ISpeedMeasureCB() = default;
    virtual void onSpeedMeasured(std::int32_t rpm) = 0;

protected:
    ISpeedMeasureCB() = default;
    ISpeedMeasureCB(const ISpeedMeasureCB&) = default;
    ISpeedMeasureCB& operator=(const ISpeedMeasureCB&) = default;
};

}  // namespace UMS
