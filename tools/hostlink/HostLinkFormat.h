// The host's side of the machine's host-link wire format: datagram headers, cutting messages, little-endian longs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hostlink {

// A datagram: channel id, a flag byte (sent as 0), the last-fragment flag,
// the payload length (unsigned 32-bit, little-endian), then the payload.
constexpr std::size_t kHeaderSize = 7;
// The largest datagram either side sends, header included; on the monitor
// tunnel's channel it is larger, so one inner datagram fits in one payload.
constexpr std::size_t kMaxDatagramSize = 1893;
constexpr std::size_t kMaxTunnelDatagramSize = 1900;
constexpr std::uint8_t kTunnelChannel = 89;
constexpr std::uint8_t kControlChannel = 0;
// Control commands (one long, then a channel id where there is one).
constexpr std::int32_t kCommandOpened = 1;
constexpr std::int32_t kCommandClosed = 2;
constexpr std::int32_t kCommandHostReady = 3;

struct SDatagram {
    std::uint8_t channel{0};
    std::uint8_t flag{0};
    bool last{true};
    std::string payload{};
};

struct SMessage {
    std::uint8_t channel{0};
    std::string payload{};
};

// The 7 header bytes; `last` is written as 1 or 0.
std::string encodeHeader(std::uint8_t channel, std::uint8_t flag, bool last, std::uint32_t length);
// Header and payload.
std::string encodeDatagram(const SDatagram& datagram);
// The datagrams the machine would send for `message` on `channel`: as many
// full pieces as fit, the last one flagged. An empty message gives one empty datagram.
std::vector<SDatagram> cutMessage(std::uint8_t channel, std::string_view message);
// The bytes of those datagrams, as one write sends them.
std::string encodeMessage(std::uint8_t channel, std::string_view message);
// `count` copies of that, as one write: a burst.
std::string encodeBurst(std::uint8_t channel, std::string_view message, int count);

// 32-bit little-endian values, as the machine's typed writer and reader use them.
std::string encodeLong(std::int32_t value);
std::string encodeLongs(const std::vector<std::int32_t>& values);
// The longs in `bytes`; nothing when its length is not a multiple of 4.
std::optional<std::vector<std::int32_t>> decodeLongs(std::string_view bytes);
std::uint32_t readLittleEndian32(std::string_view bytes, std::size_t offset);

// Lower-case hex without separators, and back (blanks and ':' are skipped;
// nothing for an odd number of digits or another character).
std::string toHex(std::string_view bytes);
// A text value of the typed encoding (channels 5, 6 and 22): 16-bit
// little-endian length, then the bytes; nothing when it is too long.
std::optional<std::string> encodeText(std::string_view text);
// Every text value of `bytes`; nothing when they do not fill it exactly.
std::optional<std::vector<std::string>> decodeTexts(std::string_view bytes);
// A command-script frame: "<CSI_Command>", the length as "%10d", the script, "</CSI_Command>".
std::string frameScript(std::string_view script);
// The result text of a "<Response_CSI>" frame; nothing when the framing or length is wrong.
std::optional<std::string> unframeScriptResponse(std::string_view response);
std::optional<std::string> fromHex(std::string_view text);

}  // namespace hostlink
