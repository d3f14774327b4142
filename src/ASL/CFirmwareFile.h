// Reads the foot's firmware from an Intel HEX file into flash pages.
#pragma once

#include "ASL/CPage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ASL {

// Data records (type 00, at most 16 bytes, CR LF or LF after each) up to the
// first record of another type, which ends the file. Pages hold exactly
// `pageBytes` bytes: a record that crosses the end of a page goes on at the
// start of the next; a last page with an odd byte count gets one 0xFF, and
// no page is empty. A file is refused whole, with the reason in `error`,
// when a field is not hexadecimal, a checksum is wrong, a record holds more
// than 16 bytes, a record's address does not continue its page, the end
// record is missing, the pages would be more than the pool holds, or the
// page size is 0.
class CFirmwareFile {
public:
    using Pages = std::vector<std::unique_ptr<CPage>>;
    // Files above this size are refused unread (64 full pages need far less).
    static constexpr std::size_t kMaxFileBytes = 512U * 1024U;

    // `pages` is filled only when the whole text was read.
    static bool parse(std::string_view text, std::uint32_t pageBytes, Pages& pages, std::string& error);
    // The file's text from the data directory; false when it cannot be read.
    static bool readText(const std::string& fileName, std::string& text, std::string& error);
};

}  // namespace ASL
