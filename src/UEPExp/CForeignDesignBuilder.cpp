/*
 * Appends points and stop layers to a design while a reader decodes its file. A layer has to be
 * started before append, which writes into the current one; start and startEmpty also clear the
 * design. The current and previous layer, the last point and the last stitch are remembered, so
 * appending needs no walk through the lists. A missing point is reported through the stream and
 * answered with false.
 */
#include "UEPExp/CForeignDesignBuilder.h"

#include "UEPExp/CDesign.h"
#include "UEPExp/CDesignByteStream.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStopLayer.h"

#include <algorithm>
#include <climits>

namespace UEPExp {

void CForeignDesignBuilder::moveBy(std::int32_t& position, std::int64_t delta)
{
    // Added in 64 bits, so 2147483600 plus 100 stops at 2147483647 and does not wrap. The lowest
    // 32-bit value is left out, which keeps a position negatable.
    const std::int64_t moved = static_cast<std::int64_t>(position) + delta;
    position = static_cast<std::int32_t>(std::clamp<std::int64_t>(moved, INT32_MIN + 1, INT32_MAX));
}

bool CForeignDesignBuilder::start(const SThreadColour& colour, float x, float y, std::uint8_t kind)
{
    return startEmpty(colour) && append(x, y, kind);
}

bool CForeignDesignBuilder::startEmpty(const SThreadColour& colour)
{
    m_design.clear();
    return linkLayer(colour);
}

bool CForeignDesignBuilder::append(float x, float y, std::uint8_t kind)
{
    CStitchCoord* const point = m_reserve.make(x, y, kind);
    if (point == nullptr) {
        return refuseShort();
    }
    if (m_lastInLayer == nullptr) {
        m_layer->setFirstPoint(point);
    } else {
        m_lastInLayer->setNext(point);
    }
    m_lastInLayer = point;
    m_lastPoint = point;
    // A jump leaves the remembered stitch as it is; a point of another kind means there is no
    // stitch left to cut after.
    if (kind == kKindStitch) {
        m_lastStitchInLayer = point;
    } else if (kind != kKindJump) {
        m_lastStitchInLayer = nullptr;
    }
    return true;
}

bool CForeignDesignBuilder::startLayer(const SThreadColour& colour, float x, float y, std::uint8_t kind)
{
    return linkLayer(colour) && append(x, y, kind);
}

bool CForeignDesignBuilder::startEmptyLayer(const SThreadColour& colour)
{
    return linkLayer(colour);
}

bool CForeignDesignBuilder::recolourEmptyLayer(const SThreadColour& colour)
{
    if (m_layer == nullptr || m_lastInLayer != nullptr) {
        return false;
    }
    m_layer->setRed(colour.red);
    m_layer->setGreen(colour.green);
    m_layer->setBlue(colour.blue);
    return true;
}

void CForeignDesignBuilder::cutThreadAtLastStitch()
{
    if (m_lastStitchInLayer != nullptr) {
        m_lastStitchInLayer->setKind(kKindStop);
        m_lastStitchInLayer = nullptr;
    }
}

SThreadColour CForeignDesignBuilder::derivedColour() const
{
    return m_layer != nullptr ? deriveThreadColour(*m_layer) : kDefaultThreadColour;
}

void CForeignDesignBuilder::removeLastLayerUpTo(std::size_t points)
{
    if (m_previousLayer == nullptr || m_layer == nullptr) {
        return;
    }
    const CStitchCoord* first = m_layer->getFirstPoint();
    // Two stands for two or more: the callers ask for 0 or 1, so the list need not be counted.
    const std::size_t held = first == nullptr ? 0 : (first->getNext() == nullptr ? 1 : 2);
    if (held > points) {
        return;
    }
    // Unlinked first, so the design does not keep a deleted layer. The layer before the previous
    // one is not remembered, so a second removal does nothing until another layer has been added.
    m_previousLayer->setNext(nullptr);
    delete m_layer;
    m_layer = m_previousLayer;
    m_previousLayer = nullptr;
    m_lastInLayer = m_layer->findLastPoint();
    m_lastPoint = m_lastInLayer;
    m_lastStitchInLayer = nullptr;
}

void CForeignDesignBuilder::finish()
{
    m_design.invalidateExtents();
}

bool CForeignDesignBuilder::linkLayer(const SThreadColour& colour)
{
    auto* layer = new CStopLayer();
    layer->setRed(colour.red);
    layer->setGreen(colour.green);
    layer->setBlue(colour.blue);
    if (m_layer == nullptr) {
        m_design.appendStopLayer(layer);
    } else {
        m_layer->setNext(layer);
    }
    m_previousLayer = m_layer;
    m_layer = layer;
    m_lastInLayer = nullptr;
    m_lastStitchInLayer = nullptr;
    return true;
}

bool CForeignDesignBuilder::refuseShort()
{
    m_stream.refuse(m_stream.getReadPosition(), kShortOfCoordinates);
    return false;
}

}  // namespace UEPExp
