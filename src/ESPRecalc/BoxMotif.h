// Box motifs: a corner region filled by stitches that fan out from its diagonal and come back along
// themselves, between the corner K1 (the point before the run), the apex K2 (the run's first point) and
// the end corner K4; K3 completes the parallelogram.
#pragma once

// At a run start: looks at the coming entries, up to `segmentEnd`, for a box.
// Without one the read index stays where it was and the answer is false. With
// one the box is emitted anew at the new size (`emitBox`), or as a scaled copy
// of its points when this call has measured no satin spacing yet or both
// scales are 1, and the read index is left after the box's last entry.
bool lookAheadBox(int segmentEnd);

// Emits the box from the corners and the box spacing of the record's regeneration state.
void emitBox();
