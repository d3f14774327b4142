/*
 * Draws shapes, masks and pictures into float pixels with premultiplied colour and turns them into
 * 0xRRGGBB values at the end. Each shape method hands fillShape a function that gives the coverage
 * at a point; fillShape walks the shape's box and lays each covered pixel down through blend.
 * Later drawing lies over earlier drawing, so the order of calls shows in the result. The pixels
 * keep their partial coverage until pixels() puts them over a ground and sets the key colour.
 */
#include "CCanvas.h"

#include <algorithm>
#include <cmath>

namespace resgen {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
// A drawn pixel that came out as a key colour is moved this far off it.
constexpr std::uint32_t kNearWhite = 0xFBFBFB;
constexpr std::uint32_t kNearBlack = 0x050505;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kNearRed = 0xFA0505;
// Samples a side within a pixel: 4 x 4 gives polygon edges coverage in steps of 1/16.
constexpr int kSubSamples = 4;

float channel(Rgb rgb, int shift)
{
    return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f;
}

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// The distance of (px, py) to a rounded rectangle of centre (cx, cy), half sizes (hw, hh) and the radius of the
// corner in the point's quarter.
double roundRectDistance(double px, double py, double cx, double cy, double hw, double hh, double radius)
{
    // abs folds the point into one quarter; qx and qy are then measured from the centre of the
    // corner's circle. With half sizes 10 and radius 4, a point 10 right of the centre has qx 4
    // and qy -6, so the result is 4 + 0 - 4 = 0, on the edge. The centre itself gives 0 - 6 - 4 =
    // -10; negative means inside.
    const double qx = std::abs(px - cx) - (hw - radius);
    const double qy = std::abs(py - cy) - (hh - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

}  // namespace

// With full coverage the premultiplied colour equals the plain one.
SColour opaque(Rgb rgb)
{
    return SColour{channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), 1.0f};
}

Rgb mix(Rgb first, Rgb second, double share)
{
    // fillShape passes shares a little below 0 or above 1 for the rows just outside a shape;
    // without the clamp a channel could leave its byte and spill into the next.
    share = clamp01(share);
    Rgb result = 0;
    for (const int shift : {16, 8, 0}) {
        const double a = (first >> shift) & 0xFF;
        const double b = (second >> shift) & 0xFF;
        // Rounded to the nearest: black and white at 0.5 give 127.5, which becomes 128 (0x80).
        result |= static_cast<Rgb>(std::lround(a + (b - a) * share)) << shift;
    }
    return result;
}

Rgb shade(Rgb rgb, double amount)
{
    // The sign picks the end to move to, its size the share: 0x808080 at -0.5 becomes 0x404040.
    // Amounts beyond 1 either way stop at pure white or black.
    return amount >= 0 ? mix(rgb, kWhite, amount) : mix(rgb, kBlack, -amount);
}

double luminance(Rgb rgb)
{
    // Undoes the sRGB gamma, as the weights below hold for linear light. They add up to 1, so
    // white gives 1.
    auto linear = [&](int shift) {
        const double c = ((rgb >> shift) & 0xFF) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

// Every pixel starts with coverage 0. The cast makes the product a std::size_t before it can
// overflow an int.
CCanvas::CCanvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height)
{
}

void CCanvas::blend(int x, int y, Rgb colour, float coverage)
{
    // Shapes and masks may hang over the edge of the canvas; their outer pixels are dropped here.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0.0f) {
        return;
    }
    coverage = std::min(coverage, 1.0f);
    SColour& pixel = m_pixels[static_cast<std::size_t>(y) * m_width + x];
    const SColour over = opaque(colour);
    const float keep = 1.0f - coverage;
    // The pixel already holds colour times coverage, so only the new colour is multiplied by its
    // coverage. Red at 0.5 on an empty pixel gives r 0.5 and a 0.5; the same again gives 0.75 for
    // both.
    pixel.r = over.r * coverage + pixel.r * keep;
    pixel.g = over.g * coverage + pixel.g * keep;
    pixel.b = over.b * coverage + pixel.b * keep;
    pixel.a = coverage + pixel.a * keep;
}

template <typename TDistance>
void CCanvas::fillShape(double left, double top, double right, double bottom, TDistance distance, Rgb top_, Rgb bottom_,
                        double shapeTop, double shapeHeight)
{
    // The box is one pixel wider on each side, because a smoothed edge reaches past the shape's
    // bounds, and is then cut to the canvas.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
    const int x1 = std::min(m_width - 1, static_cast<int>(std::ceil(right)) + 1);
    const int y1 = std::min(m_height - 1, static_cast<int>(std::ceil(bottom)) + 1);
    for (int y = y0; y <= y1; ++y) {
        // Taken at the middle of the row: a shape from 10 with height 20 has share 0.025 in row
        // 10. Shapes of one colour pass height 0, which the test keeps out of the division.
        const double share = shapeHeight <= 1.0 ? 0.0 : (y + 0.5 - shapeTop) / shapeHeight;
        const Rgb colour = top_ == bottom_ ? top_ : mix(top_, bottom_, share);
        for (int x = x0; x <= x1; ++x) {
            const double coverage = distance(x + 0.5, y + 0.5);
            if (coverage > 0.0) {
                blend(x, y, colour, static_cast<float>(coverage));
            }
        }
    }
}

void CCanvas::fillRoundRect(double x, double y, double w, double h, double radius, Rgb top, Rgb bottom,
                            SCorners corners)
{
    if (w <= 0 || h <= 0) {
        return;
    }
    // A radius over half the shorter side would make the corners overlap; 40 x 10 with radius 50
    // is drawn with 5, a pill.
    radius = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
    const double cx = x + w / 2.0;
    const double cy = y + h / 2.0;
    auto coverage = [&](double px, double py) {
        // The quarter the point lies in decides which corner flag counts; a square corner is one
        // of radius 0.
        const bool left = px < cx;
        const bool upper = py < cy;
        const bool round =
            upper ? (left ? corners.topLeft : corners.topRight) : (left ? corners.bottomLeft : corners.bottomRight);
        // A pixel centre on the edge is half covered, one half a pixel inside is full and one half
        // a pixel outside is empty.
        return clamp01(0.5 - roundRectDistance(px, py, cx, cy, w / 2.0, h / 2.0, round ? radius : 0.0));
    };
    fillShape(x, y, x + w, y + h, coverage, top, bottom, y, h);
}

void CCanvas::strokeRoundRect(double x, double y, double w, double h, double radius, double width, Rgb colour,
                              SCorners corners)
{
    if (w <= 0 || h <= 0 || width <= 0) {
        return;
    }
    radius = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
    const double cx = x + w / 2.0;
    const double cy = y + h / 2.0;
    auto coverage = [&](double px, double py) {
        const bool left = px < cx;
        const bool upper = py < cy;
        const bool round =
            upper ? (left ? corners.topLeft : corners.topRight) : (left ? corners.bottomLeft : corners.bottomRight);
        const double d = roundRectDistance(px, py, cx, cy, w / 2.0, h / 2.0, round ? radius : 0.0);
        // The shape's coverage less that of the same shape drawn in by `width`, which leaves a
        // band inside the edge. With width 1 a centre at d = -0.5 gets 1 - 0 = 1, and one at d =
        // -1 gets 1 - 0.5 = 0.5.
        return clamp01(0.5 - d) - clamp01(0.5 - (d + width));
    };
    fillShape(x, y, x + w, y + h, coverage, colour, colour, y, h);
}

void CCanvas::fillCircle(double cx, double cy, double radius, Rgb colour)
{
    auto coverage = [&](double px, double py) { return clamp01(0.5 - (std::hypot(px - cx, py - cy) - radius)); };
    fillShape(cx - radius, cy - radius, cx + radius, cy + radius, coverage, colour, colour, 0, 0);
}

void CCanvas::strokeCircle(double cx, double cy, double radius, double width, Rgb colour)
{
    auto coverage = [&](double px, double py) {
        // The ring lies half on each side of the radius, unlike the rectangle's outline: radius 10
        // and width 2 cover 9 to 11.
        const double d = std::abs(std::hypot(px - cx, py - cy) - radius) - width / 2.0;
        return clamp01(0.5 - d);
    };
    const double reach = radius + width;
    fillShape(cx - reach, cy - reach, cx + reach, cy + reach, coverage, colour, colour, 0, 0);
}

void CCanvas::line(double x1, double y1, double x2, double y2, double width, Rgb colour)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    auto coverage = [&](double px, double py) {
        // `t` is the place of the nearest point along the line. Clamping it measures from the end
        // points beyond the ends, which makes them round; a line of no length has t 0 and is a
        // dot.
        double t = length2 <= 0 ? 0.0 : ((px - x1) * dx + (py - y1) * dy) / length2;
        t = clamp01(t);
        const double d = std::hypot(px - (x1 + t * dx), py - (y1 + t * dy)) - width / 2.0;
        return clamp01(0.5 - d);
    };
    const double reach = width;
    fillShape(std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach, std::max(y1, y2) + reach,
              coverage, colour, colour, 0, 0);
}

