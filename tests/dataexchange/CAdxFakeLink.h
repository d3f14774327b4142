// A stand-in protocol manager for the data exchange: the test plays the host on channel 4.
#pragma once

#include "support/CFakeProtokollPort.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace adxtest {

// Each message the client writes is kept when its writer goes, and the link
// reports it sent (or, after `failSends`, not sent) at once.
class CAdxFakePort : public testsupport::CWholeMessagePort {
public:
    using CWholeMessagePort::CWholeMessagePort;

    // Kept as sent; then the answers `answerNextSendWith` gave arrive.
    void addSent(const std::string& message);
    // The host's answer to the next message the client sends: these messages
    // arrive (the client told of each) while the send is still going on, as
    // a quick host's do when the sending thread is held up.
    void answerNextSendWith(std::vector<std::string> messages);
    void failSends(bool fail) { m_failSends = fail; }
    bool isFailingSends() const { return m_failSends; }

    void written(const std::string& message) override;

private:
    std::mutex m_mutex;
    std::vector<std::string> m_answers;
    bool m_failSends{false};
};

class CAdxFakeProtocol : public testsupport::CFakePortsMGR<CAdxFakePort> {
public:
    ~CAdxFakeProtocol() override;
};

// The sent messages as record trees (`hostlink::describeAdx`).
std::vector<std::string> describeAll(const std::vector<std::string>& messages);

}  // namespace adxtest
