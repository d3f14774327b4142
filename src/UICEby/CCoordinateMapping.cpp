/*
 * Converts points between design units and screen pixels by a ratio of extents around a pair of
 * centres. The set-up methods choose the extents, the centres and, for the turned and tilted
 * views, a replacement function; screenToDesign and designToScreen then call that function or the
 * plain formula. The turned view swaps the axes around the plain formulas, while the tilted one
 * bends y first and derives the width from the result. Extents are at least 1 throughout, which
 * the divisions rely on.
 */
#include "UICEby/CCoordinateMapping.h"

#include <algorithm>
#include <limits>

namespace UICEby {

namespace {

// Limits a 64-bit result to 32 bits, so a far-off point stays at the end of the range instead of
// wrapping round to the other side.
std::int32_t clamped(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The number of units from `low` to `high`, both included; at least one.
std::int32_t extent(std::int32_t low, std::int32_t high)
{
    // Widened before the subtraction, whose result can exceed 32 bits. 0 to 99 gives 100, and the
    // inverted 10 to 0 gives -9, raised to 1.
    return clamped(std::max<std::int64_t>(1, static_cast<std::int64_t>(high) - low + 1));
}

std::int32_t middle(std::int32_t a, std::int32_t b)
{
    // The halves go towards zero: 0 and 99 give 49, 0 and -3 give -1.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(a) + b) / 2);
}

// (value × factor) ÷ divisor + offset, the product in 64 bits; a product
// beyond them (only far outside any design) is formed in long double.
std::int32_t scaled(std::int64_t value, std::int64_t factor, std::int32_t divisor, std::int32_t offset)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(value, factor, &product)) {
        // The offset can be left out: a product beyond 64 bits divided by at most 2^31 - 1 is
        // larger than 2^32, and no 32-bit offset brings that back into range. The sign alone
        // decides.
        const long double quotient = static_cast<long double>(value) * static_cast<long double>(factor) / divisor;
        return quotient > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    }
    return clamped(product / divisor + offset);
}

}  // namespace

void CCoordinateMapping::setUp(const SRect& design, const SRect& screen, bool keepAspect)
{
    const std::int32_t designWidth = extent(design.left, design.right);
    const std::int32_t designHeight = extent(design.bottom, design.top);
    const std::int32_t screenWidth = extent(screen.left, screen.right);
    const std::int32_t screenHeight = extent(screen.top, screen.bottom);
    if (!keepAspect) {
        m_designExtentX = designWidth;
        m_screenExtentX = screenWidth;
        m_designExtentY = designHeight;
        m_screenExtentY = screenHeight;
    } else if (static_cast<double>(designWidth) / screenWidth > static_cast<double>(designHeight) / screenHeight) {
        m_designExtentX = m_designExtentY = designWidth;
        m_screenExtentX = m_screenExtentY = screenWidth;
    } else {
        m_designExtentX = m_designExtentY = designHeight;
        m_screenExtentX = m_screenExtentY = screenHeight;
    }
    m_screenCentreX = middle(screen.left, screen.right);
    m_screenCentreY = middle(screen.top, screen.bottom);
    m_designCentreX = middle(design.left, design.right);
    m_designCentreY = middle(design.top, design.bottom);
}

void CCoordinateMapping::setUpRotated(const SRect& design, const SRect& screen)
{
    m_design = design;
    const std::int32_t designWidth = extent(design.left, design.right);
    const std::int32_t designHeight = extent(design.bottom, design.top);
    const std::int32_t screenWidth = extent(screen.left, screen.right);
    const std::int32_t screenHeight = extent(screen.top, screen.bottom);
    // Compared crosswise, since the design's height runs along the screen's width. A design 400
    // wide and 200 high on 100 by 100 pixels gives 2 against 4, so the scale is 400 to 100.
    if (static_cast<double>(designHeight) / screenWidth > static_cast<double>(designWidth) / screenHeight) {
        m_designExtentX = m_designExtentY = designHeight;
        m_screenExtentX = m_screenExtentY = screenWidth;
    } else {
        m_designExtentX = m_designExtentY = designWidth;
        m_screenExtentX = m_screenExtentY = screenHeight;
    }
    m_screenCentreX = middle(screen.left, screen.right);
    m_screenCentreY = middle(screen.top, screen.bottom);
    m_designCentreX = middle(design.top, design.bottom);
    m_designCentreY = middle(design.left, design.right);
    m_screenToDesign = &rotatedScreenToDesign;
    m_designToScreen = &rotatedDesignToScreen;
}

void CCoordinateMapping::setUpPerspective(const SRect& design, const SRect& screen)
{
    m_design = design;
    setUp(design, {screen.left + 1, screen.top + 1, screen.right - 1, screen.bottom - 1}, true);
    // setUp leaves the functions alone, so one left by an earlier setUpRotated must be cleared
    // here.
    m_screenToDesign = nullptr;
    m_designToScreen = &perspectiveDesignToScreen;
}

