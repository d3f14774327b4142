/*
 * Lays nine points over an extent as a grid of three by three and maps them together when the
 * design is transformed.
 */
#include "UEPExp/CBoxPointCollection.h"

namespace UEPExp {

void CBoxPointCollection::setFromExtent(const UEPI::CDesignExtent& extent)
{
    const std::array<float, 3> xs{static_cast<float>(extent.getLeft()), static_cast<float>(extent.getCentreX()),
                                  static_cast<float>(extent.getRight())};
    const std::array<float, 3> ys{static_cast<float>(extent.getTop()), static_cast<float>(extent.getCentreY()),
                                  static_cast<float>(extent.getBottom())};
    for (std::size_t row = 0; row < ys.size(); ++row) {
        for (std::size_t column = 0; column < xs.size(); ++column) {
            // The row counts first: row 1, column 2 gives 1 * 3 + 2 = 5, the right edge at centre
            // height.
            m_points[row * xs.size() + column].setPosition(xs[column], ys[row]);
        }
    }
}

UEPI::IStitchCoord* CBoxPointCollection::getPoint(std::int32_t index)
{
    if (index < 0 || index >= kPointCount) {
        return nullptr;
    }
    return &m_points[static_cast<std::size_t>(index)];
}

UEPI::IStitchCoord* CBoxPointCollection::getSelectedPoint()
{
    // A negative selection means none; an index above 8 is stored unchecked but also ends as null,
    // through the range test of `getPoint`.
    return m_selected < 0 ? nullptr : getPoint(m_selected);
}

void CBoxPointCollection::transformPoints(const UEPI::CDesignTransformation& transformation)
{
    for (CStitchCoord& point : m_points) {
        float x = point.getX();
        float y = point.getY();
        transformation.apply(x, y);
        point.setPosition(x, y);
    }
}

}  // namespace UEPExp
