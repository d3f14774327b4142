// Font generator: renders a TrueType font with FreeType into the kit's font file (monochrome glyph strips in segments),
// and optionally into a C++ source that holds the file's bytes for the kit's built-in fonts.
//   vxk_fontgen [--ranges <first-last,...>] <font.ttf> <line height in pixels> <out.bin> [<out.cpp> <symbol>]
// Ranges are decimal or 0x-hexadecimal character codes; without them, printable ASCII and Latin-1.
#include "image/LittleEndian.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint8_t kMagic0 = 0x34;
constexpr std::uint8_t kMagic1 = 0x12;
constexpr std::size_t kHeaderSize = 144;
constexpr std::uint8_t kBitAligned = 0;
// Printable ASCII and the printable part of Latin-1, one segment each.
constexpr std::pair<int, int> kDefaultRanges[] = {{32, 126}, {160, 255}};
// A segment holds at most this many glyphs, and its glyph strip at most
// 65535 bits, so that its 16-bit bit offsets hold; longer ranges are split.
constexpr int kMaxGlyphsPerSegment = 4000;
constexpr unsigned kMaxStripBits = 0xFFFF;
constexpr int kLastCode = 0xFFFF;

struct SGlyph {
    int width{0};
    std::vector<std::uint8_t> pixels;  // height rows of width bytes, 1 = set
};

SGlyph renderGlyph(FT_Face face, int code, int ascent, int height)
{
    SGlyph glyph;
    if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) !=
        0) {
        return glyph;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int left = std::max(0, static_cast<int>(slot->bitmap_left));
    glyph.width = std::max(static_cast<int>(slot->advance.x >> 6), left + static_cast<int>(bitmap.width));
    glyph.pixels.assign(static_cast<std::size_t>(glyph.width * height), 0);
    for (int r = 0; r < static_cast<int>(bitmap.rows); ++r) {
        const int y = ascent - slot->bitmap_top + r;
        if (y < 0 || y >= height) {
            continue;
        }
        const unsigned char* row = bitmap.buffer + r * bitmap.pitch;
        for (int c = 0; c < static_cast<int>(bitmap.width); ++c) {
            if ((row[c / 8] & (0x80 >> (c % 8))) != 0) {
                glyph.pixels[static_cast<std::size_t>(y * glyph.width + left + c)] = 1;
            }
        }
    }
    return glyph;
}

// Writes one segment from `first` on, up to `last` or as far as one segment
// holds; answers the last character code written.
int appendSegment(std::vector<std::uint8_t>& out, FT_Face face, int first, int last, int ascent, int descent)
{
    const int height = ascent + descent;
    std::vector<SGlyph> glyphs;
    std::vector<unsigned> offsets{0};
    for (int code = first; code <= last && code - first < kMaxGlyphsPerSegment; ++code) {
        SGlyph glyph = renderGlyph(face, code, ascent, height);
        if (offsets.back() + static_cast<unsigned>(glyph.width) > kMaxStripBits) {
            break;
        }
        offsets.push_back(offsets.back() + static_cast<unsigned>(glyph.width));
        glyphs.push_back(std::move(glyph));
    }
    last = first + static_cast<int>(glyphs.size()) - 1;
    const unsigned bytesPerLine = (offsets.back() + 7) / 8;
    std::vector<std::uint8_t> data(static_cast<std::size_t>(bytesPerLine) * height, 0);
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < glyphs[g].width; ++x) {
                if (glyphs[g].pixels[static_cast<std::size_t>(y * glyphs[g].width + x)] != 0) {
                    const unsigned bit = offsets[g] + static_cast<unsigned>(x);
                    data[static_cast<std::size_t>(y) * bytesPerLine + bit / 8] |=
                        static_cast<std::uint8_t>(0x80 >> (bit % 8));
                }
            }
        }
    }
    out.push_back(kBitAligned);
    out.push_back(static_cast<std::uint8_t>(ascent));
    out.push_back(static_cast<std::uint8_t>(descent));
    out.push_back(static_cast<std::uint8_t>(height));
    image::appendU16(out, bytesPerLine);
    image::appendU16(out, static_cast<unsigned>(first));
    image::appendU16(out, static_cast<unsigned>(last));
    out.insert(out.end(), 14, 0);
    image::appendU16(out, static_cast<unsigned>(offsets.size()));
    for (unsigned o : offsets) {
        image::appendU16(out, o);
    }
    image::appendU32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return last;
}

