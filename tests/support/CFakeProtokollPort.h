// Host-link ports without a host link, and a protocol manager that hands them out, for tests of the host link's clients.
#pragma once

#include "SPDI/IProtokollPort.h"
#include "MMU/CGenericRcPtr.h"
#include "support/CProtokollMGRStub.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// Messages the test delivers are received (the callback is told, as the
// host link does); messages the client writes are kept, one per flush.
class CFakeProtokollPort : public SPDI::IProtokollPort {
public:
    CFakeProtokollPort(std::uint8_t channelId, SPDI::IProtokollCB* callback) : IProtokollPort(channelId, callback) {}

    void receive(MMU::CRcPtr<BTI::ITypedReader>& reader) override;
    void createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer) override;

    // Queues `bytes` and tells the client, from the calling thread.
    void deliver(const std::string& bytes);
    // Queues `bytes` without telling the client.
    void queue(const std::string& bytes);
    void keep(std::string bytes);
    // Everything the client sent, one entry per message, since the last take.
    std::vector<std::string> takeSent();

private:
    std::mutex m_mutex;
    std::deque<std::string> m_inbox;
    std::vector<std::string> m_sent;
};

// As `CFakeProtokollPort`, but what a writer wrote is one message when the
// writer goes (the clients release their writer after each message), and
// `written` says what the link does with it.
class CWholeMessagePort : public CFakeProtokollPort {
public:
    using CFakeProtokollPort::CFakeProtokollPort;

    void createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer) override;

    // The host sends one message; the client is told from the calling thread.
    void hostSends(const std::string& message) { deliver(message); }
    // Queued without telling the client.
    void queueSilently(const std::string& message) { queue(message); }

    // A writer of the client has gone, having written `message`.
    virtual void written(const std::string& message) = 0;
};

// Each channel registered gets a port of `TPort`, kept by its channel until
// it is unregistered (the client owns it).
template <class TPort> class CFakePortsMGR : public CProtokollMGRStub {
public:
    SPDI::IProtokollPort* registerChannel(std::uint8_t channelId, SPDI::IProtokollCB* callback) override
    {
        if (m_refuse) {
            return nullptr;
        }
        auto* port = new TPort(channelId, callback);
        m_ports[channelId] = port;
        return port;
    }
    void unregisterChannel(SPDI::IProtokollPort*& port) override
    {
        if (port != nullptr) {
            m_ports.erase(port->getId());
        }
    }
    // The port of `channelId`, null when none is registered.
    TPort* port(std::uint8_t channelId)
    {
        const auto found = m_ports.find(channelId);
        return found != m_ports.end() ? found->second : nullptr;
    }
    // Ports are refused from now on (a missing host channel).
    void refuse() { m_refuse = true; }

private:
    std::map<std::uint8_t, TPort*> m_ports;
    bool m_refuse{false};
};

// Values as the host link's typed writer writes them: a little-endian long,
// a text (16-bit length and the bytes).
std::string encodeULong(std::uint32_t value);
std::string encodeText(const std::string& value);

}  // namespace testsupport
