// Channel 6 of the message forwarder: the host injects a message as XML and learns its sequence number.
#pragma once

#include "MGC/CForwarderChannel.h"
#include "MGC/MGCEvents.h"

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

private:
    // Drops the message of the last request (it was created with count 0).
    void releaseMessage();
    // Whether the class pool of `message` has room for one more from outside.
    static bool hasRoomFor(const MSGI::IMessage& message);

    MSGI::IMessage* m_message{nullptr};
};

using CMessageSender_initialized = CMessageSender::CInitialized;

}  // namespace MGC
