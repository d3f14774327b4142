// The shared behaviour of byte channels: locking, open and connected states, one transfer per direction.
#pragma once

#include "IOPI/ICommunicationChannel.h"
#include "oxf/OMProtected.h"

#include <cstdint>

namespace IOPI {

// A concrete channel supplies the physical operations (`doOpen`, `doClose`,
// `doReceive`, `doSend`) and reports back through `onConnected`,
// `onDisconnected`, `receiveDone` and `sendDone` from its own threads.
// The public operations run under the channel lock, so the device
// operations are called with it held. The lock is recursive: a report made
// while holding it (as `onDisconnected` does from `doClose`) may take it again.
class CCommunicationChannelAbstract : public ICommunicationChannel {
public:
    CCommunicationChannelAbstract() = default;
    ~CCommunicationChannelAbstract() override;

    // When open: clears the open flag, calls `doClose` and answers true;
    // otherwise answers false.
    bool close() override;
    // With a registered callback and not yet open: open = `doOpen`. Answers
    // the open flag (false without a callback).
    bool open() override;
    bool isAvailable() override;
    // A non-zero length with a null buffer asserts. Open, connected and no
    // receive pending: marks it pending and starts it (length 0 completes at
    // once with 0) and answers true; otherwise false.
    bool receive(std::uint8_t* buffer, std::int32_t length) override;
    // Sets the callback when none is set; a null callback asserts.
    bool registerReceiverCB(ICommunicationChannelCB* callback) override;
    // Like `receive`, for the sending direction.
    bool send(const std::uint8_t* buffer, std::int32_t length) override;
    // `doConfigure` while closed; always true.
    bool configure(std::int32_t first, std::int32_t second) override;
    // Clears the callback when it is the registered one.
    bool unregisterReceiverCB(ICommunicationChannelCB* callback) override;

    bool isOpen();
    bool isConnected();

protected:
    virtual void doClose() = 0;
    virtual bool doOpen() = 0;
    virtual void doReceive(std::uint8_t* buffer, std::int32_t length) = 0;
    virtual void doSend(const std::uint8_t* buffer, std::int32_t length) = 0;
    // Default: false (nothing to configure).
    virtual bool doConfigure(std::int32_t first, std::int32_t second);
    // The link is up: sets connected and tells the callback.
    virtual void onConnected();

    // The link is down: clears connected and both pending transfers, closes
    // the channel, then tells the callback.
    void onDisconnected();
    // The pending receive is complete with `length` bytes.
    void receiveDone(std::int32_t length);
    // The pending send is complete with `length` bytes.
    void sendDone(std::int32_t length);

    bool isSendPending() const { return m_sendPending; }
    OMProtected& getLock() { return m_lock; }

private:
    bool m_connected{false};
    OMProtected m_lock;
    bool m_open{false};
    bool m_receivePending{false};
    bool m_sendPending{false};
    ICommunicationChannelCB* m_callback{nullptr};
};

}  // namespace IOPI
