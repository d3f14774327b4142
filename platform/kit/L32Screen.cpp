/*
 * Rasterises shapes, text and pictures into a drawing buffer and copies finished areas to a
 * display buffer. Fills, lines and outlines end in `paintSpan`, which picks an opaque or a blended
 * row writer, and these clip each row; pictures go through `forEachOpaque`, which clips once up
 * front. Drawing takes no lock, while `flush`, which writes the display buffer, and `capture`,
 * which reads it, hold the display mutex. On a single-buffer screen both row pointers name the
 * same pixels, so drawing shows without a flush.
 */
#include "kit/L32Screen.h"

#include "kit/PegFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Adding 3 and clearing the low two bits rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
int strideFor(int width)
{
    return (width + 3) & ~3;
}

constexpr PegColor kRgbMask = 0xFFFFFFu;

// `over` laid on `under` by its transparency `over >> 24` (0 opaque).
PegColor blendPixel(PegColor under, PegColor over)
{
    // The two weights add up to 255, and the 127 rounds the division to the nearest value. With
    // `clear` 128, a channel of 200 over 100 gives (200 * 127 + 100 * 128 + 127) / 255 = 150. A
    // `clear` of 255 returns the lower channel unchanged.
    const std::uint32_t clear = over >> 24;
    const std::uint32_t solid = 255u - clear;
    auto channel = [&](int shift) {
        const std::uint32_t a = (over >> shift) & 0xFFu;
        const std::uint32_t b = (under >> shift) & 0xFFu;
        return ((a * solid + b * clear + 127u) / 255u) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

}  // namespace

L32Screen::L32Screen(const PegRect& rect) : PegScreen(rect)
{
    m_stride = strideFor(getWidth());
    const std::size_t count = static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(getHeight());
    // The display buffer lies directly before the drawing buffer.
    m_pixels.assign(count * 2, 0u);
    // Both row pointers point into `m_pixels`, so the vector must not be resized or reassigned
    // once they are set.
    m_displayRows = m_pixels.data();
    m_drawRows = m_pixels.data() + count;
}

L32Screen::L32Screen(const PegRect& rect, SingleBuffer) : PegScreen(rect)
{
    // An off-screen buffer is exactly width x height pixels.
    m_stride = getWidth();
    m_pixels.assign(static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(getHeight()), 0u);
    m_displayRows = m_pixels.data();
    m_drawRows = m_pixels.data();
}

L32Screen::~L32Screen() = default;

// Reads the drawing buffer, so it sees what has been drawn even before a flush. Outside the screen
// it returns 0, which cannot be told from a black pixel.
PegColor L32Screen::getPixel(int x, int y) const
{
    if (!getRect().contains(x, y)) {
        return 0;
    }
    return m_drawRows[static_cast<std::size_t>(y) * m_stride + x];
}

void L32Screen::setPixel(int x, int y, PegColor color)
{
    if (getClip().contains(x, y)) {
        m_drawRows[static_cast<std::size_t>(y) * m_stride + x] = color;
    }
}

void L32Screen::fillSpan(int y, int x1, int x2, PegColor color)
{
    const PegRect& clip = getClip();
    if (y < clip.top || y > clip.bottom) {
        return;
    }
    const int from = std::max<int>(x1, clip.left);
    const int to = std::min<int>(x2, clip.right);
    // A span wholly beside the clip leaves `from` above `to`, and `std::fill` must not be given a
    // reversed range.
    if (from > to) {
        return;
    }
    PegColor* row = m_drawRows + static_cast<std::size_t>(y) * m_stride;
    std::fill(row + from, row + to + 1, color & kRgbMask);
}

void L32Screen::blendSpan(int y, int x1, int x2, PegColor color)
{
    const PegRect& clip = getClip();
    if (y < clip.top || y > clip.bottom) {
        return;
    }
    const int from = std::max<int>(x1, clip.left);
    const int to = std::min<int>(x2, clip.right);
    PegColor* row = m_drawRows + static_cast<std::size_t>(y) * m_stride;
    for (int x = from; x <= to; ++x) {
        row[x] = blendPixel(row[x], color);
    }
}

void L32Screen::paintSpan(int y, int x1, int x2, PegColor color, bool blend)
{
    // A top byte of 0 would blend to exactly the colour itself, so the plain fill gives the same
    // pixels without reading the screen.
    if (blend && (color >> 24) != 0) {
        blendSpan(y, x1, x2, color);
    } else {
        fillSpan(y, x1, x2, color);
    }
}

void L32Screen::fillRect(int left, int top, int right, int bottom, PegColor color, bool blend)
{
    for (int y = std::max<int>(top, getClip().top); y <= std::min<int>(bottom, getClip().bottom); ++y) {
        paintSpan(y, left, right, color, blend);
    }
}

void L32Screen::line(int x1, int y1, int x2, int y2, PegColor color, int width, bool blend)
{
    if (width < 1) {
        return;
    }
    // An even width puts its extra pixel below or to the right: width 4 at y 10 covers rows 9 to
    // 12.
    const int before = (width - 1) / 2;
    const int after = width - 1 - before;
    // A level line is one rectangle thickened only across its direction, so it ends exactly at its
    // end points, while the square pen of a slanted line reaches past them.
    if (y1 == y2) {
        fillRect(std::min(x1, x2), y1 - before, std::max(x1, x2), y1 + after, color, blend);
        return;
    }
    if (x1 == x2) {
        fillRect(x1 - before, std::min(y1, y2), x1 + after, std::max(y1, y2), color, blend);
        return;
    }
    // Bresenham; each point is a square pen of the line's width. A pen of
    // one pixel is one span of one pixel: long track lines are mostly that.
    const auto plot = [&](int x, int y) {
        if (width > 1) {
            fillRect(x - before, y - before, x + after, y + after, color, blend);
        } else {
            paintSpan(y, x, x, color, blend);
        }
    };
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // `dy` is held negative, so one error value serves both axes and a pass may step in x, in y or
    // in both. From (0,0) to (3,1) it starts at 2 and plots (0,0), (1,0), (2,1) and (3,1).
    int error = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
        plot(x, y);
        if (x == x2 && y == y2) {
            break;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void L32Screen::rectangle(const PegRect& rect, const PegBrush& brush)
{
    if (rect.isEmpty()) {
        return;
    }
    const int w = std::max(brush.width, 0);
    const bool blendFill = (brush.flags & (PegBrush::kBlendFill | PegBrush::kBlendAll)) != 0;
    const bool blendLine = (brush.flags & PegBrush::kBlendAll) != 0;
    // The fill is inset by the frame's width, so a blended frame is not laid over the fill. A
    // rectangle from 0 to 9 with a frame of 2 is filled from 2 to 7.
    if ((brush.flags & PegBrush::kFill) != 0) {
        fillRect(rect.left + w, rect.top + w, rect.right - w, rect.bottom - w, brush.fillColor, blendFill);
    }
    if (w == 0) {
        return;
    }
    const PegColor line = brush.lineColor;
    // The clamps keep a frame thicker than the rectangle from spilling out on the far side. The
    // side bars leave out the top and bottom rows, so they do not paint the corners again.
    fillRect(rect.left, rect.top, rect.right, std::min<int>(rect.top + w - 1, rect.bottom), line, blendLine);
    fillRect(rect.left, std::max<int>(rect.bottom - w + 1, rect.top), rect.right, rect.bottom, line, blendLine);
    fillRect(rect.left, rect.top + w, std::min<int>(rect.left + w - 1, rect.right), rect.bottom - w, line, blendLine);
    fillRect(std::max<int>(rect.right - w + 1, rect.left), rect.top + w, rect.right, rect.bottom - w, line, blendLine);
}

void L32Screen::ellipse(const PegRect& rect, const PegBrush& brush)
{
    if (rect.isEmpty()) {
        return;
    }
    // Each row's span from the ellipse equation on pixel centres; the frame is
    // the outer span minus the span of the ellipse shrunk by the frame width.
    const double cx = (rect.left + rect.right) / 2.0;
    const double cy = (rect.top + rect.bottom) / 2.0;
    const double rx = rect.width() / 2.0;
    const double ry = rect.height() / 2.0;
    const int w = std::max(brush.width, 0);
    const bool blendFill = (brush.flags & (PegBrush::kBlendFill | PegBrush::kBlendAll)) != 0;
    const bool blendLine = (brush.flags & PegBrush::kBlendAll) != 0;
    const double irx = rx - w;
    const double iry = ry - w;
    // Gives half the width of the row at distance `dy` from the centre. The -1 marks a row outside
    // the ellipse or an ellipse shrunk to nothing, as 0 is still a valid width.
    auto halfSpan = [](double radiusX, double radiusY, double dy) -> double {
        if (radiusX <= 0.0 || radiusY <= 0.0) {
            return -1.0;
        }
        const double t = 1.0 - (dy * dy) / (radiusY * radiusY);
        return t < 0.0 ? -1.0 : radiusX * std::sqrt(t);
    };
    for (int y = rect.top; y <= rect.bottom; ++y) {
        const double dy = y + 0.5 - (cy + 0.5);
        const double outer = halfSpan(rx, ry, dy);
        if (outer < 0.0) {
            continue;
        }
        // Keeps the columns whose centres lie within the span. With the centre at 4.5 and both
        // radii 5, row 0 has a `dy` of -4.5 and a half span of about 2.18, so it runs from column
        // 3 to 6.
        const int outerLeft = static_cast<int>(std::ceil(cx + 0.5 - outer - 0.5));
        const int outerRight = static_cast<int>(std::floor(cx + 0.5 + outer - 0.5));
        const double inner = w > 0 ? halfSpan(irx, iry, dy) : outer;
        // Starts as an empty span, so a row that misses the inner ellipse is painted wholly as
        // frame. Without a frame the inner span equals the outer one and the fill takes the whole
        // row.
        int innerLeft = outerRight + 1;
        int innerRight = outerRight;
        if (inner >= 0.0) {
            innerLeft = static_cast<int>(std::ceil(cx + 0.5 - inner - 0.5));
            innerRight = static_cast<int>(std::floor(cx + 0.5 + inner - 0.5));
        }
        if ((brush.flags & PegBrush::kFill) != 0 && innerLeft <= innerRight) {
            paintSpan(y, innerLeft, innerRight, brush.fillColor, blendFill);
        }
        if (w > 0) {
            if (innerLeft > innerRight) {
                paintSpan(y, outerLeft, outerRight, brush.lineColor, blendLine);
            } else {
                paintSpan(y, outerLeft, innerLeft - 1, brush.lineColor, blendLine);
                paintSpan(y, innerRight + 1, outerRight, brush.lineColor, blendLine);
            }
        }
    }
}

void L32Screen::polygon(const PegPoint* points, int count, const PegBrush& brush)
{
    if (points == nullptr || count < 1) {
        return;
    }
    const bool blendFill = (brush.flags & (PegBrush::kBlendFill | PegBrush::kBlendAll)) != 0;
    const bool blendLine = (brush.flags & PegBrush::kBlendAll) != 0;
    if ((brush.flags & PegBrush::kFill) != 0 && count > 2) {
        int top = points[0].y;
        int bottom = points[0].y;
        for (int i = 1; i < count; ++i) {
            top = std::min<int>(top, points[i].y);
            bottom = std::max<int>(bottom, points[i].y);
        }
        top = std::max<int>(top, getClip().top);
        bottom = std::min<int>(bottom, getClip().bottom);
        std::vector<double> crossings;
        for (int y = top; y <= bottom; ++y) {
            // Each edge counts from its upper end up to, not including, its
            // lower end, so that a vertex between two edges counts once.
            crossings.clear();
            for (int i = 0; i < count; ++i) {
                const PegPoint& a = points[i];
                const PegPoint& b = points[(i + 1) % count];
                // Skipping level edges also keeps the division below from a zero divisor. In the
                // triangle (0,0), (4,4), (0,8), row 4 leaves out the first edge and takes the
                // other two, so it is filled from 0 to 4.
                if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) {
                    continue;
                }
                crossings.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const int from = static_cast<int>(std::ceil(crossings[i]));
                const int to = static_cast<int>(std::floor(crossings[i + 1]));
                if (from <= to) {
                    paintSpan(y, from, to, brush.fillColor, blendFill);
                }
            }
        }
        // The edges belong to the filled area too (the rows and columns the
        // rule above leaves out at the lower and right ends).
        if (!blendFill) {
            for (int i = 0; i < count; ++i) {
                const PegPoint& a = points[i];
                const PegPoint& b = points[(i + 1) % count];
                line(a.x, a.y, b.x, b.y, brush.fillColor, 1);
            }
        }
    }
    if (brush.width < 1) {
        return;
    }
    // The modulo closes the outline. A single point becomes a line to itself, one column wide and
    // `brush.width` rows tall.
    for (int i = 0; i < count; ++i) {
        const PegPoint& a = points[i];
        const PegPoint& b = points[(i + 1) % count];
        line(a.x, a.y, b.x, b.y, brush.lineColor, brush.width, blendLine);
    }
}

void L32Screen::circle(PegPoint centre, int radius, const PegBrush& brush)
{
    if (radius < 0) {
        return;
    }
    ellipse(PegRect(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius), brush);
}

// `paint` gets a reference to the pixel in the drawing buffer and the picture's pixel, no
// coordinates, so each effect decides how the two combine. Cutting the area to the clip first
// spares a bounds test per pixel.
template <typename Paint> void L32Screen::forEachOpaque(PegPoint at, const PegBitmap& picture, Paint paint)
{
    const PegRect area = PegRect(at.x, at.y, at.x + picture.width - 1, at.y + picture.height - 1).intersect(getClip());
    const bool transparent = picture.hasTransparency();
    for (int y = area.top; y <= area.bottom; ++y) {
        const PegColor* source = picture.pixels + static_cast<std::size_t>(y - at.y) * picture.width;
        PegColor* row = m_drawRows + static_cast<std::size_t>(y) * m_stride;
        for (int x = area.left; x <= area.right; ++x) {
            const PegColor pixel = source[x - at.x];
            if (!transparent || pixel != picture.transparentColor) {
                paint(row[x], pixel);
            }
        }
    }
}

void L32Screen::bitmap(PegPoint at, const PegBitmap& picture, int effect)
{
    if (picture.pixels == nullptr || picture.bitsPerPixel != 32) {
        return;
    }
    switch (effect) {
    case kBitmapShadow: {
        const PegPoint shadowAt{static_cast<std::int16_t>(at.x + kShadowOffset),
                                static_cast<std::int16_t>(at.y + kShadowOffset)};
        // The mask drops the bit that each channel shifts into its neighbour: 0x010101 >> 1 is
        // 0x008080, and 0 once masked. The shadow goes first so that the picture covers it where
        // they overlap.
        forEachOpaque(shadowAt, picture, [](PegColor& target, PegColor) { target = (target >> 1) & 0x7F7F7Fu; });
        forEachOpaque(at, picture, [](PegColor& target, PegColor pixel) { target = pixel; });
        break;
    }
    case kBitmapGreyed:
        forEachOpaque(at, picture, [](PegColor& target, PegColor pixel) {
            // The weights add up to 100, so the grey stays within 255. Pure red gives 76 and ends
            // at level 165, while black ends at 127 and white at 255.
            const std::uint32_t grey =
                (((pixel >> 16) & 0xFFu) * 30u + ((pixel >> 8) & 0xFFu) * 59u + (pixel & 0xFFu) * 11u) / 100u;
            const auto level = static_cast<std::uint8_t>((grey + 255u) / 2u);
            target = pegRgb(level, level, level);
        });
        break;
    default:
        forEachOpaque(at, picture, [](PegColor& target, PegColor pixel) { target = pixel; });
        break;
    }
}

// The boxes are relative to `at` and include their right and bottom edges. They are filled without
// blending, so the colour's top byte has no effect.
void L32Screen::text(PegPoint at, std::string_view text, const PegFont& font, PegColor color)
{
    font.forEachBox(text, [&](int left, int top, int right, int bottom) {
        fillRect(at.x + left, at.y + top, at.x + right, at.y + bottom, color);
    });
}

void L32Screen::text(PegPoint at, std::u32string_view text, const PegFont& font, PegColor color)
{
    font.forEachBox(text, [&](int left, int top, int right, int bottom) {
        fillRect(at.x + left, at.y + top, at.x + right, at.y + bottom, color);
    });
}

bool L32Screen::prepareCapture(PegCapture& out, const PegRect& area)
{
    // Cleared first, so that a failed capture does not leave an earlier picture marked valid.
    out.valid = false;
    if (area.isEmpty()) {
        return false;
    }
    out.rect = area;
    out.picture = PegOwnedBitmap(area.width(), area.height(), false);
    return true;
}

// Relies on `prepareCapture` having set `out.rect` and sized the picture. Rows are copied singly
// because the screen's rows lie `stride` pixels apart while the picture's are packed.
void L32Screen::copyRows(PegCapture& out, const PegColor* rows, int stride)
{
    PegBitmap& picture = out.picture.bitmap();
    const PegRect& area = out.rect;
    for (int y = area.top; y <= area.bottom; ++y) {
        const PegColor* source = rows + static_cast<std::size_t>(y) * stride + area.left;
        std::memcpy(picture.pixels + static_cast<std::size_t>(y - area.top) * picture.width, source,
                    static_cast<std::size_t>(area.width()) * sizeof(PegColor));
    }
    out.valid = true;
}

bool L32Screen::capture(PegCapture& out, const PegRect& rect) const
{
    // The picture is allocated before the lock is taken, so a flush in another thread waits only
    // for the copying.
    if (!prepareCapture(out, rect.intersect(getRect()))) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_displayMutex);
    copyRows(out, m_displayRows, m_stride);
    return true;
}

bool L32Screen::captureDrawn(PegCapture& out, const PegRect& rect) const
{
    if (!prepareCapture(out, rect.intersect(getRect()))) {
        return false;
    }
    // The display lock does not cover the drawing buffer, so the caller must see to it that
    // nothing draws meanwhile.
    copyRows(out, m_drawRows, m_stride);
    return true;
}

std::unique_ptr<PegOwnedBitmap> L32Screen::createBitmap(int width, int height, bool transparent) const
{
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    return std::make_unique<PegOwnedBitmap>(width, height, transparent);
}

void L32Screen::flush()
{
    // Equal pointers mean a single-buffer screen: there is nothing to copy, and `memcpy` must not
    // be given overlapping memory.
    if (getInvalidCount() == 0 || m_displayRows == m_drawRows) {
        return;
    }
    const PegRect area = getInvalidRect().intersect(getRect());
    std::lock_guard<std::mutex> lock(m_displayMutex);
    for (int y = area.top; y <= area.bottom; ++y) {
        const std::size_t offset = static_cast<std::size_t>(y) * m_stride + area.left;
        std::memcpy(m_displayRows + offset, m_drawRows + offset,
                    static_cast<std::size_t>(area.width()) * sizeof(PegColor));
    }
}
