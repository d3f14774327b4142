#include "UEPExp/CStitchCoord.h"

#include "UEPExp/CStitchCoordPool.h"

namespace UEPExp {

void* CStitchCoord::operator new(std::size_t /*size*/) noexcept
{
    return CStitchCoordPool::getInstance().allocate();
}

void CStitchCoord::operator delete(void* block) noexcept
{
    CStitchCoordPool::getInstance().free(block);
}

void CStitchCoord::getPosition(float& x, float& y) const
{
    x = m_x;
    y = m_y;
}

CStitchCoord* CStitchCoord::copy() const
{
    auto* point = new CStitchCoord(m_x, m_y, m_kind);
    if (point != nullptr) {
        point->m_flags = m_flags;
    }
    return point;
}

}  // namespace UEPExp
