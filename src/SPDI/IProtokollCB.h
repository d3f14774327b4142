// The callback of one host-link channel: a message arrived, went, was not sent, or the link was lost.
#pragma once

namespace SPDI {

// Called on the protocol manager's thread, sometimes with the port's lock
// held: an implementation posts an event to its own thread and returns; it
// never blocks.
class IProtokollCB {
public:
    IProtokollCB() = default;
    virtual ~IProtokollCB();

    IProtokollCB(const IProtokollCB&) = delete;
    IProtokollCB& operator=(const IProtokollCB&) = delete;

    // A message handed over through the port was not sent (the link was down
    // when it was queued, or was lost while it waited or was being sent).
    virtual void protokollConnectionFailed() = 0;
    // The link to the host was lost. Default: nothing.
    virtual void protokollError();
    // A complete message waits at the port (`IProtokollPort::receive`).
    virtual void protokollReceived() = 0;
    // A message handed over through the port has gone out completely.
    virtual void protokollSent() = 0;
};

}  // namespace SPDI
