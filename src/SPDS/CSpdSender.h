// The sink into which writers hand finished host-link messages.
#pragma once

#include <cstdint>
#include <string>

namespace SPDI {
class IProtokollCB;
}

namespace SPDS {

class CSpdSender {
public:
    CSpdSender() = default;
    virtual ~CSpdSender();

    CSpdSender(const CSpdSender&) = delete;
    CSpdSender& operator=(const CSpdSender&) = delete;

    // Queues `payload` as one message on `channelId`; `callback` hears later
    // whether it went. Answers 0 when it was dropped (no free datagram, or
    // the sender's queue refused it); nobody is told then.
    virtual std::int32_t send(std::int32_t channelId, std::string payload, SPDI::IProtokollCB* callback) = 0;
};

}  // namespace SPDS
