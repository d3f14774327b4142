// Resource generator: draws the pictures of the user interface's archives and the language items of the two
// language archives (their help pages come from the page generator), each archive as a folder "<name>.zip" that
// the data layout packs; draws the skin archives' wallpaper textures and the wallpaper archive.
//   vxk_resgen <small font.bin> <placeholder font.bin> <picture list> <out folder>
// Picture list: one picture a line, "<archive> <width> <height> <name>", the archive "graphics" or "thumbnails";
// the name is the rest of the line, kept byte for byte (blanks too). Lines that are empty or begin with "#" are
// skipped. Each picture is filled with a colour made from its name (never white or black, the
// transparent colours of the screens), framed in a darker shade, with its name in dark grey inside it: in the
// small font, or the smaller placeholder font, wrapped, and shortened in the middle when even that does not hold
// it (`CPlaceholderName`).
#include "CPlaceholderName.h"

#include "kit/PegFontFile.h"
#include "kit/PegPng.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A picture larger than this on either side is a mistake in the list.
constexpr int kMaxSide = 2048;
constexpr PegColor kTextColour = 0x303030;
// The language items' pictures: the name on the item, normal and pressed.
constexpr int kItemWidth = 120;
constexpr int kItemHeight = 40;

struct SLanguage {
    const char* archive;
    const char* displayName;
};
constexpr SLanguage kLanguages[] = {{"ui_language_english.zip", "English"}, {"ui_language_german.zip", "Deutsch"}};

class CPicture {
public:
    CPicture(int width, int height, PegColor fill)
        : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, fill)
    {
    }
    void set(int x, int y, PegColor colour)
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
            m_pixels[static_cast<std::size_t>(y) * m_width + x] = colour;
        }
    }
    void frame(PegColor colour)
    {
        for (int x = 0; x < m_width; ++x) {
            set(x, 0, colour);
            set(x, m_height - 1, colour);
        }
        for (int y = 0; y < m_height; ++y) {
            set(0, y, colour);
            set(m_width - 1, y, colour);
        }
    }
    // Latin-1 bytes of `text` from (x, y), the top of the line; clipped to the picture.
    void text(const PegFontSegment& font, int x, int y, const std::string& text, PegColor colour)
    {
        for (const char c : text) {
            int offset = 0;
            int width = 0;
            const PegFontSegment* segment = font.findGlyph(static_cast<unsigned char>(c), offset, width);
            if (segment == nullptr) {
                segment = font.findGlyph('?', offset, width);
            }
            if (segment == nullptr) {
                continue;
            }
            for (int row = 0; row < segment->height; ++row) {
                for (int column = 0; column < width; ++column) {
                    if (segment->isSet(offset + column, row)) {
                        set(x + column, y + row, colour);
                    }
                }
            }
            x += width;
        }
    }
    bool write(const fs::path& path) const
    {
        return pegWritePngFile(path.string(), m_pixels.data(), m_width, m_height, m_width);
    }

private:
    int m_width;
    int m_height;
    std::vector<PegColor> m_pixels;
};

// FNV-1a over the name: the same name always gets the same colour.
PegColor colourOf(const std::string& name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // Each channel within 96..223: light enough for the text, never white or black.
    auto channel = [&](int shift) { return static_cast<PegColor>(96 + ((hash >> shift) & 0xFF) % 128); };
    return (channel(0) << 16) | (channel(8) << 8) | channel(16);
}

PegColor darker(PegColor colour)
{
    return ((colour >> 1) & 0x7F7F7F);
}

std::vector<std::string> readLines(const std::string& path, bool& ok)
{
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

// A name that stays inside its archive folder.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

bool drawPictures(const std::vector<const PegFontSegment*>& fonts, const std::string& listPath, const fs::path& out)
{
    bool ok = false;
    const std::vector<std::string> lines = readLines(listPath, ok);
    if (!ok) {
        std::fprintf(stderr, "vxk_resgen: cannot read %s\n", listPath.c_str());
        return false;
    }
    // Both archives exist even when the list names nothing for one.
    fs::create_directories(out / "ui_graphics.zip");
    fs::create_directories(out / "ui_thumbnails.zip");
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string archive;
        int width = 0;
        int height = 0;
        in >> archive >> width >> height;
        std::string name;
        std::getline(in >> std::ws, name);
        if ((archive != "graphics" && archive != "thumbnails") || width <= 0 || height <= 0 || width > kMaxSide ||
            height > kMaxSide || !isPlainName(name)) {
            std::fprintf(stderr, "vxk_resgen: bad picture line: %s\n", line.c_str());
            return false;
        }
        const fs::path folder = out / ("ui_" + archive + ".zip");
        const PegColor fill = colourOf(name);
        CPicture picture(width, height, fill);
        picture.frame(darker(fill));
        const CPlaceholderName shown(name, width, height, fonts);
        for (const CPlaceholderName::SLine& row : shown.lines()) {
            picture.text(*shown.font(), row.x, row.y, row.text, kTextColour);
        }
        if (!picture.write(folder / (name + ".png"))) {
            std::fprintf(stderr, "vxk_resgen: cannot write %s\n", name.c_str());
            return false;
        }
    }
    return true;
}

