// Writes designs as one ".exp" stream: each design's moves, the records between designs and the end mark.
#pragma once

#include <cstdint>
#include <vector>

namespace UEPExp {

class CDesignContainer;

// Every single design from `first` on (groups entered) up to `first`'s
// owner, which the caller has normalised (steps of at most 127). A stop or
// command off its predecessor is preceded by a jump to its place; the move
// between designs takes as many jump records of at most 127 as it needs.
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
bool writeExpStream(CDesignContainer* first, std::vector<std::uint8_t>& out, bool keepEveryPoint = false);

}  // namespace UEPExp
