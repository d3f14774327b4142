// BMP files of 24-bit pictures: what the screens' picture streams and the design generator's previews write.
#pragma once

#include <cstdint>
#include <vector>

namespace image {

// Appends to `out` the BMP file of `height` rows of `width` pixels (0x00RRGGBB, the top byte dropped), top row
// first and without padding: the file's header, then the rows from the bottom, each blue, green, red and padded with
// zeros to a multiple of 4 bytes, uncompressed. A `height` of 0 writes the header alone (`pixels` may then be null).
void appendBmpFile(std::vector<std::uint8_t>& out, const std::uint32_t* pixels, std::uint32_t width,
                   std::uint32_t height);

}  // namespace image
