// The traversing times of the XY axes in microseconds, for distances in millimetres.
#pragma once

#include <cstdint>

namespace EXYI {

class IMovingTime {
public:
    virtual ~IMovingTime() = default;
    // The time in which a move of `distance` covers its first `part` (µs, 16 bits).
    virtual std::int32_t getPartialMovingTimeX(double part, double distance) = 0;
    virtual std::int32_t getMovingTimeX(double distance) = 0;
    virtual std::int32_t getPartialMovingTimeY(double part, double distance) = 0;
    virtual std::int32_t getMovingTimeY(double distance) = 0;

protected:
    IMovingTime() = default;
    IMovingTime(const IMovingTime&) = default;
    IMovingTime& operator=(const IMovingTime&) = default;
};

}  // namespace EXYI
