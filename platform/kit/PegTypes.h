// Geometry and colour values of the GUI kit: points, inclusive rectangles and 32-bit pixels.
#pragma once

#include <algorithm>
#include <cstdint>

// A 32-bit pixel: blue in the low byte, then green, then red; the top byte is
// ignored by the screen.
using PegColor = std::uint32_t;

constexpr PegColor pegRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return (static_cast<PegColor>(red) << 16) | (static_cast<PegColor>(green) << 8) | blue;
}

struct PegPoint {
    std::int16_t x{0};
    std::int16_t y{0};

    bool operator==(const PegPoint&) const = default;
};

// Both corners belong to the rectangle; it is empty when right < left or
// bottom < top.
struct PegRect {
    std::int16_t left{0};
    std::int16_t top{0};
    std::int16_t right{-1};
    std::int16_t bottom{-1};

    constexpr PegRect() = default;
    constexpr PegRect(int l, int t, int r, int b)
        : left(static_cast<std::int16_t>(l)),
          top(static_cast<std::int16_t>(t)),
          right(static_cast<std::int16_t>(r)),
          bottom(static_cast<std::int16_t>(b))
    {
    }

    bool operator==(const PegRect&) const = default;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool isEmpty() const { return right < left || bottom < top; }
    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    constexpr bool contains(PegPoint point) const { return contains(point.x, point.y); }
    constexpr bool overlaps(const PegRect& other) const
    {
        return !isEmpty() && !other.isEmpty() && left <= other.right && other.left <= right && top <= other.bottom &&
               other.top <= bottom;
    }
    // The common part (empty when they do not overlap).
    constexpr PegRect intersect(const PegRect& other) const
    {
        return PegRect(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                       std::min(bottom, other.bottom));
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr PegRect unite(const PegRect& other) const
    {
        if (isEmpty()) {
            return other;
        }
        if (other.isEmpty()) {
            return *this;
        }
        return PegRect(std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                       std::max(bottom, other.bottom));
    }
    constexpr PegRect shifted(int dx, int dy) const { return PegRect(left + dx, top + dy, right + dx, bottom + dy); }
};
