// The callback of a UART point: received and sent data.
#pragma once

#include <cstdint>

namespace IOPI {

// Called on the point's producer thread; an implementation only records and
// posts. Nobody deletes a callback through this interface.
class IUartDeviceCB {
public:
    // A line event with its code (the UART device ignores it).
    virtual void lineStateChanged(std::int32_t state) = 0;
    virtual void dataReceived() = 0;
    virtual void dataSent() = 0;
    // The device at the other end came or went (the point's `getPeer` tells
    // which); only a point that can tell calls it. Default: nothing.
    virtual void peerChanged() {}

protected:
    IUartDeviceCB() = default;
    virtual ~IUartDeviceCB() = default;
    IUartDeviceCB(const IUartDeviceCB&) = default;
    IUartDeviceCB& operator=(const IUartDeviceCB&) = default;
};

}  // namespace IOPI
