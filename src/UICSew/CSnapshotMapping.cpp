/*
 * Maps each axis by (value - model origin) * zoomed pixel span / model span + pixel origin, and
 * goes back with the two spans exchanged. The fit methods set spans and origins for a rectangle,
 * while the zoom is applied at each conversion, so it can change without a new fit. Results are
 * clamped to 32 bits.
 */
#include "UICSew/CSnapshotMapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UICSew {

namespace {

constexpr std::int64_t kMaxSpan = std::numeric_limits<std::int32_t>::max();

std::int32_t clampTo32(std::int64_t value)
{
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), kMaxSpan));
}

// The pixel span times the zoom, cut to a whole number before it multiplies.
std::int64_t zoomedSpan(std::int32_t span, float zoom)
{
    // A span of 101 at zoom 0.5 gives 50, not 50.5.
    const double product = std::trunc(static_cast<double>(span) * static_cast<double>(zoom));
    // Only NaN differs from itself; it would pass through the clamp, and converting it to an
    // integer is undefined.
    if (!(product == product)) {
        return 0;
    }
    return static_cast<std::int64_t>(
        std::clamp(product, -static_cast<double>(kMaxSpan), static_cast<double>(kMaxSpan)));
}

// A span of 0 would divide by zero (a zoom that truncates to nothing); it
// counts as 1.
std::int64_t divisor(std::int64_t span)
{
    return span == 0 ? 1 : span;
}

// max - min + 1, or 1 when the difference is negative or does not fit.
std::int64_t extentSpan(std::int32_t min, std::int32_t max)
{
    // Subtracted in 64 bits, as the extents may lie further apart than 32 bits can hold.
    const std::int64_t difference = static_cast<std::int64_t>(max) - min;
    return difference < 0 || difference >= kMaxSpan ? 1 : difference + 1;
}

std::int32_t middle(std::int32_t a, std::int32_t b)
{
    // Truncates toward zero: 0 and 5 give 2, -5 and 0 give -2.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(a) + b) / 2);
}

std::int32_t atLeastOne(std::int64_t value)
{
    return clampTo32(std::max<std::int64_t>(value, 1));
}

}  // namespace

void CSnapshotMapping::toPixel(std::int32_t& x, std::int32_t& y) const
{
    std::int64_t mx = x;
    std::int64_t my = y;
    if (m_sideways) {
        mx = y;
        // Mirrors x within its extents: with 0 and 100, the point (30, 7) becomes (7, 70).
        my = static_cast<std::int64_t>(m_mirrorMin) + m_mirrorMax - x;
    }
    x = pixelOnX(mx);
    y = pixelOnY(my);
}

std::int32_t CSnapshotMapping::pixelX(std::int32_t x) const
{
    return pixelOnX(x);
}

std::int32_t CSnapshotMapping::pixelY(std::int32_t y) const
{
    return pixelOnY(y);
}

std::int32_t CSnapshotMapping::pixelOnX(std::int64_t x) const
{
    // Multiplies before dividing to keep small distances: with pixel span 200, model span 1000,
    // zoom 1 and origins 0, x = 7 gives 1400 / 1000 = 1, where dividing first would give 0.
    return clampTo32((x - m_modelOriginX) * zoomedSpan(m_pixelSpanX, m_zoom) / divisor(m_modelSpanX) + m_pixelOriginX);
}

std::int32_t CSnapshotMapping::pixelOnY(std::int64_t y) const
{
    return clampTo32((y - m_modelOriginY) * zoomedSpan(m_pixelSpanY, m_zoom) / divisor(m_modelSpanY) + m_pixelOriginY);
}

