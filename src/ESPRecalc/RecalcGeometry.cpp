#include "ESPRecalc/RecalcGeometry.h"

#include "ESPRecalc/RecalcState.h"

#include <cmath>

std::int32_t roundHalfAway(float value)
{
    const float shifted = (value < 0.0F) ? value - 0.5F : value + 0.5F;
    // Out-of-range values are refused by the callers' limits before they count.
    if (!(std::fabs(shifted) < 2.0e9F)) {
        return (shifted < 0.0F) ? -2000000000 : 2000000000;
    }
    return static_cast<std::int32_t>(shifted);
}

float directionAngle(float x1, float y1, float x2, float y2)
{
    const RecalcState& state = recalcState();
    if (x1 == x2 && y1 == y2) {
        return 0.0F;
    }
    if (x1 == x2) {
        return (y2 > y1) ? state.halfPi : 3.0F * state.halfPi;
    }
    float angle = std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1) {
        angle += state.pi;
    }
    if (angle < 0.0F) {
        angle += state.twoPi;
    }
    return angle;
}

float pointDistance(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

float lineDistance(float px, float py, float qx, float qy, float angle)
{
    return std::fabs((px - qx) * std::sin(angle) - (py - qy) * std::cos(angle));
}

float pointLineDistance(float px, float py, float ax, float ay, float bx, float by)
{
    return lineDistance(px, py, ax, ay, directionAngle(ax, ay, bx, by));
}

bool isNearPi(float angle, float limit)
{
    return std::fabs(angle - recalcState().pi) < limit;
}

bool isSmallAngle(float angle, float limit)
{
    return angle < limit || angle > recalcState().twoPi - limit;
}

float positiveAngle(float difference)
{
    return (difference < 0.0F) ? difference + recalcState().twoPi : difference;
}

float foldByPi(float difference)
{
    return (difference >= 0.0F) ? difference - recalcState().pi : difference + recalcState().pi;
}

void runPosition(int number, int& side, int& row)
{
    side = (number % 2 != 0) ? 1 : 2;
    row = (number + 1) / 2;
}

bool advanceRunPosition(int points, int& side, int& row)
{
    const int number = 2 * (row - 1) + side + points;
    runPosition(number, side, row);
    if (number <= 0) {
        row = 0;
        recalcState().runPositionFailed = true;
        return false;
    }
    return true;
}
