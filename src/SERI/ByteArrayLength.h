// The length words in front of a byte array's bytes in the binary encoding, in all the forms files hold.
#pragma once

#include <cstdint>

namespace BTI {
class ITypedReader;
}

namespace SERI {

// The current form, which every writer writes: 0xFFFF, 0xAAAA, the 32-bit
// length. Older files hold a 16-bit length below 0xFFFF, or 0xFFFF not
// followed by 0xAAAA for an array of exactly 0xFFFF bytes whose first two
// bytes are the word after the mark.
constexpr std::uint16_t kByteArrayMark1 = 0xFFFF;
constexpr std::uint16_t kByteArrayMark2 = 0xAAAA;
constexpr std::uint32_t kOldFullByteArrayLength = 0xFFFF;

// What the length words said.
class CByteArrayLength {
public:
    // The bytes of the array.
    std::uint32_t length{0};
    // The 16-bit form.
    bool shortForm{false};
    // The oldest form: the word after the mark was read already and is the
    // array's first two bytes, `firstBytes` (little-endian).
    bool firstBytesTaken{false};
    std::uint16_t firstBytes{0};
};

// Reads the length words through `reader`'s own value reads, so every binary
// reader decodes them the same way. False when a word did not come whole;
// the reader then says why (its position may have moved).
bool readByteArrayLength(BTI::ITypedReader& reader, CByteArrayLength& result);

}  // namespace SERI
