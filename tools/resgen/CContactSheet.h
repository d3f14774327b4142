// A contact sheet: every picture of one family side by side with its name, the key colour shown as a checkerboard,
// so that a person sees a whole family at once.
#pragma once

#include "CGlyphSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

class CContactSheet {
public:
    // Tiles hold a picture of at most `tileSide` pixels a side (larger ones are scaled down).
    explicit CContactSheet(int tileSide = 120) : m_tileSide(tileSide) {}

    void add(const std::string& name, int width, int height, const std::vector<std::uint32_t>& pixels, bool whiteKey,
             bool blackKey);
    bool empty() const { return m_tiles.empty(); }
    // The sheet, `columns` tiles a row, written as PNG pages of at most `rows` rows: `<stem>.png`, `<stem>-2.png` ...;
    // false when one could not be written.
    bool write(const std::string& stem, CGlyphSource& glyphs, int columns = 8, int rows = 6) const;

private:
    bool writePage(const std::string& path, CGlyphSource& glyphs, std::size_t first, std::size_t count,
                   int columns) const;

    struct STile {
        std::string name;
        int width{0};
        int height{0};
        std::vector<std::uint32_t> pixels;
        bool whiteKey{false};
        bool blackKey{false};
    };
    int m_tileSide;
    std::vector<STile> m_tiles;
};

}  // namespace resgen