void CCoordinateMapping::setScale(std::int32_t screenExtentX, std::int32_t screenExtentY, std::int32_t designExtentX,
                                  std::int32_t designExtentY)
{
    m_screenExtentX = std::max(1, screenExtentX);
    m_screenExtentY = std::max(1, screenExtentY);
    m_designExtentX = std::max(1, designExtentX);
    m_designExtentY = std::max(1, designExtentY);
}

void CCoordinateMapping::screenToDesign(std::int32_t& x, std::int32_t& y) const
{
    if (m_screenToDesign != nullptr) {
        m_screenToDesign(*this, x, y);
    } else {
        plainScreenToDesign(x, y);
    }
}

void CCoordinateMapping::designToScreen(std::int32_t& x, std::int32_t& y) const
{
    if (m_designToScreen != nullptr) {
        m_designToScreen(*this, x, y);
    } else {
        plainDesignToScreen(x, y);
    }
}

void CCoordinateMapping::plainScreenToDesign(std::int32_t& x, std::int32_t& y) const
{
    const std::int64_t fromCentreX = static_cast<std::int64_t>(x) - m_screenCentreX;
    // Subtracted the other way round from x because the y axes run in opposite directions. At 10
    // units to a pixel, 3 pixels above the screen centre is 30 units above the design centre.
    const std::int64_t fromCentreY = static_cast<std::int64_t>(m_screenCentreY) - y;
    x = scaled(fromCentreX, m_designExtentX, m_screenExtentX, m_designCentreX);
    y = scaled(fromCentreY, m_designExtentY, m_screenExtentY, m_designCentreY);
}

void CCoordinateMapping::plainDesignToScreen(std::int32_t& x, std::int32_t& y) const
{
    const std::int64_t fromCentreX = static_cast<std::int64_t>(x) - m_designCentreX;
    const std::int64_t fromCentreY = static_cast<std::int64_t>(m_designCentreY) - y;
    // The division truncates, so a round trip can lose units: at 10 units to a pixel, 105 from the
    // centre becomes 10 pixels and comes back as 100.
    x = scaled(fromCentreX, m_screenExtentX, m_designExtentX, m_screenCentreX);
    y = scaled(fromCentreY, m_screenExtentY, m_designExtentY, m_screenCentreY);
}

void CCoordinateMapping::rotatedScreenToDesign(const CCoordinateMapping& mapping, std::int32_t& x, std::int32_t& y)
{
    std::int32_t u = x;
    std::int32_t v = y;
    mapping.plainScreenToDesign(u, v);
    // Undoes the swap of rotatedDesignToScreen: v was the design's x, and u the distance below the
    // top.
    x = v;
    y = clamped(static_cast<std::int64_t>(mapping.m_design.top) - u);
}

void CCoordinateMapping::rotatedDesignToScreen(const CCoordinateMapping& mapping, std::int32_t& x, std::int32_t& y)
{
    // An anticlockwise turn: u grows as y falls, so higher points lie further left, and a larger x
    // lies higher on the screen.
    std::int32_t u = clamped(static_cast<std::int64_t>(mapping.m_design.top) - y);
    std::int32_t v = x;
    mapping.plainDesignToScreen(u, v);
    x = u;
    y = v;
}

void CCoordinateMapping::perspectiveDesignToScreen(const CCoordinateMapping& mapping, std::int32_t& x, std::int32_t& y)
{
    const std::int32_t bottom = mapping.m_design.bottom;
    const std::int32_t top = mapping.m_design.top;
    const std::int64_t span = static_cast<std::int64_t>(top) - bottom;
    // A design without height counts as 1, since the height divides twice below.
    const auto height = static_cast<float>(span > 0 ? span : 1);
    const auto rise = static_cast<float>(static_cast<std::int64_t>(y) - bottom);
    // With bottom 0 and top 100, y = 50 gives 1.4286 × 0.85 × 50 = 60.7, cut to 60 below; y = 0
    // stays 0.
    const float bent = kPerspectiveStretch * (1.0f - kPerspectiveBend * rise / height) * rise;
    // Limited before the cast, because converting a float outside the integer's range is
    // undefined.
    const std::int32_t bentY =
        clamped(static_cast<std::int64_t>(bottom) + static_cast<std::int64_t>(std::clamp(bent, -4.0e18f, 4.0e18f)));
    const auto belowTop = static_cast<float>(static_cast<std::int64_t>(top) - bentY);
    // In the same example 60 is 40 below the top, so the width is taken 1.2 times; at the bottom
    // it is 1.5 times.
    const float widening =
        (belowTop * kPerspectiveWidening / height + 1.0f) * static_cast<float>(mapping.m_screenExtentX);
    const std::int32_t widened = clamped(static_cast<std::int64_t>(std::clamp(widening, -2.0e9f, 2.0e9f)));
    x = scaled(static_cast<std::int64_t>(x) - mapping.m_designCentreX, widened, mapping.m_designExtentX,
               mapping.m_screenCentreX);
    y = scaled(static_cast<std::int64_t>(mapping.m_designCentreY) - bentY, mapping.m_screenExtentY,
               mapping.m_designExtentY, mapping.m_screenCentreY);
}

}  // namespace UICEby
