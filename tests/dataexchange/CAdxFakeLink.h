// A stand-in protocol manager for the data exchange: the test plays the host on channel 4.
#pragma once

#include "SPDI/IProtokollPort.h"
#include "support/CProtokollMGRStub.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace adxtest {

// Received messages wait until the client takes them; each message the
// client writes is kept when its writer goes, and the link reports it sent
// (or, after `failSends`, not sent) at once.
class CAdxFakePort : public SPDI::IProtokollPort {
public:
    CAdxFakePort(std::uint8_t channelId, SPDI::IProtokollCB* callback) : IProtokollPort(channelId, callback) {}

    void receive(MMU::CRcPtr<BTI::ITypedReader>& reader) override;
    void createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer) override;

    // The host sends one message; the client is told from the calling thread.
    void hostSends(const std::string& message);
    // Queued without telling the client.
    void queueSilently(const std::string& message);
    // Everything the client sent, one entry per message, since the last take.
    std::vector<std::string> takeSent();
    void addSent(const std::string& message);
    // The host's answer to the next message the client sends: these messages
    // arrive (the client told of each) while the send is still going on, as
    // a quick host's do when the sending thread is held up.
    void answerNextSendWith(std::vector<std::string> messages);
    void failSends(bool fail) { m_failSends = fail; }
    bool isFailingSends() const { return m_failSends; }

private:
    std::mutex m_mutex;
    std::deque<std::string> m_inbox;
    std::vector<std::string> m_sent;
    std::vector<std::string> m_answers;
    bool m_failSends{false};
};

class CAdxFakeProtocol : public testsupport::CProtokollMGRStub {
public:
    ~CAdxFakeProtocol() override;
    SPDI::IProtokollPort* registerChannel(std::uint8_t channelId, SPDI::IProtokollCB* callback) override;
    void unregisterChannel(SPDI::IProtokollPort*& port) override;
    CAdxFakePort* port(std::uint8_t channelId);

private:
    std::map<std::uint8_t, CAdxFakePort*> m_ports;
};

// The sent messages as record trees (`hostlink::describeAdx`).
std::vector<std::string> describeAll(const std::vector<std::string>& messages);

}  // namespace adxtest
