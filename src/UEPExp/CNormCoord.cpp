/*
 * Copies a design point only once its entry is to be changed, and measures the straight stitch to
 * the next linked entry.
 */
#include "UEPExp/CNormCoord.h"

#include <cmath>

MMU_DEFINE_POOLED_CLASS(UEPExp::CNormCoord, "CNormCoord", UEPExp::CNormCoord::kPoolBlocks);

namespace UEPExp {

CStitchCoord& CNormCoord::makeCopy()
{
    if (!m_hasCopy) {
        m_copy.setPosition(m_designPoint->getX(), m_designPoint->getY());
        m_copy.setFlags(m_designPoint->getFlags());
        m_copy.setKind(m_designPoint->getKind());
        m_hasCopy = true;
    }
    return m_copy;
}

// The length is stored, so call this again after either point moves or the next link changes.
void CNormCoord::updateDistance()
{
    m_distance = m_next != nullptr ? distanceBetween(getPoint(), m_next->getPoint()) : 0.0;
}

double CNormCoord::distanceBetween(const CStitchCoord& a, const CStitchCoord& b)
{
    const double dx = static_cast<double>(b.getX()) - static_cast<double>(a.getX());
    const double dy = static_cast<double>(b.getY()) - static_cast<double>(a.getY());
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace UEPExp
