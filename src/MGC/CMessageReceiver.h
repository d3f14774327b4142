// Channel 5 of the message forwarder: the host subscribes to message classes by name and gets every message of them as XML.
#pragma once

#include "MGC/CMessageReceiverStates.h"
#include "SPDI/CChannelRegistration.h"
#include "SPDI/IProtokollCB.h"
#include "SERI/IComplexType.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace SPDI {
class IProtokollPort;
class ISerialProtokollMGR;
}  // namespace SPDI

namespace MGC {

// A request is a "CMessageReceiver" object ("Register", "MessageName"): true
// subscribes (once per class), false silences the class until it is
// subscribed again. Subscriptions outlive a lost link. Lives on the
// forwarder's thread; the protocol callbacks only post events.
class CMessageReceiver : public OMReactive, public SPDI::IProtokollCB, public SERI::IComplexType {
public:
    class CReceiver;

    static constexpr std::uint8_t kChannelId = 5;

    explicit CMessageReceiver(OMThread* thread);
    ~CMessageReceiver() override;

    // Channel 5 on `manager` (null: false).
    bool registerChannel(SPDI::ISerialProtokollMGR* manager);
    void unregisterChannel();

    void protokollConnectionFailed() override;
    void protokollError() override;
    void protokollReceived() override;
    void protokollSent() override;

    const char* getClassName() const override { return "CMessageReceiver"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Action of the state: every waiting request.
    void serveRequests();
    // One request text.
    void serveRequest(const std::string& text);
    // Sends one forwarded message's text to the host.
    void forward(const std::string& text);

    // The class is subscribed and receiving.
    bool isForwarding(const std::string& className) const;
    std::size_t getSubscriptionCount() const { return m_subscriptions.size(); }

protected:
    const char* getReactiveName() const override { return "CMessageReceiver"; }

private:
    std::string m_messageName;
    bool m_register{false};
    std::map<std::string, std::unique_ptr<CReceiver>> m_subscriptions;
    SPDI::CChannelRegistration m_channel;
    CMessageReceiver_initialized m_initialized;
};

}  // namespace MGC
