// Channel 6 of the message forwarder: the host injects a message as XML and learns its sequence number.
#pragma once

#include "MGC/CMessageSenderStates.h"
#include "SPDI/CChannelRegistration.h"
#include "SPDI/IProtokollCB.h"
#include "SERI/IComplexType.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <string>

namespace MSGI {
class IMessage;
}

namespace SPDI {
class IProtokollPort;
class ISerialProtokollMGR;
}  // namespace SPDI

namespace MGC {

// A request is a "CMessageSender" object whose "Message" names its class;
// the message is created through the message factory, read like any
// outside input and sent inside the machine as if a component had sent it.
// The answer is a "CSender" with its sequence number and class name, or -1
// and an empty name when the request is refused. Lives on the forwarder's
// thread; the protocol callbacks only post events.
class CMessageSender : public OMReactive, public SPDI::IProtokollCB, public SERI::IComplexType {
public:
    class CSender;

    static constexpr std::uint8_t kChannelId = 6;

    explicit CMessageSender(OMThread* thread);
    ~CMessageSender() override;

    // Channel 6 on `manager` (null: false).
    bool registerChannel(SPDI::ISerialProtokollMGR* manager);
    void unregisterChannel();

    void protokollConnectionFailed() override;
    void protokollError() override;
    void protokollReceived() override;
    void protokollSent() override;

    const char* getClassName() const override { return "CMessageSender"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Action of the state: every waiting request.
    void serveRequests();
    // One request text; answers the answer's text.
    std::string serveRequest(const std::string& text);

protected:
    const char* getReactiveName() const override { return "CMessageSender"; }

private:
    // Drops the message of the last request (it was created with count 0).
    void releaseMessage();

    MSGI::IMessage* m_message{nullptr};
    SPDI::CChannelRegistration m_channel;
    CMessageSender_initialized m_initialized;
};

}  // namespace MGC
