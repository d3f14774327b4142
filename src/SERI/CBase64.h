// Base64 (RFC 4648 alphabet) of byte arrays, in the line form of the text encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SERI {

class CBase64 {
public:
    CBase64() = delete;

    // Four characters per three bytes; a last group of one or two bytes gives
    // two or three characters and "==" or "=". CR LF goes before every
    // character that would be the 77th of its line; the "=" signs are
    // appended without that check.
    static std::string encode(const std::uint8_t* bytes, std::size_t size);

    enum class Decoded : std::uint8_t {
        kComplete,      // every group was complete
        kPartialGroup,  // the input ended inside a group: the complete groups are kept
        kBadCharacter,  // a character with the top bit set: nothing is kept
    };

    // Characters outside the alphabet other than "=" (quotes, CR, LF, blanks)
    // are skipped; "=" counts as a character of zero bits and each one takes a
    // byte off the result. `bytes` receives the bytes of the complete groups,
    // also when the input ends inside a group (which callers report as a
    // format error); it stays unchanged for a character with the top bit set.
    static Decoded decode(std::string_view text, std::vector<std::uint8_t>& bytes);
};

}  // namespace SERI
