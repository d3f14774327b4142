#include "HGD/CPoint.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace HGD {

void CPoint::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int16_t>("X", m_x));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int16_t>("Y", m_y));
}

void CPoint::assign(const CPoint& other)
{
    m_x = other.m_x;
    m_y = other.m_y;
}

CPoint CPoint::operator+(const CPoint& other) const
{
    return CPoint(static_cast<std::int16_t>(m_x + other.m_x), static_cast<std::int16_t>(m_y + other.m_y));
}

}  // namespace HGD
