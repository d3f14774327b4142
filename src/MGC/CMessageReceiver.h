// Channel 5 of the message forwarder: the host subscribes to message classes by name and gets every message of them as XML.
#pragma once

#include "MGC/CForwarderChannel.h"
#include "MGC/MGCEvents.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace MGC {

// A request is a "CMessageReceiver" object ("Register", "MessageName"): true
// subscribes (once per class), false silences the class until it is
// subscribed again. Subscriptions outlive a lost link. Lives on the
// forwarder's thread; the protocol callbacks only post events.
class CMessageReceiver
    : public CForwarderChannel<5, evMGCReceiverSerialProtokollConnectionFailedId,
                               evMGCReceiverSerialProtokollReceivedId, evMGCReceiverSerialProtokollSentId> {
public:
    class CReceiver;

    explicit CMessageReceiver(OMThread* thread);
    ~CMessageReceiver() override;

    const char* getClassName() const override { return "CMessageReceiver"; }
    void describe(SERI::ISerContext& context) override;

    // One request text.
    void serveRequest(const std::string& text);
    // Sends one forwarded message's text to the host.
    void forward(const std::string& text);

    // The class is subscribed and receiving.
    bool isForwarding(const std::string& className) const;
    std::size_t getSubscriptionCount() const { return m_subscriptions.size(); }

protected:
    const char* getReactiveName() const override { return "CMessageReceiver"; }
    void onRequest(const std::string& text) override { serveRequest(text); }

private:
    std::string m_messageName;
    bool m_register{false};
    std::map<std::string, std::unique_ptr<CReceiver>> m_subscriptions;
};

using CMessageReceiver_initialized = CMessageReceiver::CInitialized;

}  // namespace MGC
