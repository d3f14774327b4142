// Rounding, directions and distances shared by the stitch recalculation's stages.
#pragma once

#include "ESPRecalc/RecalcState.h"

#include <cmath>
#include <cstdint>

// The helpers called several times a stitch are defined here, so that every stage inlines them.

// v − 0.5 for negative v, else v + 0.5, truncated toward zero.
inline std::int32_t roundHalfAway(float value)
{
    const float shifted = (value < 0.0F) ? value - 0.5F : value + 0.5F;
    // Out-of-range values are refused by the callers' limits before they count.
    if (!(std::fabs(shifted) < 2.0e9F)) {
        return (shifted < 0.0F) ? -2000000000 : 2000000000;
    }
    return static_cast<std::int32_t>(shifted);
}

// The direction from the first point to the second in [0, 2π), counter-clockwise from +x; 0 for equal points.
inline float directionAngle(float x1, float y1, float x2, float y2)
{
    if (x1 == x2 && y1 == y2) {
        return 0.0F;
    }
    if (x1 == x2) {
        return (y2 > y1) ? kRecalcHalfPi : 3.0F * kRecalcHalfPi;
    }
    float angle = std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1) {
        angle += kRecalcPi;
    }
    if (angle < 0.0F) {
        angle += kRecalcTwoPi;
    }
    return angle;
}

inline float pointDistance(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}
// A direction's sine and cosine, taken once for the distances of several points from lines of that direction.
struct RecalcLineDirection {
    float sine;
    float cosine;
};
inline RecalcLineDirection lineDirection(float angle)
{
    return RecalcLineDirection{std::sin(angle), std::cos(angle)};
}
// The distance of p from the line through q with direction `angle`, in the
// sine and cosine form, which stays finite where the tangent does not.
inline float lineDistance(float px, float py, float qx, float qy, const RecalcLineDirection& direction)
{
    return std::fabs((px - qx) * direction.sine - (py - qy) * direction.cosine);
}
inline float lineDistance(float px, float py, float qx, float qy, float angle)
{
    return lineDistance(px, py, qx, qy, lineDirection(angle));
}
// The distance of p from the line through a towards b.
inline float pointLineDistance(float px, float py, float ax, float ay, float bx, float by)
{
    return lineDistance(px, py, ax, ay, directionAngle(ax, ay, bx, by));
}
// True when the angle a in [0, 2π) lies within `limit` of π.
inline bool isNearPi(float angle, float limit)
{
    return std::fabs(angle - kRecalcPi) < limit;
}
// True when the angle a in [0, 2π) lies within `limit` of 0 or of 2π.
inline bool isSmallAngle(float angle, float limit)
{
    return angle < limit || angle > kRecalcTwoPi - limit;
}
// A difference of two directions plus 2π when negative.
inline float positiveAngle(float difference)
{
    return (difference < 0.0F) ? difference + kRecalcTwoPi : difference;
}
// d − π for d ≥ 0, d + π otherwise.
inline float foldByPi(float difference)
{
    return (difference >= 0.0F) ? difference - kRecalcPi : difference + kRecalcPi;
}
// The run buffer's address of point `number`: side 1 for odd numbers, 2 for
// even ones; row (number + 1) / 2.
void runPosition(int number, int& side, int& row);
// Moves a run address by `points` (may be negative); a row of 0 or less sets
// the record's failure mark and answers false.
bool advanceRunPosition(int points, int& side, int& row);
