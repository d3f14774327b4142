// The callback of a byte transfer on an I2C device: failure or completion.
#pragma once

#include <cstdint>

namespace IOPI {

// Called on the device's thread (the simulated EEPROM calls back before its
// `read` or `write` returns); an implementation only records and signals.
// Nobody deletes a callback through this interface.
class IStreamerClientCB {
public:
    virtual void onError(std::int32_t code) = 0;
    virtual void onReadDone() = 0;
    virtual void onWriteDone() = 0;

protected:
    IStreamerClientCB() = default;
    virtual ~IStreamerClientCB() = default;
    IStreamerClientCB(const IStreamerClientCB&) = default;
    IStreamerClientCB& operator=(const IStreamerClientCB&) = default;
};

}  // namespace IOPI
