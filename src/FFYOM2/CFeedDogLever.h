// The feed dog's position as the owner keeps it: the lever's sensor decides, a request that contradicts it is declined.
#pragma once

#include "PARI/CPublicParamSetPacker.h"

#include <cstdint>

namespace IOPI {
class IDigitalInput;
}

namespace FFYOM2 {

// The machine has no feed-dog drive: the user lowers and raises the feed dog
// with a lever, whose sensor "diFeeddogUp" (1 up) tells where it is. So
// parameter 55 (`VXK_FEED_DOG_IS_UP`) takes only what the sensor says; a
// change request with the other value (a condition or a pattern asking for
// the feed dog elsewhere) is declined with an Info line, and the screens go
// on asking the user. Without the sensor every request is taken.
class CFeedDogLever : public PARI::CPublicParamSetPacker::CPublicParamSetPackerCB {
public:
    static constexpr std::int32_t kParamFeedDogIsUp = 55;  // VXK_FEED_DOG_IS_UP
    static constexpr const char* kSensorName = "diFeeddogUp";

    PARI::CParameterRef filterRequest(const PARI::CParameterRef& requested) override;

private:
    // The sensor, found and opened at its first use; null while it is missing.
    IOPI::IDigitalInput* sensor();

    IOPI::IDigitalInput* m_sensor{nullptr};
};

}  // namespace FFYOM2
