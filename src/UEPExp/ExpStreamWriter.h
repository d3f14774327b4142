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
bool writeExpStream(CDesignContainer* first, std::vector<std::uint8_t>& out);

}  // namespace UEPExp
