// Writes designs as one ".exp" stream: each design's moves, the records between designs and the end mark.
#pragma once

#include <cstdint>
#include <vector>

namespace UEPExp {

class CDesignContainer;

// Every single design from `first` on (groups entered) up to `first`'s
// owner, which the caller has normalised (steps of at most 127). A stitch
// the thread is cut after (kind 4) is its stitch record and the trim
// record; a command off its predecessor is preceded by a jump to its place;
// the move between designs takes as many jump records of at most 127 as it
// needs. Each design's start point keeps its kind, and a stop layer that
// starts with a stitch keeps it: a reader takes the start as a stitch only
// when a moving stitch record comes first, and a colour change lands with a
// jump, so such a stitch is written in place after it (a point more).
// False (and `out` incomplete) when a step does not fit a record or a point
// has a kind no record carries; an Error line says which.
//
// `keepEveryPoint`: the stream reads back point for point (the snapshot of a
// stitch-out, whose stitch indexes must stay). A reader moves a jump that
// follows a jump instead of adding it, and drops a design's trailing jump;
// so a jump after a jump is written as a long move, which is always added,
// and after a design that ends on a jump the move to the next design (or a
// zero move before the end mark) is one long move, which the reader drops
// in its place. Moves beyond a long move's range fall back to jump records.
// No point is added: a start stitch or a layer's first stitch that no record
// can carry is read back as a jump in its place.
bool writeExpStream(CDesignContainer* first, std::vector<std::uint8_t>& out, bool keepEveryPoint = false);

}  // namespace UEPExp
