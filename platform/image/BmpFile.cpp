/*
 * Builds an uncompressed 24-bit BMP in memory by appending the header fields and then the pixel
 * rows to the caller's vector, behind whatever bytes it already holds.
 */
#include "image/BmpFile.h"

#include "image/LittleEndian.h"

#include <cstddef>

namespace image {

namespace {

// The file header (14 bytes) and the information header (40 bytes).
constexpr std::uint32_t kHeaderSize = 54;
constexpr std::uint32_t kInfoHeaderSize = 40;

}  // namespace

void appendBmpFile(std::vector<std::uint8_t>& out, const std::uint32_t* pixels, std::uint32_t width,
                   std::uint32_t height)
{
    // Rounds the three-byte pixels up to a multiple of 4: a width of 5 has 15 bytes of colour and
    // takes 16.
    const std::uint32_t rowSize = (width * 3 + 3) / 4 * 4;
    const std::uint32_t dataSize = rowSize * height;
    out.reserve(out.size() + kHeaderSize + dataSize);
    out.push_back('B');
    out.push_back('M');
    appendU32(out, kHeaderSize + dataSize);
    appendU32(out, 0);
    appendU32(out, kHeaderSize);
    appendU32(out, kInfoHeaderSize);
    appendU32(out, width);
    appendU32(out, height);
    appendU16(out, 1);
    appendU16(out, 24);
    // No compression, the size of the rows; no resolution, the whole colour range, no palette.
    appendU32(out, 0);
    appendU32(out, dataSize);
    appendU32(out, 0);
    appendU32(out, 0);
    appendU32(out, 0);
    appendU32(out, 0);
    // The decrement sits in the condition because `row` is unsigned and could not fall below 0; a
    // height of 0 ends the loop before `pixels` is touched.
    for (std::uint32_t row = height; row-- > 0;) {
        const std::uint32_t* source = pixels + static_cast<std::size_t>(row) * width;
        for (std::uint32_t x = 0; x < width; ++x) {
            out.push_back(static_cast<std::uint8_t>(source[x]));
            out.push_back(static_cast<std::uint8_t>(source[x] >> 8));
            out.push_back(static_cast<std::uint8_t>(source[x] >> 16));
        }
        out.resize(out.size() + (rowSize - width * 3), 0);
    }
}

}  // namespace image
