// The short command list before a position that the sewing controller asks for, with the pattern taken as a ring.
#pragma once

#include "USP/CProcessor.h"

#include <cstdint>

namespace USP {

class CCommandList;

// The list is walked on a private iterator in preview mode, so the
// processor's own walk, its position and its links stay as they were.
class CHistoryCommandLists {
public:
    explicit CHistoryCommandLists(CProcessor& processor) : myProcessor(processor) {}

    // The `count` fitted commands that precede position `position` of the
    // pattern's fitted commands taken as a ring (the end position counts as
    // one place of the ring), put in front of `list` in sewing order.
    bool takeRing(CCommandList& list, std::int32_t count, std::int32_t pattern, std::int32_t position);

private:
    CProcessor& myProcessor;
};

}  // namespace USP
