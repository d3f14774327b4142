/*
 * Shifts, widens and compares rectangles by their four sides. The empty state is just four zeros,
 * so `unite` has to test for it before taking minima and maxima, while `intersects` compares it
 * like a point at the origin.
 */
#include "UEPI/CDesignExtent.h"

#include <algorithm>

namespace UEPI {

namespace {

std::int32_t floorMean(std::int32_t a, std::int32_t b)
{
    // Summed in 64 bits, as two large sides could overflow 32. For -3 and 0 the half truncates to
    // -1 and is lowered to -2.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    // Division rounds toward zero; a negative odd sum needs one less.
    const std::int64_t half = (sum >= 0 || sum % 2 == 0) ? sum / 2 : sum / 2 - 1;
    return static_cast<std::int32_t>(half);
}

}  // namespace

void CDesignExtent::set(std::int32_t left, std::int32_t right, std::int32_t bottom, std::int32_t top)
{
    m_left = left;
    m_right = right;
    m_bottom = bottom;
    m_top = top;
}

void CDesignExtent::move(std::int32_t dx, std::int32_t dy)
{
    m_left += dx;
    m_right += dx;
    m_bottom += dy;
    m_top += dy;
}

void CDesignExtent::unite(const CDesignExtent& other)
{
    if (other.isEmpty()) {
        return;
    }
    if (isEmpty()) {
        // Nothing counted yet: widening from the origin would take it in.
        *this = other;
        return;
    }
    m_left = std::min(m_left, other.m_left);
    m_right = std::max(m_right, other.m_right);
    m_bottom = std::min(m_bottom, other.m_bottom);
    m_top = std::max(m_top, other.m_top);
}

bool CDesignExtent::intersects(const CDesignExtent& other) const
{
    // Negates the four ways of lying apart; the strict comparisons let a right side of 10 meet a
    // left side of 10.
    return !(other.m_right < m_left || other.m_left > m_right || other.m_top < m_bottom || other.m_bottom > m_top);
}

std::int32_t CDesignExtent::getCentreX() const
{
    return floorMean(m_left, m_right);
}

std::int32_t CDesignExtent::getCentreY() const
{
    return floorMean(m_bottom, m_top);
}

}  // namespace UEPI
