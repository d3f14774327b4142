// The stitch recalculation: re-reads a design's stitches, cuts them into runs and writes them scaled.
#pragma once

#include "ESPRecalc/IEspDataProvider.h"

#include <cstdint>

// One pass: scales of at most 3 (others are taken as 1), the spacing factor
// of regenerated satin columns and fills (clamped to 0.1 .. 4), the satin
// split length in mm (splitting when above 0). Reads every input stitch
// from `provider` and writes the output stitches to it, ending with a
// zero-length stitch of code 3. Works on one static record: one pass at a
// time in the process, on the caller's thread. Allocates nothing.
void recalculateStitchData(float scaleX, float scaleY, float spacingFactor, float satinSplitLength,
                           IEspDataProvider* provider);

// The stages, on the record; the classification and the tests use them.
void resetRecalcState();
void setupTuning();
void setupParameters(float scaleX, float scaleY, float spacing, float splitLength);
// The next input stitch: its absolute position in 0.1 mm, its codes in the record's current codes.
void readNextStitch(float& x, float& y);
void fillPointWindow();
void shiftPointWindow();
void processSegments();
void resetRun();
// Starts a run whose first point is (x, y) in mm, the previous point.
void startRunAt(float x, float y);
// Adds the next point of the run (mm) with its length, direction, turn and
// classification; true when the run ends with it (the record tells how).
bool addRunPoint(float x, float y);
void emitRunPlain(int count);
void emitPoint(float x, float y);
void moveTo(float x, float y);
void bufferedWrite(std::int32_t dx, std::int32_t dy, bool jump);
void mergeCodesIntoPrevious();
