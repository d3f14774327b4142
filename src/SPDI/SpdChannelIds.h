// The host-link channel ids, their protocol contexts and the datagram format on the byte stream.
#pragma once

#include <cstdint>

namespace SPDI {

// Channel ids in use.
enum SpdChannelId : std::uint8_t {
    kChannelControl = 0,        // the protocol manager's control channel
    kChannelParameter = 1,      // parameter protocol
    kChannelCommandScript = 2,  // command scripts
    kChannelDataExchange = 4,   // host data exchange
    kChannelForwardedMessages = 5,
    kChannelInjectedMessages = 6,
    kChannelScriptVariables = 22,
    kChannelTraceRecords = 80,
    kChannelTraceCommands = 81,
    kChannelDisplaySnapshot = 85,
    kChannelMonitorTunnel = 89,  // carries the monitor channels 80 to 88
};

// The monitor channels travel through the tunnel; every other id belongs to
// the main context.
constexpr std::uint8_t kFirstMonitorChannel = 80;
constexpr std::uint8_t kLastMonitorChannel = 88;
static_assert(kFirstMonitorChannel <= kLastMonitorChannel && kLastMonitorChannel < kChannelMonitorTunnel);

// A datagram: channel id, a flag byte sent as 0, the last-fragment flag,
// the payload length (unsigned 32-bit, little-endian), then the payload.
constexpr std::uint32_t kDatagramHeaderSize = 7;
// The largest datagram sent, header included; the tunnel's is larger so
// that one whole inner datagram fits into one of its payloads.
constexpr std::uint32_t kMaxDatagramSize = 1893;
constexpr std::uint32_t kMaxTunnelDatagramSize = 1900;
static_assert(kMaxTunnelDatagramSize - kDatagramHeaderSize == kMaxDatagramSize);

// The largest payload a received datagram, and the largest message a
// channel, accepts. Nothing the machine sends comes near it; a host that
// announces more loses its connection instead of making the machine
// allocate what it announced.
constexpr std::uint32_t kMaxMessageSize = 4U * 1024U * 1024U;

}  // namespace SPDI
