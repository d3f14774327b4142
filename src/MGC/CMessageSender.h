// Channel 6 of the message forwarder: the host injects a message as XML and learns its sequence number.
#pragma once

#include "MGC/CForwarderChannel.h"
#include "MGC/MGCEvents.h"
#include "MACI/CMsgMACLockSystemMode.h"

#include <cstdint>
#include <string>

namespace MSGI {
class IMessage;
}

namespace MGC {

// A request is a "CMessageSender" object whose "Message" names its class;
// the message is created through the message factory, read like any
// outside input and sent inside the machine as if a component had sent it.
// The answer is a "CSender" with its sequence number and class name, or -1
// and an empty name when the request is refused: also when the message's
// pool is down to the reserve it keeps for the program's own sends (the
// receivers do not keep up with the host). Lives on the forwarder's
// thread; the protocol callbacks only post events.
//
// A run-mode lock the host injected (`CMsgMACLockSystemMode` with Lock true)
// is the host's: the sender counts them (less the host's own unlocks) and
// gives back the ones still held when the host goes, so a host that leaves
// never blocks the machine's mode changes.
class CMessageSender
    : public CForwarderChannel<6, evMGCSenderSerialProtokollConnectionFailedId, evMGCSenderSerialProtokollReceivedId,
                               evMGCSenderSerialProtokollSentId> {
public:
    class CSender;

    explicit CMessageSender(OMThread* thread);
    ~CMessageSender() override;

    const char* getClassName() const override { return "CMessageSender"; }
    void describe(SERI::ISerContext& context) override;

    // One request text; answers the answer's text.
    std::string serveRequest(const std::string& text);

protected:
    const char* getReactiveName() const override { return "CMessageSender"; }
    // Serves the request and sends the answer back.
    void onRequest(const std::string& text) override { sendToHost(serveRequest(text)); }
    // The host is gone: its locks are given back.
    bool handleOwnEvent(const OMEvent& event) override;

private:
    // Drops the message of the last request (it was created with count 0).
    void releaseMessage();
    // Whether the class pool of `message` has room for one more from outside.
    static bool hasRoomFor(const MSGI::IMessage& message);
    // Counts the run-mode locks `message` (just delivered) takes or gives back.
    void noteModeLock(const MSGI::IMessage& message);
    void releaseModeLocks();

    MSGI::IMessage* m_message{nullptr};
    // Run-mode locks the host took and has not given back.
    std::int32_t m_modeLocks{0};
    MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeSender m_lockSender;
};

using CMessageSender_initialized = CMessageSender::CInitialized;

}  // namespace MGC
