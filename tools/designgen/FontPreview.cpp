/*
 * Draws a word in a stroke font into a small picture and returns it as bytes. The strokes are
 * first laid out in font units, then measured, and only then scaled to pixels, since the scale
 * depends on the extent of the whole word. Each stroke is painted as a row of overlapping round
 * dots into a pixel buffer, which becomes the bitmap behind a three-letter tag. An empty result
 * means there was nothing to draw or no room for it.
 */
#include "FontPreview.h"

#include "image/BmpFile.h"

#include <algorithm>
#include <cmath>

namespace designgen {

namespace {

// Glyph 0 stands for the space, code 32, so 'A' (65) is glyph 33.
constexpr int kFirstCode = 32;
constexpr int kMargin = 4;
// The pen: the radius of each dot along a stroke, and the step between dots, in pixels.
constexpr double kPenRadius = 1.1;
// Well below the pen radius, so neighbouring dots overlap and a stroke shows no gaps.
constexpr double kPenStep = 0.25;
// The ink: the screens' dark blue-grey, and the paper (0xRRGGBB).
constexpr std::uint32_t kInk = 0x22303D;
constexpr std::uint32_t kPaper = 0xFFFFFF;

}  // namespace

std::vector<std::uint8_t> fontPreview(const std::vector<SHersheyGlyph>& glyphs, const std::string& sample, int width,
                                      int height)
{
    // Some room must remain between the margins: 8 pixels give none, 9 give one. This also keeps
    // negative sizes out of the unsigned casts below.
    if (width <= 2 * kMargin || height <= 2 * kMargin) {
        return {};
    }
    // The sample's strokes in the font's units, each glyph after the last one's advance (y downwards).
    std::vector<std::vector<SPoint>> strokes;
    double origin = 0.0;
    for (const char character : sample) {
        const int code = static_cast<unsigned char>(character);
        // A character without a glyph is skipped and leaves no gap, as the origin stays where it
        // is.
        if (code < kFirstCode || static_cast<std::size_t>(code - kFirstCode) >= glyphs.size()) {
            continue;
        }
        const SHersheyGlyph& glyph = glyphs[static_cast<std::size_t>(code - kFirstCode)];
        for (const auto& stroke : glyph.strokes) {
            std::vector<SPoint>& placed = strokes.emplace_back();
            for (const SPoint& p : stroke) {
                // Taking off the left bearing puts the glyph's left edge on the origin. With left
                // -9 and right 9, a point at x = -9 lands on the origin and the next glyph starts
                // 18 further on.
                placed.push_back({origin + p.x - glyph.left, p.y});
            }
        }
        origin += glyph.right - glyph.left;
    }
    double left = 1e9;
    double right = -1e9;
    double top = 1e9;
    double bottom = -1e9;
    for (const auto& stroke : strokes) {
        for (const SPoint& p : stroke) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    // A word with no width or no height is refused too, because both extents are divisors below.
    if (strokes.empty() || right <= left || bottom <= top) {
        return {};
    }
    // Fitted with its proportions kept, centred.
    const double scale = std::min((width - 2 * kMargin) / (right - left), (height - 2 * kMargin) / (bottom - top));
    // Strokes 36 wide and 24 high in 80 x 80 pixels get scale min(72/36, 72/24) = 2, which leaves
    // 4 pixels free on each side and 16 above and below.
    const double offsetX = (width - (right - left) * scale) / 2.0 - left * scale;
    const double offsetY = (height - (bottom - top) * scale) / 2.0 - top * scale;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kPaper);
    const auto dot = [&](double cx, double cy) {
        const int x0 = static_cast<int>(std::floor(cx - kPenRadius));
        const int y0 = static_cast<int>(std::floor(cy - kPenRadius));
        // The disc is 2.2 pixels across and so touches at most four rows and four columns, x0 to
        // x0 + 3. The limits clip it to the picture.
        for (int y = std::max(0, y0); y <= std::min(height - 1, y0 + 3); ++y) {
            for (int x = std::max(0, x0); x <= std::min(width - 1, x0 + 3); ++x) {
                const double dx = x + 0.5 - cx;
                const double dy = y + 0.5 - cy;
                if (dx * dx + dy * dy <= kPenRadius * kPenRadius) {
                    pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)] = kInk;
                }
            }
        }
    };
    for (const auto& stroke : strokes) {
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const double ax = offsetX + stroke[i - 1].x * scale;
            const double ay = offsetY + stroke[i - 1].y * scale;
            const double bx = offsetX + stroke[i].x * scale;
            const double by = offsetY + stroke[i].y * scale;
            // At least one step, so that a segment of no length does not divide by zero.
            const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(bx - ax, by - ay) / kPenStep)));
            for (int step = 0; step <= steps; ++step) {
                const double t = static_cast<double>(step) / steps;
                dot(ax + (bx - ax) * t, ay + (by - ay) * t);
            }
        }
    }
    // "bmp", then the file.
    std::vector<std::uint8_t> out{'b', 'm', 'p'};
    image::appendBmpFile(out, pixels.data(), static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
    return out;
}

}  // namespace designgen
