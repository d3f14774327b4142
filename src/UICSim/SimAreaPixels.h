// Pixels of the simulator's fabric area: positions from reports held to pixels that convert soundly, and the
// rectangles of changed marks held to the area.
#pragma once

#include "kit/PegTypes.h"

namespace UICSim {

// `value` as a pixel, truncated: a value that is no number or lies far off (a broken report, a long drag) is held far
// beyond any area yet well inside `int`, so it converts soundly and lines to it stay short enough to walk.
int heldPixel(float value);

// Whether the box of the segment from (x1, y1) to (x2, y2) meets `clip`.
bool segmentTouches(const PegRect& clip, int x1, int y1, int x2, int y2);

// The rectangle from (left, top) to (right, bottom), each side held to one pixel beyond `area` before it converts,
// then widened by `margin` for the marks drawn round its points.
PegRect heldMarksRect(float left, float top, float right, float bottom, const PegRect& area, int margin);

}  // namespace UICSim
