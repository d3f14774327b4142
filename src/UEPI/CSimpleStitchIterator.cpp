/*
 * Hands out stored stitch points one by one from a single read position. The iterator owns the
 * points: the returned pointers end with it and must not be deleted by a caller. Past the last
 * point the result is null.
 */
#include "UEPI/CSimpleStitchIterator.h"

#include "TCSI/Assert.h"

namespace UEPI {

void CSimpleStitchIterator::CStitchCoord::getPosition(float& x, float& y) const
{
    x = m_x;
    y = m_y;
}

CSimpleStitchIterator::~CSimpleStitchIterator()
{
    for (CStitchCoord* point : m_points) {
        delete point;
    }
}

void CSimpleStitchIterator::addStitch(float x, float y, std::int32_t kind)
{
    m_points.push_back(new CStitchCoord(kind, x, y));
    // Adding a point also rewinds, so a walk under way starts again at the first point.
    m_position = 0;
}

IStitchCoord* CSimpleStitchIterator::peekNext()
{
    return m_position < m_points.size() ? m_points[m_position] : nullptr;
}

IStitchCoord* CSimpleStitchIterator::next()
{
    if (m_position >= m_points.size()) {
        return nullptr;
    }
    return m_points[m_position++];
}

bool CSimpleStitchIterator::nextMove(float& /*x*/, float& /*y*/, std::int32_t& /*kind*/)
{
    // Reading by moves or deltas is not supported here: the three methods fail a check, told apart
    // by its number, and leave their arguments untouched.
    TCSI::check(false, "CSimpleStitchIterator", 1);
    return false;
}

bool CSimpleStitchIterator::nextDelta(std::int8_t& /*dx*/, std::int8_t& /*dy*/, std::int32_t& /*kind*/)
{
    TCSI::check(false, "CSimpleStitchIterator", 2);
    return false;
}

bool CSimpleStitchIterator::nextFloatDelta(float& /*dx*/, float& /*dy*/, std::int32_t& /*kind*/)
{
    TCSI::check(false, "CSimpleStitchIterator", 3);
    return false;
}

}  // namespace UEPI
