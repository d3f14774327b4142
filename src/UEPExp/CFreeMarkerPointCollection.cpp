/*
 * Keeps two marker points that can be set from the corners of an extent, placed singly by index or
 * moved together by a transformation.
 */
#include "UEPExp/CFreeMarkerPointCollection.h"

namespace UEPExp {

void CFreeMarkerPointCollection::setFromExtent(const UEPI::CDesignExtent& extent)
{
    m_points[0].setPosition(static_cast<float>(extent.getLeft()), static_cast<float>(extent.getTop()));
    m_points[1].setPosition(static_cast<float>(extent.getRight()), static_cast<float>(extent.getBottom()));
}

UEPI::IStitchCoord* CFreeMarkerPointCollection::getPoint(std::int32_t index)
{
    if (index < 0 || index >= kPointCount) {
        return nullptr;
    }
    return &m_points[static_cast<std::size_t>(index)];
}

UEPI::IStitchCoord* CFreeMarkerPointCollection::getSelectedPoint()
{
    // The selected index is stored unchecked: a negative one, such as the initial -1, means no
    // selection, and one from 2 up becomes null in getPoint.
    return m_selected < 0 ? nullptr : getPoint(m_selected);
}

void CFreeMarkerPointCollection::setPoint(float x, float y, std::int32_t index)
{
    if (index >= 0 && index < kPointCount) {
        m_points[static_cast<std::size_t>(index)].setPosition(x, y);
    }
}

void CFreeMarkerPointCollection::transformPoints(const UEPI::CDesignTransformation& transformation)
{
    for (CStitchCoord& point : m_points) {
        float x = point.getX();
        float y = point.getY();
        transformation.apply(x, y);
        point.setPosition(x, y);
    }
}

}  // namespace UEPExp