bool writeLanguages(const PegFontSegment& font, const fs::path& out)
{
    for (std::size_t language = 0; language < std::size(kLanguages); ++language) {
        const fs::path folder = out / kLanguages[language].archive;
        fs::create_directories(folder);
        for (const bool pressed : {false, true}) {
            const PegColor fill = pressed ? 0x3C78C8 : 0xD2D2D2;
            CPicture item(kItemWidth, kItemHeight, fill);
            item.frame(darker(fill));
            item.text(font, 8, (kItemHeight - font.height) / 2, kLanguages[language].displayName,
                      pressed ? 0xF0F0F0 : kTextColour);
            if (!item.write(folder / (pressed ? "languagepressed.png" : "languagenormal.png"))) {
                return false;
            }
        }
    }
    return true;
}

// The looks of the GUI style: two skin archives with two wallpaper textures each (the screen's size), their
// thumbnails and a preview, and the wallpaper archive with a thumbnail without picture and one with its picture.
constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 272;
constexpr int kThumbnailWidth = 60;
constexpr int kThumbnailHeight = 34;

// Diagonal stripes of two shades, `period` pixels wide.
CPicture texture(int width, int height, PegColor first, PegColor second, int period)
{
    CPicture picture(width, height, first);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (((x + y) / period) % 2 != 0) {
                picture.set(x, y, second);
            }
        }
    }
    return picture;
}

bool writeLooks(const PegFontSegment& font, const fs::path& out)
{
    struct STexture {
        PegColor first;
        PegColor second;
    };
    const STexture skins[2][2] = {{{0xB4C8DC, 0xA0B4C8}, {0xC8DCB4, 0xB4C8A0}},
                                  {{0xDCC8B4, 0xC8B4A0}, {0xC8B4DC, 0xB4A0C8}}};
    for (int skin = 0; skin < 2; ++skin) {
        const fs::path folder = out / ("ui_skin_" + std::to_string(skin + 1) + ".zip");
        fs::create_directories(folder);
        for (int number = 0; number < 2; ++number) {
            const STexture& colours = skins[skin][number];
            const std::string digits = "0" + std::to_string(number + 1);
            if (!texture(kScreenWidth, kScreenHeight, colours.first, colours.second, 12)
                     .write(folder / ("wallpapertexture" + digits + ".png")) ||
                !texture(kThumbnailWidth, kThumbnailHeight, colours.first, colours.second, 4)
                     .write(folder / ("WallpaperTextureSmall" + digits + ".png"))) {
                return false;
            }
        }
        CPicture preview = texture(kThumbnailWidth, kThumbnailHeight, skins[skin][0].first, skins[skin][1].first, 8);
        preview.frame(darker(skins[skin][0].first));
        preview.text(font, 4, 4, "Skin " + std::to_string(skin + 1), kTextColour);
        if (!preview.write(folder / "skin_preview.png")) {
            return false;
        }
    }
    const fs::path wallpapers = out / "ui_wallpapers.zip";
    fs::create_directories(wallpapers);
    // The archive lists its members by name: "classic_" (plain panels) is style 0, "linen_" style 1.
    CPicture classic(kThumbnailWidth, kThumbnailHeight, 0xC0C0C0);
    classic.frame(darker(0xC0C0C0));
    classic.text(font, 4, 4, "Classic", kTextColour);
    CPicture linenThumbnail = texture(kThumbnailWidth, kThumbnailHeight, 0xD2C8B4, 0xC3B9A5, 2);
    linenThumbnail.frame(darker(0xD2C8B4));
    linenThumbnail.text(font, 4, 4, "Linen", kTextColour);
    return classic.write(wallpapers / "classic_.png") && linenThumbnail.write(wallpapers / "linen_.png") &&
           texture(kScreenWidth, kScreenHeight, 0xD2C8B4, 0xC3B9A5, 3).write(wallpapers / "linen.png");
}

std::unique_ptr<PegFontSegment> readFont(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::unique_ptr<PegFontSegment> font = pegReadFontFile(bytes.data(), bytes.size());
    if (!font) {
        std::fprintf(stderr, "vxk_resgen: no font in %s\n", path);
    }
    return font;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: vxk_resgen <small font.bin> <placeholder font.bin> <picture list> <out folder>\n");
        return 2;
    }
    const std::unique_ptr<PegFontSegment> font = readFont(argv[1]);
    const std::unique_ptr<PegFontSegment> smaller = readFont(argv[2]);
    if (!font || !smaller) {
        return 1;
    }
    const fs::path out(argv[4]);
    // Made afresh, so that a row taken out of a list leaves no picture behind.
    std::error_code ignored;
    fs::remove_all(out, ignored);
    fs::create_directories(out);
    if (!drawPictures({font.get(), smaller.get()}, argv[3], out) || !writeLanguages(*font, out) ||
        !writeLooks(*font, out)) {
        return 1;
    }
    return 0;
}
