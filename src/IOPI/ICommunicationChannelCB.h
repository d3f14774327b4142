// The callback of a byte channel: connection changes and finished transfers.
#pragma once

#include <cstdint>

namespace IOPI {

// Called on the channel's own threads; an implementation only records and
// posts to its own thread. Nobody deletes a callback through this interface.
class ICommunicationChannelCB {
public:
    virtual void connected() = 0;
    virtual void disconnected() = 0;
    virtual void received(std::int32_t length) = 0;
    virtual void sent(std::int32_t length) = 0;
    virtual void transmissionError() = 0;

protected:
    ICommunicationChannelCB() = default;
    virtual ~ICommunicationChannelCB() = default;
    ICommunicationChannelCB(const ICommunicationChannelCB&) = default;
    ICommunicationChannelCB& operator=(const ICommunicationChannelCB&) = default;
};

}  // namespace IOPI
