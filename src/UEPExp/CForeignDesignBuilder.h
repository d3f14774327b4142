// Builds a design as the foreign-format readers make it: stop layers with their colours, points appended in order.
#pragma once

#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/ForeignColours.h"

#include <cstddef>
#include <cstdint>

namespace UEPExp {

class CDesign;
class CDesignByteStream;
class CStitchCoord;
class CStopLayer;

// Every layer is linked into the design as soon as it is made, so the design
// frees whatever was built when a read is refused. A point or layer the pool
// cannot give refuses the stream as short of coordinates.
class CForeignDesignBuilder {
public:
    static constexpr const char* kShortOfCoordinates = "short of coordinates";

    CForeignDesignBuilder(CDesign& design, CDesignByteStream& stream) : m_design(design), m_stream(stream) {}

    // Positions saturate at the 32-bit range: a long file of long moves must not overflow them.
    static void moveBy(std::int32_t& position, std::int64_t delta);

    // The design's first stop layer, with its start point.
    bool start(const SThreadColour& colour, float x, float y, std::uint8_t kind);
    // The design's first stop layer, without a point yet.
    bool startEmpty(const SThreadColour& colour);
    bool append(float x, float y, std::uint8_t kind);
    // A new stop layer after the current one, with `x`, `y` as its first point.
    bool startLayer(const SThreadColour& colour, float x, float y, std::uint8_t kind);
    // A new stop layer after the current one, with no point yet.
    bool startEmptyLayer(const SThreadColour& colour);
    // Gives the current layer `colour`; false (nothing changed) when it holds a point.
    bool recolourEmptyLayer(const SThreadColour& colour);
    // The thread is cut after the current layer's last stitch (kind 0, with
    // at most jumps after it in the layer): it becomes a recorded trim. A
    // layer without such a stitch changes nothing.
    void cutThreadAtLastStitch();
    // The colour after the current layer's.
    SThreadColour derivedColour() const;
    // The last point made, whichever layer holds it; null before the first.
    CStitchCoord* getLastPoint() const { return m_lastPoint; }
    bool hasPoint() const { return m_lastPoint != nullptr; }
    // Removes the current layer when it holds at most one point and another layer comes before it.
    void removeBareLastLayer() { removeLastLayerUpTo(1); }
    // Removes the current layer when it holds no point and another layer comes before it.
    void removeEmptyLastLayer() { removeLastLayerUpTo(0); }
    // Empties the design's cached extents.
    void finish();

private:
    void removeLastLayerUpTo(std::size_t points);
    bool linkLayer(const SThreadColour& colour);
    bool refuseShort();

    CDesign& m_design;
    CDesignByteStream& m_stream;
    CStitchCoordPool::CReserve m_reserve;
    CStopLayer* m_layer{nullptr};
    CStopLayer* m_previousLayer{nullptr};
    CStitchCoord* m_lastInLayer{nullptr};
    CStitchCoord* m_lastPoint{nullptr};
    // The current layer's last kind-0 point while only jumps follow it; otherwise null.
    CStitchCoord* m_lastStitchInLayer{nullptr};
};

}  // namespace UEPExp
