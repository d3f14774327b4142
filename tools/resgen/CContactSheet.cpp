/*
 * Lays collected pictures out as captioned tiles in a grid and writes them as PNG pages. add()
 * gathers the tiles, write() splits them into pages in the order they were added, and writePage()
 * draws one page into a plain pixel buffer. Both writing methods leave the tiles as they are.
 */
#include "CContactSheet.h"

#include "kit/PegPng.h"

#include <algorithm>

namespace resgen {
namespace {

// Holds both caption lines, which begin 1 and 12 rows below the picture's square.
constexpr int kCaptionHeight = 26;
constexpr int kGap = 6;
constexpr std::uint32_t kSheetColour = 0xF2F2F2;
constexpr std::uint32_t kCaptionInk = 0x202020;

}  // namespace

// `pixels` needs width x height values, row by row as 0xRRGGBB; writePage indexes them without a
// check.
void CContactSheet::add(const std::string& name, int width, int height, const std::vector<std::uint32_t>& pixels,
                        bool whiteKey, bool blackKey)
{
    m_tiles.push_back(STile{name, width, height, pixels, whiteKey, blackKey});
}

bool CContactSheet::write(const std::string& stem, CGlyphSource& glyphs, int columns, int rows) const
{
    // Raising both to at least 1 keeps `perPage` above 0, without which the loop would not
    // advance. With 4 x 3 a page, 25 tiles start pages at 0, 12 and 24.
    const std::size_t perPage = static_cast<std::size_t>(std::max(1, columns) * std::max(1, rows));
    int page = 1;
    for (std::size_t first = 0; first < m_tiles.size(); first += perPage, ++page) {
        // The first page is "stem.png", the next "stem-2.png". Without tiles no file is written
        // and the result is still true; after a failure the earlier pages remain.
        const std::string path = stem + (page == 1 ? std::string() : "-" + std::to_string(page)) + ".png";
        if (!writePage(path, glyphs, first, std::min(perPage, m_tiles.size() - first), columns)) {
            return false;
        }
    }
    return true;
}

bool CContactSheet::writePage(const std::string& path, CGlyphSource& glyphs, std::size_t first, std::size_t tiles,
                              int columns) const
{
    const int count = static_cast<int>(tiles);
    // A page with fewer tiles than columns is only as wide as its tiles. Rows are rounded up: 7
    // tiles in 3 columns take (7 + 2) / 3 = 3.
    columns = std::max(1, std::min(columns, count));
    const int rows = (count + columns - 1) / columns;
    const int cellWidth = m_tileSide + kGap;
    const int cellHeight = m_tileSide + kCaptionHeight + kGap;
    const int width = columns * cellWidth + kGap;
    const int height = rows * cellHeight + kGap;
    std::vector<std::uint32_t> sheet(static_cast<std::size_t>(width) * height, kSheetColour);
    auto put = [&](int x, int y, std::uint32_t colour) {
        if (x >= 0 && y >= 0 && x < width && y < height) {
            sheet[static_cast<std::size_t>(y) * width + x] = colour;
        }
    };
    for (int i = 0; i < count; ++i) {
        const STile& tile = m_tiles[first + static_cast<std::size_t>(i)];
        const int left = kGap + (i % columns) * cellWidth;
        const int top = kGap + (i / columns) * cellHeight;
        // Shrunk by a whole factor until it fits, so that the pixels stay sharp.
        int factor = 1;
        // For a side of 100, a 250 x 90 picture stops at factor 3 and is shown as 83 x 30. Smaller
        // pictures keep their size.
        while (tile.width / factor > m_tileSide || tile.height / factor > m_tileSide) {
            ++factor;
        }
        const int shownWidth = tile.width / factor;
        const int shownHeight = tile.height / factor;
        const int x0 = left + (m_tileSide - shownWidth) / 2;
        const int y0 = top + (m_tileSide - shownHeight) / 2;
        for (int y = 0; y < shownHeight; ++y) {
            for (int x = 0; x < shownWidth; ++x) {
                // Takes one pixel of each factor x factor square and mixes nothing, so key colours
                // stay exact for the test below.
                std::uint32_t pixel = tile.pixels[static_cast<std::size_t>(y * factor) * tile.width + x * factor];
                const bool open = (tile.whiteKey && pixel == 0xFFFFFF) || (tile.blackKey && pixel == 0x000000);
                if (open) {
                    // Transparent parts show as a checkerboard of 4 x 4 squares, which tells them
                    // from drawn white or black.
                    pixel = ((x / 4 + y / 4) % 2 == 0) ? 0xCCCCCC : 0xE6E6E6;
                }
                put(x0 + x, y0 + y, pixel);
            }
        }
        // The picture's outline, one pixel outside it.
        for (int x = -1; x <= shownWidth; ++x) {
            put(x0 + x, y0 - 1, 0x9A9A9A);
            put(x0 + x, y0 + shownHeight, 0x9A9A9A);
        }
        for (int y = -1; y <= shownHeight; ++y) {
            put(x0 - 1, y0 + y, 0x9A9A9A);
            put(x0 + shownWidth, y0 + y, 0x9A9A9A);
        }
        // The name and the size below the picture, each cut at the tile's width.
        const std::string lines[] = {tile.name, std::to_string(tile.width) + " x " + std::to_string(tile.height)};
        for (int line = 0; line < 2; ++line) {
            // Captions may be 4 pixels wider than the square while cells lie 6 further apart, so
            // neighbours keep 2 pixels between them.
            const SMask text = glyphs.renderText(lines[line], 10, m_tileSide + kGap - 2);
            const int shown = std::min(text.width, m_tileSide + kGap - 2);
            const int tx = left + (m_tileSide - shown) / 2;
            const int ty = top + m_tileSide + 1 + line * 11;
            for (int y = 0; y < text.height; ++y) {
                for (int x = 0; x < shown; ++x) {
                    // Ink is set fully or not at all; the mask's smoothing is not carried over.
                    if (text.at(x, y) > 0.35f) {
                        put(tx + x, ty + y, kCaptionInk);
                    }
                }
            }
        }
    }
    std::vector<PegColor> pixels(sheet.begin(), sheet.end());
    return pegWritePngFile(path, pixels.data(), width, height, width);
}

}  // namespace resgen
