// The receiving byte stream of a UART point.
#pragma once

#include <cstdint>

namespace IOPI {

// A reader implements `read` and ignores `write`. A read that cannot be
// completed at once answers -1 and completes later with the device
// callback's `dataReceived`.
class IStreamReader {
public:
    virtual ~IStreamReader() = default;

    // The device's own buffer, if it has one (simulated points: null).
    virtual void* getBuffer() = 0;
    // Simulated points: true.
    virtual bool isReady() = 0;
    virtual std::int32_t read(std::uint8_t* buffer, std::int32_t length) = 0;
    virtual std::int32_t write(const std::uint8_t* buffer, std::int32_t length) = 0;
};

}  // namespace IOPI
