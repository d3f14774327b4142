// The data exchange's wire format: the message header and the records (name, value) that make up a body.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ADX {

// Every message: the magic, the body length (32-bit little-endian), the body.
inline constexpr std::array<std::uint8_t, 4> kMagic{0xAA, 0x77, 0x23, 0x55};
inline constexpr std::size_t kHeaderSize = 8;
// A record: name length, name, value length, value (lengths 32-bit little-endian).
inline constexpr std::size_t kRecordFrameSize = 8;
// The longest record name a reader takes; longer ones are malformed input.
inline constexpr std::uint32_t kMaxNameLength = 256;

// The 4 bytes of `value`, little-endian, appended.
void appendInt32(std::string& out, std::int32_t value);
// Writes the length of what follows the value-length field at `position`
// (written as 0 by `beginRecord`) into that field.
void patchRecordLength(std::string& out, std::size_t position);
// Name length, name and a value length of 0; answers the position of the
// value length for `patchRecordLength` once the nested records are written.
std::size_t beginRecord(std::string& out, std::string_view name);
void appendTextRecord(std::string& out, std::string_view name, std::string_view text);
void appendInt32Record(std::string& out, std::string_view name, std::int32_t value);
// The 8-byte header of a message whose body has `bodyLength` bytes.
std::string encodeHeader(std::uint32_t bodyLength);
// A 32-bit little-endian value from 4 bytes.
std::uint32_t decodeUInt32(const std::uint8_t* bytes);

}  // namespace ADX
