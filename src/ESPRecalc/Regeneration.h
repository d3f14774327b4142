// The regeneration of recognised runs at the new size: running stitches, satin columns and fills.
#pragma once

// Each works on the run buffer of the recalculation record and emits through `emitPoint`.

// Re-walks the first `count` run points, scaled, with the stitch length the
// run had; the last stitches are evened out so that no short one is left.
void resampleRunning(int count);

// A run classified as satin or fill: rebuilt as a column or as fill rows;
// emitted plain when the rebuild sent nothing.
void regenerateColumn(int count);
// Cuts points first to count of a satin run into sections and rebuilds each.
void regenerateSatin(int first, int count);
// Places rungs along the two rails (side 1 and side 2 points of the run, or
// the row ends of a fill) at the spacing the input had, times the spacing
// factor; false when the section holds nothing to rebuild.
bool generateRungs(int first, int last, bool section, bool measureOnly);
// Emits one rung: kind 1 inside a column, 2 the last of a section, 3 the last of the column.
void emitRungPair(int kind, float ax, float ay, float bx, float by);
void emitSatinPair(int kind, float ax, float ay, float bx, float by);
// Emits a satin point; with splitting on, a long stitch from the previous
// point is first cut into pieces whose cuts are staggered from stitch to stitch.
void splitEmit(float x, float y, int toggle);

// Fills.
void analyseFill(int first, int count);
void regenerateFill(int first, int count);
void generateFillRows(int first, int last, int startRow, int endRow);
void emitFillRow(int kind, float ax, float ay, float bx, float by);
void placeRowPoints(float px, float py, float rx, float ry, float sx, float sy, float offset);
// The intersection of the line through p with direction a1 and the line
// through q with direction a2; false (x and y untouched) when they are
// parallel or both vertical.
bool intersectLines(float px, float py, float a1, float qx, float qy, float a2, float& x, float& y);
