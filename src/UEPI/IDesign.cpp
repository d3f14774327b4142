/*
 * Keeps a design's two optional sets of handles, the box points and the free markers, in step with
 * its stitches. Either pointer may be null on its own, so the methods test it before use: setters
 * then do nothing and getters answer null.
 */
#include "UEPI/IDesign.h"

#include "UEPI/IPointCollections.h"

namespace UEPI {

void IDesign::updateBoxPoints()
{
    if (m_boxPoints == nullptr) {
        return;
    }
    CDesignExtent extent;
    // With true only the shown stitches count, so points that are not shown cannot push the
    // handles outwards.
    getExtent(extent, true);
    m_boxPoints->setFromExtent(extent);
}

void IDesign::updateFreeMarkerPoints()
{
    if (m_freeMarkerPoints == nullptr) {
        return;
    }
    CDesignExtent extent;
    getExtent(extent, true);
    m_freeMarkerPoints->setFromExtent(extent);
}

IStitchCoord* IDesign::getBoxPoint(std::int32_t index)
{
    return m_boxPoints != nullptr ? m_boxPoints->getPoint(index) : nullptr;
}

IStitchCoord* IDesign::getFreeMarkerPoint(std::int32_t index)
{
    return m_freeMarkerPoints != nullptr ? m_freeMarkerPoints->getPoint(index) : nullptr;
}

IStitchCoord* IDesign::getSelectedBoxPoint()
{
    return m_boxPoints != nullptr ? m_boxPoints->getSelectedPoint() : nullptr;
}

void IDesign::setFreeMarkerPoint(float x, float y, std::int32_t index)
{
    if (m_freeMarkerPoints != nullptr) {
        m_freeMarkerPoints->setPoint(x, y, index);
    }
}

void IDesign::selectBoxPoint(std::int32_t index)
{
    if (m_boxPoints != nullptr) {
        m_boxPoints->setSelectedIndex(index);
    }
}

void IDesign::selectFreeMarkerPoint(std::int32_t index)
{
    if (m_freeMarkerPoints != nullptr) {
        m_freeMarkerPoints->setSelectedIndex(index);
    }
}

void IDesign::transformDesign(const CDesignTransformation& transformation)
{
    if (m_boxPoints != nullptr) {
        m_boxPoints->transformPoints(transformation);
    }
    if (m_freeMarkerPoints != nullptr) {
        m_freeMarkerPoints->transformPoints(transformation);
    }
    // Runs even when both collections are absent, because the stitches have to move whether or not
    // the design has handles.
    transform(transformation);
}

}  // namespace UEPI
