// Receives the line segments of a Koch snowflake as it is drawn.
#pragma once

#include <cstdint>

namespace BTIT {

class ISchneeflockenkurveCB {
public:
    virtual ~ISchneeflockenkurveCB() = default;
    virtual void onLine(std::int32_t xStart, std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) = 0;
};

// Draws the side from (x1, y1) to (x2, y2) with `depth` levels of the curve
// into `callback` (4^depth segments; every point truncated toward zero).
void drawSchneeflockenkurve(ISchneeflockenkurveCB& callback, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                            std::int32_t y2, std::int32_t depth);

}  // namespace BTIT