// "first-last,first-last..." with decimal or 0x-hexadecimal codes.
bool parseRanges(const std::string& text, std::vector<std::pair<int, int>>& ranges)
{
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t comma = text.find(',', at);
        if (comma == std::string::npos) {
            comma = text.size();
        }
        const std::string item = text.substr(at, comma - at);
        const std::size_t dash = item.find('-');
        if (dash == std::string::npos) {
            return false;
        }
        // `end` points into the texts, so they live until it is read.
        const std::string firstText = item.substr(0, dash);
        const std::string lastText = item.substr(dash + 1);
        char* end = nullptr;
        const long first = std::strtol(firstText.c_str(), &end, 0);
        const bool firstOk = end != nullptr && *end == '\0' && dash > 0;
        const long last = std::strtol(lastText.c_str(), &end, 0);
        const bool lastOk = end != nullptr && *end == '\0' && dash + 1 < item.size();
        if (!firstOk || !lastOk || first < 0 || last < first || last > kLastCode) {
            return false;
        }
        ranges.emplace_back(static_cast<int>(first), static_cast<int>(last));
        at = comma + 1;
    }
    return !ranges.empty();
}

bool writeFile(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary);
        file << text;
        if (!file.flush()) {
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string cppSource(const std::vector<std::uint8_t>& bytes, const std::string& symbol)
{
    std::string text =
        "// Generated by vxk_fontgen: a kit font file built into the program.\n#include <cstddef>\n"
        "#include <cstdint>\n\nextern const std::uint8_t " +
        symbol + "[];\nextern const std::size_t " + symbol + "Size;\n\nconst std::uint8_t " + symbol + "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text += (i % 16 == 0 ? "\n    " : " ") + std::to_string(bytes[i]) + ",";
    }
    text += "\n};\nconst std::size_t " + symbol + "Size = sizeof " + symbol + ";\n";
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::pair<int, int>> ranges;
    if (argc > 2 && std::string(argv[1]) == "--ranges") {
        if (!parseRanges(argv[2], ranges)) {
            std::fprintf(stderr, "Error: the ranges %s are not first-last,... of codes up to 0xFFFF\n", argv[2]);
            return 1;
        }
        argc -= 2;
        argv += 2;
    } else {
        ranges.assign(std::begin(kDefaultRanges), std::end(kDefaultRanges));
    }
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr,
                     "usage: vxk_fontgen [--ranges <first-last,...>] <font.ttf> <line height> <out.bin> "
                     "[<out.cpp> <symbol>]\n");
        return 2;
    }
    const int lineHeight = std::atoi(argv[2]);
    if (lineHeight < 6 || lineHeight > 64) {
        std::fprintf(stderr, "Error: line height %s is not between 6 and 64\n", argv[2]);
        return 1;
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0) {
        std::fprintf(stderr, "Error: cannot open the font %s\n", argv[1]);
        return 1;
    }
    // The largest pixel size whose ascent and descent fit the line height;
    // what is left over goes above the ascent.
    int ascent = 0;
    int descent = 0;
    for (int size = lineHeight; size >= 4; --size) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
        ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
        descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
        if (ascent + descent <= lineHeight) {
            break;
        }
    }
    ascent += lineHeight - (ascent + descent);

    std::vector<std::uint8_t> bytes{kMagic0, kMagic1};
    bytes.insert(bytes.end(), kHeaderSize, 0);
    for (const auto& [first, last] : ranges) {
        for (int from = first; from <= last;) {
            const int written = appendSegment(bytes, face, from, last, ascent, descent);
            if (written < from) {
                std::fprintf(stderr, "Error: the glyph of %d is wider than a segment\n", from);
                return 1;
            }
            from = written + 1;
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    if (!writeFile(argv[3], std::string(bytes.begin(), bytes.end()))) {
        std::fprintf(stderr, "Error: cannot write %s\n", argv[3]);
        return 1;
    }
    if (argc == 6 && !writeFile(argv[4], cppSource(bytes, argv[5]))) {
        std::fprintf(stderr, "Error: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
