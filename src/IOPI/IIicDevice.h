// An I2C bus device I/O point, such as the EEPROM: reads and writes by byte address that report their end through a callback.
#pragma once

#include "IOPI/IIOPoint.h"

#include <cstdint>

namespace IOPI {

class IStreamerClientCB;

// `read` and `write` start a transfer and report its end through the
// callback (when one is given); their answers carry no meaning, callers wait
// for the callback. Callers keep every access within `getSize`.
class IIicDevice : public IIOPoint {
public:
    // The size of the device in bytes.
    virtual std::int32_t getSize() = 0;
    // A command exchange in one buffer (the reply overwrites the command).
    // Default: nothing.
    virtual void transfer(std::uint8_t* buffer, std::int32_t length, IStreamerClientCB* callback);
    virtual bool read(std::uint32_t address, std::uint8_t* buffer, std::int32_t length,
                      IStreamerClientCB* callback) = 0;
    virtual void write(std::uint32_t address, const std::uint8_t* data, std::int32_t length,
                       IStreamerClientCB* callback) = 0;
};

}  // namespace IOPI
