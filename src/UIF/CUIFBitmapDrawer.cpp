/*
 * Edits 32-bit pixels in place through a table of row pointers, so the same operations serve a
 * decoded bitmap and a rectangle of the screen's drawing buffer. A constructor fills m_rows and
 * m_width once it has accepted the area; after a refusal both stay empty and the operations find
 * nothing to do. The pixels are not owned, so the bitmap or the drawing buffer must outlive the
 * drawer. paintFrame uses no drawer and works on two bitmaps directly.
 */
#include "UIF/CUIFBitmapDrawer.h"

#include "OSSI/Assert.h"

#include "kit/L32Screen.h"

#include <algorithm>
#include <cstdlib>

namespace UIF {

namespace {

constexpr const char* kCUIFBitmapDrawerSource = "CUIFBitmapDrawer";
constexpr std::int64_t kOne = 65536;

std::uint32_t channel(PegColor c, int shift)
{
    return (c >> shift) & 0xFF;
}

// Each channel: colour * (255 - t) / 255 + pixel * t / 255.
PegColor blend(PegColor pixel, PegColor colour)
{
    const std::uint32_t t = colour >> 24;
    if (t == 0) {
        return colour & 0x00FFFFFFu;
    }
    PegColor result = 0;
    for (const int shift : {0, 8, 16}) {
        const std::uint32_t value = channel(colour, shift) * (255 - t) / 255 + channel(pixel, shift) * t / 255;
        result |= value << shift;
    }
    return result;
}

}  // namespace

CUIFBitmapDrawer::CUIFBitmapDrawer(PegBitmap* bitmap)
{
    if (!VXK_CHECK(bitmap != nullptr && bitmap->pixels != nullptr, kCUIFBitmapDrawerSource, 1)) {
        return;
    }
    // Both sides are checked, so that each one too long is reported.
    const bool heightFits = VXK_CHECK(bitmap->height <= kMaxSide, kCUIFBitmapDrawerSource, 2);
    const bool widthFits = VXK_CHECK(bitmap->width <= kMaxSide, kCUIFBitmapDrawerSource, 3);
    const bool fits = heightFits && widthFits;
    if (!fits) {
        return;
    }
    m_width = bitmap->width;
    for (int y = 0; y < bitmap->height; ++y) {
        m_rows.push_back(bitmap->pixels + static_cast<std::size_t>(y) * bitmap->width);
    }
}

// Coordinates count from the clipped area, not from `rect`: on a screen starting at 0, a rect with
// left = -5 has its own column 5 at the drawer's x = 0. An empty intersection is no failed check,
// it just leaves the drawer without rows.
CUIFBitmapDrawer::CUIFBitmapDrawer(L32Screen* screen, const PegRect& rect)
{
    if (!VXK_CHECK(screen != nullptr, kCUIFBitmapDrawerSource, 4)) {
        return;
    }
    const PegRect area = rect.intersect(screen->getRect());
    if (area.isEmpty()) {
        return;
    }
    const bool heightFits = VXK_CHECK(area.height() <= kMaxSide, kCUIFBitmapDrawerSource, 5);
    const bool widthFits = VXK_CHECK(area.width() <= kMaxSide, kCUIFBitmapDrawerSource, 6);
    const bool fits = heightFits && widthFits;
    if (!fits) {
        return;
    }
    m_width = area.width();
    // PegRect's bottom is inclusive, hence <=. Adding area.left here lets the operations index
    // every row from x = 0.
    for (int y = area.top; y <= area.bottom; ++y) {
        m_rows.push_back(screen->getDrawBuffer() + static_cast<std::size_t>(y) * screen->getStride() + area.left);
    }
}

void CUIFBitmapDrawer::drawLine(int x0, int y0, int x1, int y1, PegColor colour)
{
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // The line is drawn opaque: the weight in the top byte is dropped, not blended.
    const PegColor value = colour & 0x00FFFFFFu;
    const auto plot = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < m_width && y < rows()) {
            at(x, y) = value;
        }
    };
    // A single point is handled apart, as the steps below divide by `steps`.
    if (steps == 0) {
        plot(x0, y0);
        return;
    }
    // 16.16 fixed point along the other axis, half a pixel in.
    const std::int64_t stepX = static_cast<std::int64_t>(dx) * kOne / steps;
    const std::int64_t stepY = static_cast<std::int64_t>(dy) * kOne / steps;
    std::int64_t fx = static_cast<std::int64_t>(x0) * kOne + kOne / 2;
    std::int64_t fy = static_cast<std::int64_t>(y0) * kOne + kOne / 2;
    // From (0, 0) to (4, 2) there are 4 steps, stepX is 1.0 and stepY 0.5; fy runs 0.5, 1.0, 1.5,
    // 2.0, 2.5, which gives the rows 0, 1, 1, 2, 2. Using <= includes the end point.
    for (int i = 0; i <= steps; ++i) {
        plot(static_cast<int>(fx >> 16), static_cast<int>(fy >> 16));
        fx += stepX;
        fy += stepY;
    }
}