void CCanvas::fillPolygon(const std::vector<std::pair<double, double>>& points, Rgb colour)
{
    if (points.size() < 3) {
        return;
    }
    double left = points[0].first;
    double right = left;
    double top = points[0].second;
    double bottom = top;
    for (const auto& [px, py] : points) {
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
    }
    auto inside = [&](double px, double py) {
        bool in = false;
        // `j` follows one behind `i` and starts at the last point, so the closing edge is counted
        // too.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto& [xi, yi] = points[i];
            const auto& [xj, yj] = points[j];
            // Each crossing to the right of the point flips `in`. The two comparisons differ only
            // when the edge has one end on each side of the row, so a level edge is skipped and yj
            // - yi is never 0 in the division.
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) {
                in = !in;
            }
        }
        return in;
    };
    auto coverage = [&](double px, double py) {
        int hits = 0;
        for (int sy = 0; sy < kSubSamples; ++sy) {
            for (int sx = 0; sx < kSubSamples; ++sx) {
                // The offsets are -0.375, -0.125, 0.125 and 0.375, spread evenly about the pixel's
                // centre.
                const double ox = (sx + 0.5) / kSubSamples - 0.5;
                const double oy = (sy + 0.5) / kSubSamples - 0.5;
                hits += inside(px + ox, py + oy) ? 1 : 0;
            }
        }
        return static_cast<double>(hits) / (kSubSamples * kSubSamples);
    };
    fillShape(left, top, right, bottom, coverage, colour, colour, 0, 0);
}

