// Rounding, directions and distances shared by the stitch recalculation's stages.
#pragma once

#include <cstdint>

// v − 0.5 for negative v, else v + 0.5, truncated toward zero.
std::int32_t roundHalfAway(float value);
// The direction from the first point to the second in [0, 2π), counter-clockwise from +x; 0 for equal points.
float directionAngle(float x1, float y1, float x2, float y2);
float pointDistance(float x1, float y1, float x2, float y2);
// The distance of p from the line through q with direction `angle`, in the
// sine and cosine form, which stays finite where the tangent does not.
float lineDistance(float px, float py, float qx, float qy, float angle);
// The distance of p from the line through a towards b.
float pointLineDistance(float px, float py, float ax, float ay, float bx, float by);
// True when the angle a in [0, 2π) lies within `limit` of π.
bool isNearPi(float angle, float limit);
// True when the angle a in [0, 2π) lies within `limit` of 0 or of 2π.
bool isSmallAngle(float angle, float limit);
// A difference of two directions plus 2π when negative.
float positiveAngle(float difference);
// d − π for d ≥ 0, d + π otherwise.
float foldByPi(float difference);
// The run buffer's address of point `number`: side 1 for odd numbers, 2 for
// even ones; row (number + 1) / 2.
void runPosition(int number, int& side, int& row);
// Moves a run address by `points` (may be negative); a row of 0 or less sets
// the record's failure mark and answers false.
bool advanceRunPosition(int points, int& side, int& row);
