// The kit's font files: monochrome glyph strips in segments of consecutive character codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// One segment: characters `first` to `last`; glyph i occupies the bits
// offsets[i] to offsets[i + 1] - 1 of every scan line (most significant bit
// first); `height` scan lines of `bytesPerLine` bytes.
struct PegFontSegment {
    std::uint8_t type{0};
    std::uint8_t ascent{0};
    std::uint8_t descent{0};
    std::uint8_t height{0};
    std::uint16_t bytesPerLine{0};
    std::uint16_t first{0};
    std::uint16_t last{0};
    std::vector<std::uint16_t> offsets;
    std::vector<std::uint8_t> data;
    std::shared_ptr<PegFontSegment> next;

    // The glyph of `code` in this chain: its segment, bit offset and width;
    // null when no segment holds it.
    const PegFontSegment* findGlyph(unsigned code, int& offset, int& width) const;
    bool isSet(int bit, int row) const
    {
        return (data[static_cast<std::size_t>(row) * bytesPerLine + static_cast<std::size_t>(bit) / 8] &
                (0x80 >> (bit % 8))) != 0;
    }
};

// The segments of a font file's bytes: magic 0x34 0x12, 144 header bytes,
// then segments until the end. A segment whose offsets or glyph data do not
// fit what it says (or what is there) ends the chain; null when no segment
// was read.
std::unique_ptr<PegFontSegment> pegReadFontFile(const std::uint8_t* bytes, std::size_t size);
