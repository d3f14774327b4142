// The measuring of a segment from its actions: its extent values and the coordinate extrema of its scale group.
#pragma once

#include <cstdint>

namespace USP {

class AAdvancedElement;
class AElement;
class CSegment;

// The four coordinate extrema of a set of steps, from their sentinels: the
// negative nearest to 0, the non-negative nearest to 0, the most negative
// and the largest. A set without negative (or without non-negative) steps
// keeps the sentinels on that side.
struct SCoordinateExtrema {
    double nearNegative{-100.0};
    double nearPositive{100.0};
    double farNegative{-0.1};
    double farPositive{0.1};

    void take(double value);
    // Widens these extrema by `other`'s.
    void combine(const SCoordinateExtrema& other);
    // The sentinels of both sides are left behind.
    bool isValid() const { return nearNegative >= farNegative && farPositive >= nearPositive; }
};

// One measuring of one segment; works through the segment's public
// operations only.
class CSegmentExtents {
public:
    explicit CSegmentExtents(CSegment& segment);

    // The extent values of the segment, from `runningX` on; the running X
    // is written back when every action was there.
    bool calculate(float& runningX);
    // The extrema of the segment's scale group, through its cache.
    SCoordinateExtrema findExtremaX(std::int32_t group);
    SCoordinateExtrema findExtremaY(std::int32_t group);

private:
    // X of the action that follows the segment: the next segment's first;
    // after the last segment the first of the next pattern's first segment
    // in combination mode, else the first of the pattern's first segment.
    float findFollowingX() const;
    // The extrema of the scale group along X or Y.
    SCoordinateExtrema findExtrema(bool alongX, std::int32_t group);
    // Recomputes the cache of every segment of the pattern: along X every
    // step but the first, the last one with the X of the action that follows
    // the segment; along Y every step.
    static void cacheExtrema(const AElement& pattern, bool alongX);
    // Whether the sibling belongs to the segment's scale group of the
    // property (`SEW_SEGMENT_SCALE_X` or `SEW_SEGMENT_SCALE_Y`).
    bool isInScaleGroup(AElement& sibling, std::int32_t index, std::int32_t group, std::int32_t propertyId);

    CSegment& m_segment;
};

}  // namespace USP