void CCanvas::drawMask(const SMask& mask, int x, int y, Rgb colour, double opacity)
{
    for (int row = 0; row < mask.height; ++row) {
        for (int column = 0; column < mask.width; ++column) {
            blend(x + column, y + row, colour, static_cast<float>(mask.at(column, row) * opacity));
        }
    }
}

void CCanvas::drawImage(const std::vector<std::uint32_t>& argb)
{
    // A picture of another length is drawn only as far as both reach. There is no width here, so
    // its rows must be as long as the canvas's.
    const std::size_t count = std::min(argb.size(), m_pixels.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = argb[i];
        const float alpha = static_cast<float>(pixel >> 24) / 255.0f;
        if (alpha <= 0.0f) {
            continue;
        }
        SColour& into = m_pixels[i];
        const float keep = 1.0f - alpha;
        // The picture's colour is premultiplied already and is not multiplied by alpha again.
        into.r = static_cast<float>((pixel >> 16) & 0xFFu) / 255.0f + into.r * keep;
        into.g = static_cast<float>((pixel >> 8) & 0xFFu) / 255.0f + into.g * keep;
        into.b = static_cast<float>(pixel & 0xFFu) / 255.0f + into.b * keep;
        into.a = alpha + into.a * keep;
    }
}

void CCanvas::tint(Rgb colour, double opacity)
{
    const SColour over = opaque(colour);
    for (SColour& pixel : m_pixels) {
        // Coverage stays as it was. The target colour is scaled by it, which keeps the result
        // premultiplied, and an empty pixel stays empty.
        const float share = static_cast<float>(opacity) * pixel.a;
        pixel.r += (over.r * pixel.a - pixel.r) * share;
        pixel.g += (over.g * pixel.a - pixel.g) * share;
        pixel.b += (over.b * pixel.a - pixel.b) * share;
    }
}

std::vector<std::uint32_t> CCanvas::pixels(EKey key, Rgb ground) const
{
    const SColour under = opaque(ground);
    std::vector<std::uint32_t> out(m_pixels.size());
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        const SColour& pixel = m_pixels[i];
        // A key leaves no room for partial coverage, so 0.5 is the hard limit between key colour
        // and drawn pixel.
        if (key != EKey::kNone && pixel.a < 0.5f) {
            out[i] = key == EKey::kWhite ? kWhite : (key == EKey::kRed ? kRed : kBlack);
            continue;
        }
        const float rest = 1.0f - pixel.a;
        auto byte = [&](float value, float base) {
            // The ground fills what the pixel leaves uncovered; at coverage 0.75 a quarter of it
            // shows through.
            return static_cast<std::uint32_t>(std::lround(std::clamp(value + base * rest, 0.0f, 1.0f) * 255.0f));
        };
        std::uint32_t rgb = (byte(pixel.r, under.r) << 16) | (byte(pixel.g, under.g) << 8) | byte(pixel.b, under.b);
        // All three colours are moved whatever `key` is, with no key as well: an undrawn pixel
        // over a white ground then comes out as 0xFBFBFB.
        if (rgb == kWhite) {
            rgb = kNearWhite;
        } else if (rgb == kBlack) {
            rgb = kNearBlack;
        } else if (rgb == kRed) {
            rgb = kNearRed;
        }
        out[i] = rgb;
    }
    return out;
}

}  // namespace resgen
