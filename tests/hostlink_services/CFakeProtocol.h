// A stand-in protocol manager whose ports keep whole messages: the test plays the host.
#pragma once

#include "SPDI/IProtokollPort.h"
#include "support/CProtokollMGRStub.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace servicestest {

class CFakePort : public SPDI::IProtokollPort {
public:
    CFakePort(std::uint8_t channelId, SPDI::IProtokollCB* callback) : IProtokollPort(channelId, callback) {}

    void receive(MMU::CRcPtr<BTI::ITypedReader>& reader) override;
    void createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer) override;

    // The host sends one message; the client is told from the calling thread.
    void hostSends(const std::string& message);
    // Everything the client sent, one entry per message, since the last take.
    std::vector<std::string> takeSent();
    void addSent(const std::string& message);
    // From now on every message the client sends is reported sent at once
    // (`protokollSent`, on the sending thread), as a link does that keeps up.
    void reportSent(bool report) { m_reportSent = report; }

private:
    std::mutex m_mutex;
    std::deque<std::string> m_inbox;
    std::vector<std::string> m_sent;
    std::atomic<bool> m_reportSent{false};
};

class CFakeProtocol : public testsupport::CProtokollMGRStub {
public:
    SPDI::IProtokollPort* registerChannel(std::uint8_t channelId, SPDI::IProtokollCB* callback) override;
    void unregisterChannel(SPDI::IProtokollPort*& port) override;
    // The port of `channelId`, null when none is registered.
    CFakePort* port(std::uint8_t channelId);
    // Ports are refused from now on (a missing host channel).
    void refuse() { m_refuse = true; }

private:
    std::map<std::uint8_t, CFakePort*> m_ports;
    bool m_refuse{false};
};

// A text in the typed encoding of the host link: 16-bit little-endian length, then the bytes.
std::string encodeText(const std::string& text);
// The texts of one message in that encoding.
std::vector<std::string> decodeTexts(const std::string& message);

}  // namespace servicestest
