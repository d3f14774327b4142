/*
 * Maps run-buffer point numbers to side and row, and marks moves landing before point 1 as failed.
 */
#include "ESPRecalc/RecalcGeometry.h"

#include "ESPRecalc/RecalcState.h"

void runPosition(int number, int& side, int& row)
{
    side = (number % 2 != 0) ? 1 : 2;
    row = (number + 1) / 2;
}

bool advanceRunPosition(int points, int& side, int& row)
{
    // Inverse of runPosition: side 2, row 3 gives 6, so moving by -6 fails.
    const int number = 2 * (row - 1) + side + points;
    runPosition(number, side, row);
    if (number <= 0) {
        row = 0;
        recalcState().runPositionFailed = true;
        return false;
    }
    return true;
}
