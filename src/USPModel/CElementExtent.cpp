#include "USPModel/CElementExtent.h"

#include <algorithm>
#include <utility>

namespace USP {

CElementExtent::CElementExtent(float top, float left, float right, float bottom)
    : m_top(top), m_left(left), m_right(right), m_bottom(bottom)
{
}

void CElementExtent::clear()
{
    *this = CElementExtent();
}

void CElementExtent::assignNormalised(const CElementExtent& other)
{
    *this = other;
    normalise();
}

void CElementExtent::translate(const CElementPoint& point)
{
    normalise();
    m_left += point.x;
    m_right += point.x;
    m_top += point.y;
    m_bottom += point.y;
}

void CElementExtent::include(const CElementPoint& point, bool reset)
{
    if (reset) {
        m_left = m_right = point.x;
        m_top = m_bottom = point.y;
        return;
    }
    m_left = std::min(m_left, point.x);
    m_right = std::max(m_right, point.x);
    m_bottom = std::min(m_bottom, point.y);
    m_top = std::max(m_top, point.y);
}

void CElementExtent::include(const CElementExtent& other)
{
    include(CElementPoint{other.m_left, other.m_top});
    include(CElementPoint{other.m_right, other.m_bottom});
}

void CElementExtent::normalise()
{
    if (m_left > m_right) {
        std::swap(m_left, m_right);
    }
    if (m_bottom > m_top) {
        std::swap(m_top, m_bottom);
    }
}

}  // namespace USP
