// A byte channel I/O point (the host link's USB or TCP channel): transfers of exact lengths that complete later.
#pragma once

#include "IOPI/IIOPoint.h"

#include <cstdint>

namespace IOPI {

class ICommunicationChannelCB;

// `receive` and `send` start a transfer of exactly `length` bytes and answer
// whether it was started; it completes later through the registered
// callback. One transfer per direction at a time. See
// `CCommunicationChannelAbstract` for the behaviour every channel shares.
class ICommunicationChannel : public IIOPoint {
public:
    virtual bool receive(std::uint8_t* buffer, std::int32_t length) = 0;
    virtual bool registerReceiverCB(ICommunicationChannelCB* callback) = 0;
    virtual bool send(const std::uint8_t* buffer, std::int32_t length) = 0;
    virtual bool configure(std::int32_t first, std::int32_t second) = 0;
    virtual bool unregisterReceiverCB(ICommunicationChannelCB* callback) = 0;
};

}  // namespace IOPI
