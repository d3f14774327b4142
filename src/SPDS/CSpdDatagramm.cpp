/*
 * Cuts one outgoing message into datagrams, each a header followed by a piece of the payload. A
 * sender starts with buildFirstFragment and repeats buildNextFragment until it answers false;
 * m_offset and m_lastBuilt carry the progress between calls.
 */
#include "SPDS/CSpdDatagramm.h"

#include "SPDS/SpdTrace.h"
#include "SPDI/SpdChannelIds.h"
#include "TCSI/TraceTypes.h"

#include <atomic>
#include <string>
#include <utility>

MMU_DEFINE_POOLED_CLASS(SPDS::CSpdDatagramm, "CSpdDatagramm", SPDS::CSpdDatagramm::kPoolSize);

namespace SPDS {

CSpdDatagramm::CSpdDatagramm(std::int32_t channelId, std::string payload, SPDI::IProtokollCB* callback)
    : m_payload(std::move(payload)), m_channelId(channelId), m_callback(callback)
{
}

void CSpdDatagramm::buildFirstFragment()
{
    m_offset = 0;
    m_lastBuilt = false;
    buildNextFragment();
}

// An empty payload still yields one datagram, with length 0 and the last flag set; a payload that
// exactly fills the limit gets no empty follower.
bool CSpdDatagramm::buildNextFragment()
{
    if (m_lastBuilt) {
        return false;
    }
    const auto channel = static_cast<std::uint8_t>(m_channelId & 0xFF);
    const std::uint32_t limit =
        channel == SPDI::kChannelMonitorTunnel ? SPDI::kMaxTunnelDatagramSize : SPDI::kMaxDatagramSize;
    const std::uint32_t remaining = static_cast<std::uint32_t>(m_payload.size()) - m_offset;
    std::uint32_t piece = limit - SPDI::kDatagramHeaderSize;
    if (remaining <= piece) {
        piece = remaining;
        m_lastBuilt = true;
    }
    m_fragment.clear();
    m_fragment.reserve(SPDI::kDatagramHeaderSize + piece);
    m_fragment.push_back(static_cast<char>(channel));
    m_fragment.push_back('\0');
    m_fragment.push_back(m_lastBuilt ? '\1' : '\0');
    // The length goes out low byte first: a piece of 300 bytes gives 2C 01 00 00.
    for (std::uint32_t shift = 0; shift < 32; shift += 8) {
        m_fragment.push_back(static_cast<char>((piece >> shift) & 0xFF));
    }
    m_fragment.append(m_payload, m_offset, piece);
    m_offset += piece;
    return true;
}

std::uint32_t CSpdDatagramm::getFreeCount()
{
    return getClassPool().getFreeCount();
}

bool CSpdDatagramm::checkFreeBlock(std::int32_t channelId)
{
    static std::atomic<bool> s_emptyReported{false};
    // With the reserve of 16, 17 free blocks pass and 16 do not.
    if (getFreeCount() > kRaceReserve) {
        s_emptyReported.store(false);
        return true;
    }
    // The flag is set before tracing, so a warning that itself needs a datagram cannot report
    // again.
    if (!s_emptyReported.exchange(true)) {
        traceSpd(TCSI::kWarning, "Host link datagram dropped, the datagram pool is empty: channel ",
                 std::to_string(channelId & 0xFF));
    }
    return false;
}

}  // namespace SPDS
