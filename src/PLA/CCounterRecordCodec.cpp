#include "PLA/CCounterRecordCodec.h"

#include "BTI/Crc8.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>

namespace PLA {

namespace {

std::uint32_t getValue(const CCounterRecordCodec::Bytes& bytes, std::size_t index)
{
    const std::size_t at = index * 4;
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

void putValue(CCounterRecordCodec::Bytes& bytes, std::size_t index, std::uint32_t value)
{
    const std::size_t at = index * 4;
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

}  // namespace

std::uint8_t CCounterRecordCodec::computeCrc(const Bytes& bytes)
{
    return BTI::computeCrc8(kCrcStart, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

bool CCounterRecordCodec::seal(const Values& values, Bytes& bytes)
{
    if (std::any_of(values.begin(), values.end(), [](std::uint32_t value) { return value >= kValueLimit; })) {
        return false;
    }
    Bytes sealed{};
    for (std::size_t i = 0; i < kValueCount; ++i) {
        putValue(sealed, i, values[i]);
    }
    const std::uint8_t crc = computeCrc(sealed);
    sealed[3] = static_cast<std::uint8_t>((sealed[3] & 0x0F) | (kMarker << 4));
    sealed[7] = crc;
    bytes = sealed;
    return true;
}

bool CCounterRecordCodec::verify(const Bytes& bytes, Values& values)
{
    Bytes plain = bytes;
    if ((plain[3] >> 4) == kMarker) {
        const std::uint8_t stored = plain[7];
        plain[7] = 0;
        plain[3] &= 0x0F;
        if (computeCrc(plain) != stored) {
            return false;
        }
    } else {
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::PLA, TCSI::kWarning)) {
            TCSI::trace(TCSI::Channel::PLA, TCSI::kWarning, TCSI::kDefault,
                        "Stitch counter and operation time without CRC. Changes at next write cycle.");
        }
        for (std::size_t i = 0; i < kValueCount; ++i) {
            if (getValue(plain, i) >= kValueLimit) {
                return false;
            }
        }
    }
    for (std::size_t i = 0; i < kValueCount; ++i) {
        values[i] = getValue(plain, i);
    }
    return true;
}

}  // namespace PLA
