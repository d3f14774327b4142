// What the pattern check asks of the dynamic thread tension: the offset of one window of positions and the adjustment window's minimum time.
#pragma once

#include <cstdint>

namespace TTANG1 {

class IDynamicPattern {
public:
    virtual ~IDynamicPattern() = default;

    // The table offset of the positions (1/1000 mm) into `offset` and the
    // stepper's time (µs) from the incoming `offset` to it into `time`;
    // answers the matched arrangement's number, 0 for none (then the time
    // is 0).
    virtual std::int32_t computeOffset(std::int32_t& time, double& offset, std::int32_t last, std::int32_t actual,
                                       std::int32_t next, std::int32_t old) = 0;
    // µs the adjustment window must stay open.
    virtual void setMinWindowTime(std::int32_t time) = 0;
};

}  // namespace TTANG1
