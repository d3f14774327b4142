// The id-based message bus as its users see it: send, subscribe, unsubscribe.
#pragma once

#include <cstdint>

namespace MSBI {

class IMsg;
class IMsgHandler;

class IMsgBus {
public:
    IMsgBus() = default;
    virtual ~IMsgBus() = default;

    IMsgBus(const IMsgBus&) = delete;
    IMsgBus& operator=(const IMsgBus&) = delete;

    // Any thread: the bus takes a reference and dispatches on its own thread.
    virtual void send(const IMsg* message) = 0;
    // Handlers are served in descending priority; a new handler goes before
    // those of equal priority. Subscribing twice keeps one entry.
    virtual void subscribe(IMsgHandler* handler, std::int32_t priority) = 0;
    virtual void unsubscribe(IMsgHandler* handler) = 0;
};

}  // namespace MSBI
