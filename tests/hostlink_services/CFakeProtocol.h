// A stand-in protocol manager whose ports keep whole messages: the test plays the host.
#pragma once

#include "support/CFakeProtokollPort.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace servicestest {

// Each message the client writes is kept when its writer goes (an empty one
// is none).
class CFakePort : public testsupport::CWholeMessagePort {
public:
    using CWholeMessagePort::CWholeMessagePort;

    // Kept as sent; reported sent when `reportSent` says so.
    void addSent(const std::string& message);
    // From now on every message the client sends is reported sent at once
    // (`protokollSent`, on the sending thread), as a link does that keeps up.
    void reportSent(bool report) { m_reportSent = report; }

    void written(const std::string& message) override;

private:
    std::atomic<bool> m_reportSent{false};
};

class CFakeProtocol : public testsupport::CFakePortsMGR<CFakePort> {};

// A text in the typed encoding of the host link: 16-bit little-endian length, then the bytes.
std::string encodeText(const std::string& text);
// The texts of one message in that encoding.
std::vector<std::string> decodeTexts(const std::string& message);

}  // namespace servicestest
