// Small numeric helpers: tolerant comparison, pi, angles, rotation and snapping to a grid.
#pragma once

#include <cstdint>

namespace BTI {

// tolerance > |a - b|.
bool isNearlyEqualFloat(float a, float b, float tolerance);
bool isNearlyEqualDouble(double a, double b, double tolerance);

// Twice the arcsine of 1, computed once.
double getPi();

// Brings an angle in degrees into [-360, 360] by whole turns; values inside
// stay as they are (360 stays 360).
template <typename T> void normaliseAngle(T& angle)
{
    while (angle < T(-360)) {
        angle += T(360);
    }
    while (angle > T(360)) {
        angle -= T(360);
    }
}

// Rotates (x, y) about the origin by `angleDegrees`, counter-clockwise for a
// y axis pointing up.
void rotatePoint(double& x, double& y, double angleDegrees);

// Replaces `value` by the nearest multiple of `step`, halves away from zero;
// a step of 0 or less rounds to a whole number, halves away from zero.
void roundToGridFloat(float& value, float step);
// The same in double; returns the number of steps (the whole number for a
// step of 0 or less), clamped to the 32-bit range.
std::int32_t roundToGridDouble(double& value, double step);

}  // namespace BTI