// Whole 32-bit values are compared and stored without blending, so a pixel matches only if its top
// byte equals the key's too.
void CUIFBitmapDrawer::replaceColor(PegColor key, PegColor colour)
{
    for (PegColor* row : m_rows) {
        std::replace(row, row + m_width, key, colour);
    }
}

// Weights each inner pixel 4 and its four direct neighbours 1 each, then divides by 8, so an even
// area keeps its colour. A lone 80 among zeros becomes 40 and its inner neighbours 10. The
// outermost rows and columns are read but not changed.
void CUIFBitmapDrawer::soften()
{
    if (m_width < 3 || rows() < 3) {
        return;
    }
    // Rows are overwritten as the loop goes down, so the unsoftened values of the row above and of
    // the current row are kept as copies. The row below is still untouched and is read directly.
    m_previousLine.assign(m_rows[0], m_rows[0] + m_width);
    for (int y = 1; y < rows() - 1; ++y) {
        m_currentLine.assign(m_rows[static_cast<std::size_t>(y)], m_rows[static_cast<std::size_t>(y)] + m_width);
        const PegColor* below = m_rows[static_cast<std::size_t>(y) + 1];
        for (int x = 1; x < m_width - 1; ++x) {
            PegColor result = 0;
            for (const int shift : {0, 8, 16}) {
                const std::uint32_t sum = 4 * channel(m_currentLine[static_cast<std::size_t>(x)], shift) +
                                          channel(m_previousLine[static_cast<std::size_t>(x)], shift) +
                                          channel(below[x], shift) +
                                          channel(m_currentLine[static_cast<std::size_t>(x) - 1], shift) +
                                          channel(m_currentLine[static_cast<std::size_t>(x) + 1], shift);
                result |= (sum / 8) << shift;
            }
            at(x, y) = result;
        }
        // The copy of this row becomes the row above for the next pass; the other buffer is
        // refilled by the next assign.
        std::swap(m_previousLine, m_currentLine);
    }
}

void CUIFBitmapDrawer::receive(int x, int y, PegColor colour)
{
    at(x, y) = blend(at(x, y), colour);
}

// Blends `light` into the non-key cells above and left of a key pixel and `dark` into those below
// and right. The work is done in place, so a cell touching several key pixels is blended once for
// each of them, and stronger each time.
void CUIFBitmapDrawer::bevel(PegColor key, PegColor light, PegColor dark)
{
    if (m_width < 4 || rows() < 4) {
        return;
    }
    // The bounds keep x - 1, y - 1, x + 1 and y + 1 inside the area. Key pixels in the first row
    // or column, or in the last two, start no bevel.
    for (int y = 1; y <= rows() - 3; ++y) {
        for (int x = 1; x <= m_width - 3; ++x) {
            if (at(x, y) != key) {
                continue;
            }
            const int lightCells[3][2] = {{x - 1, y - 1}, {x, y - 1}, {x - 1, y}};
            const int darkCells[3][2] = {{x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
            for (const auto& c : lightCells) {
                if (at(c[0], c[1]) != key) {
                    receive(c[0], c[1], light);
                }
            }
            for (const auto& c : darkCells) {
                if (at(c[0], c[1]) != key) {
                    receive(c[0], c[1], dark);
                }
            }
        }
    }
}

// Only k1 and k2 pixels get edges, while all four keys are protected from being painted over. The
// later paint wins in a one-pixel gap between two such pixels: `outer` when they lie side by side,
// `inner` when they lie one above the other, as rows run from the bottom up.
void CUIFBitmapDrawer::markEdges(PegColor k1, PegColor k2, PegColor k3, PegColor k4, PegColor outer, PegColor inner)
{
    const auto isKey = [&](PegColor p) { return p == k1 || p == k2 || p == k3 || p == k4; };
    const auto paint = [&](int x, int y, PegColor colour) {
        if (!isKey(at(x, y))) {
            at(x, y) = colour & 0x00FFFFFFu;
        }
    };
    for (int y = rows() - 2; y >= 1; --y) {
        for (int x = 0; x <= m_width - 3; ++x) {
            const PegColor p = at(x, y);
            if (p != k1 && p != k2) {
                continue;
            }
            paint(x + 1, y, inner);
            paint(x, y + 1, inner);
            paint(x, y - 1, outer);
            // x starts at 0 here, so the left neighbour needs its own test; the loop bounds cover
            // the other three.
            if (x > 0) {
                paint(x - 1, y, outer);
            }
        }
    }
}

void paintFrame(PegBitmap& target, int x, int y, const PegBitmap& frame)
{
    if (target.pixels == nullptr || frame.pixels == nullptr) {
        return;
    }
    const bool transparent = frame.hasTransparency();
    for (int row = 0; row < frame.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= target.height) {
            continue;
        }
        for (int col = 0; col < frame.width; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= target.width) {
                continue;
            }
            // Rows are packed without padding, so the width serves as the stride for both bitmaps.
            const PegColor pixel = frame.pixels[static_cast<std::size_t>(row) * frame.width + col];
            if (!transparent || pixel != frame.transparentColor) {
                target.pixels[static_cast<std::size_t>(ty) * target.width + tx] = pixel;
            }
        }
    }
}

}  // namespace UIF
