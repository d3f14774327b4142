/*
 * Gives each channel a 32-bit id hashed from its name and keeps the channel in the registry from
 * construction to destruction. The hash takes the name in blocks of 12 bytes, stirring three state
 * words after each block, then adds the total length and the 0 to 11 bytes left over and stirs
 * once more. The id depends on the bytes of the name alone, so equal names give equal ids.
 */
#include "TCSI/CTraceChannel.h"

#include "TCSI/CTraceChannelRegistry.h"

#include <cstring>

namespace TCSI {

namespace {

// Start of both `a` and `b`. Another value here or below changes the ids, and ids stored or
// exchanged earlier no longer match.
constexpr std::uint32_t kGoldenRatio = 0x9e3779b9u;
constexpr std::uint32_t kInitialValue = 1;

void mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c)
{
    a -= b;
    a -= c;
    a ^= (c >> 13);
    b -= c;
    b -= a;
    b ^= (a << 8);
    c -= a;
    c -= b;
    c ^= (b >> 13);
    a -= b;
    a -= c;
    a ^= (c >> 12);
    b -= c;
    b -= a;
    b ^= (a << 16);
    c -= a;
    c -= b;
    c ^= (b >> 5);
    a -= b;
    a -= c;
    a ^= (c >> 3);
    b -= c;
    b -= a;
    b ^= (a << 10);
    c -= a;
    c -= b;
    c ^= (b >> 15);
}

// The cast comes before the shift: a byte of 0x80 moved up by 24 would not fit the signed int it
// is otherwise promoted to.
std::uint32_t byteAt(const unsigned char* bytes, std::size_t index, int shift)
{
    return static_cast<std::uint32_t>(bytes[index]) << shift;
}

// Lowest byte first whatever the machine's byte order: "abcd" gives 0x64636261.
std::uint32_t word(const unsigned char* bytes)
{
    return byteAt(bytes, 0, 0) + byteAt(bytes, 1, 8) + byteAt(bytes, 2, 16) + byteAt(bytes, 3, 24);
}

}  // namespace

CTraceChannel::CTraceChannel(const char* name, std::int32_t defaultLevel)
    : m_depth(0), m_defaultLevel(defaultLevel), m_id(computeId(name)), m_name(name), m_currentLevel(defaultLevel)
{
    // Comes after the fields are set, because other threads can find the channel from here on.
    CTraceChannelRegistry::add(*this);
}

CTraceChannel::~CTraceChannel()
{
    CTraceChannelRegistry::remove(*this);
}

std::uint32_t CTraceChannel::computeId(const char* name)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(name != nullptr ? name : "");
    const std::size_t length = std::strlen(reinterpret_cast<const char*>(bytes));
    std::uint32_t a = kGoldenRatio;
    std::uint32_t b = kGoldenRatio;
    std::uint32_t c = kInitialValue;
    std::size_t left = length;
    while (left >= 12) {
        a += word(bytes);
        b += word(bytes + 4);
        c += word(bytes + 8);
        mix(a, b, c);
        bytes += 12;
        left -= 12;
    }
    // The whole length, not the rest: the 11 bytes of " StepperPos" skip the loop and make c 1 +
    // 11 = 12 before entering at case 11.
    c += static_cast<std::uint32_t>(length);
    // The last byte of c is reserved for the length.
    switch (left) {
    case 11:
        c += byteAt(bytes, 10, 24);
        [[fallthrough]];
    case 10:
        c += byteAt(bytes, 9, 16);
        [[fallthrough]];
    case 9:
        c += byteAt(bytes, 8, 8);
        [[fallthrough]];
    case 8:
        b += byteAt(bytes, 7, 24);
        [[fallthrough]];
    case 7:
        b += byteAt(bytes, 6, 16);
        [[fallthrough]];
    case 6:
        b += byteAt(bytes, 5, 8);
        [[fallthrough]];
    case 5:
        b += byteAt(bytes, 4, 0);
        [[fallthrough]];
    case 4:
        a += byteAt(bytes, 3, 24);
        [[fallthrough]];
    case 3:
        a += byteAt(bytes, 2, 16);
        [[fallthrough]];
    case 2:
        a += byteAt(bytes, 1, 8);
        [[fallthrough]];
    case 1:
        a += byteAt(bytes, 0, 0);
        [[fallthrough]];
    default:
        break;
    }
    mix(a, b, c);
    return c;
}

}  // namespace TCSI
