// The sending byte stream of a UART point.
#pragma once

#include <cstdint>

namespace IOPI {

// A writer implements `write` and ignores `read`; every write is answered
// with the device callback's `dataSent`.
class IStreamWriter {
public:
    virtual ~IStreamWriter() = default;

    // The device's own buffer, if it has one (simulated points: null).
    virtual void* getBuffer() = 0;
    // Simulated points: true.
    virtual bool isReady() = 0;
    virtual std::int32_t read(std::uint8_t* buffer, std::int32_t length) = 0;
    virtual std::int32_t write(const std::uint8_t* buffer, std::int32_t length) = 0;
};

}  // namespace IOPI