void CSnapshotMapping::toModel(std::int32_t& px, std::int32_t& py) const
{
    const std::int64_t dx = static_cast<std::int64_t>(px) - m_pixelOriginX;
    const std::int64_t dy = static_cast<std::int64_t>(py) - m_pixelOriginY;
    // The way back is not exact: with the same numbers, pixel 1 gives 1000 / 200 = 5, not the 7 it
    // came from.
    px = clampTo32(dx * m_modelSpanX / divisor(zoomedSpan(m_pixelSpanX, m_zoom)) + m_modelOriginX);
    py = clampTo32(dy * m_modelSpanY / divisor(zoomedSpan(m_pixelSpanY, m_zoom)) + m_modelOriginY);
}

void CSnapshotMapping::fitToRect(std::int32_t minX, std::int32_t minY, std::int32_t maxX, std::int32_t maxY,
                                 std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                                 bool sameScale)
{
    const std::int64_t w = extentSpan(minX, maxX);
    const std::int64_t h = extentSpan(minY, maxY);
    // Both edges belong to the rectangle: 0 to 99 is 100 pixels.
    const std::int64_t pw = static_cast<std::int64_t>(right) - left + 1;
    const std::int64_t ph = static_cast<std::int64_t>(bottom) - top + 1;
    if (sameScale) {
        // Compares micrometres per pixel; the larger value decides. An extent of 1000 by 4000 in
        // 100 by 200 pixels gives 10 and 20, so Y sets the scale and X fills only 50 pixels.
        const bool byY =
            static_cast<double>(w) / static_cast<double>(pw) <= static_cast<double>(h) / static_cast<double>(ph);
        const std::int32_t pixels = atLeastOne(byY ? ph : pw);
        const std::int32_t model = atLeastOne(byY ? h : w);
        setScale(pixels, model);
    } else {
        m_pixelSpanX = clampTo32(pw);
        m_modelSpanX = clampTo32(w);
        m_pixelSpanY = clampTo32(ph);
        m_modelSpanY = clampTo32(h);
    }
    // The two centres are made to coincide, so the zoom grows or shrinks the picture about the
    // middle of the rectangle.
    m_pixelOriginX = middle(left, right);
    m_pixelOriginY = middle(top, bottom);
    m_modelOriginX = middle(minX, maxX);
    m_modelOriginY = middle(minY, maxY);
}

void CSnapshotMapping::fitToRectSideways(std::int32_t minX, std::int32_t minY, std::int32_t maxX, std::int32_t maxY,
                                         std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                                         bool sameScale)
{
    m_sideways = true;
    // Kept for toPixel, which needs both extents to mirror x.
    m_mirrorMin = minX;
    m_mirrorMax = maxX;
    const std::int64_t w = extentSpan(minX, maxX);
    const std::int64_t h = extentSpan(minY, maxY);
    const std::int64_t pw = static_cast<std::int64_t>(right) - left + 1;
    const std::int64_t ph = static_cast<std::int64_t>(bottom) - top + 1;
    if (sameScale) {
        // The seam runs along the pixel X axis: its length meets the width.
        const bool byAcross =
            static_cast<double>(h) / static_cast<double>(pw) <= static_cast<double>(w) / static_cast<double>(ph);
        // The turn puts the model's X extent on the pixel height, so w is paired with ph and h
        // with pw.
        setScale(atLeastOne(byAcross ? ph : pw), atLeastOne(byAcross ? w : h));
        m_pixelOriginX = middle(left, right);
        m_modelOriginX = middle(minY, maxY);
    } else {
        // Only the height sets the scale here, so a long seam may run past the right edge; its
        // start, minY, falls on the left one.
        setScale(clampTo32(ph), clampTo32(w));
        m_pixelOriginX = left;
        m_modelOriginX = minY;
    }
    m_pixelOriginY = middle(top, bottom);
    // The Y formula receives the mirrored x after the turn, so its origin comes from the X
    // extents; mirroring leaves their middle in place.
    m_modelOriginY = middle(minX, maxX);
}

void CSnapshotMapping::setScale(std::int32_t pixels, std::int32_t micrometres)
{
    m_pixelSpanX = pixels;
    m_pixelSpanY = pixels;
    m_modelSpanX = micrometres;
    m_modelSpanY = micrometres;
}

}  // namespace UICSew
