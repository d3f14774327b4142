// A host-link port without a host link, for tests of the host link's clients.
#pragma once

#include "SPDI/IProtokollPort.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <deque>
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

    void deliver(const std::string& bytes);
    void keep(std::string bytes);
    std::vector<std::string> takeSent();

private:
    std::mutex m_mutex;
    std::deque<std::string> m_inbox;
    std::vector<std::string> m_sent;
};

// Values as the host link's typed writer writes them: a little-endian long,
// a text (16-bit length and the bytes).
std::string encodeULong(std::uint32_t value);
std::string encodeText(const std::string& value);

}  // namespace testsupport
