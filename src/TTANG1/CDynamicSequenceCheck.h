// Keeps the latest stitch snapshots and, before a start, finds the largest tension change of the stitches about to be sewn.
#pragma once

#include "SWCI/CSewCombinationStitches.h"

#include <cstdint>

namespace TTANG1 {

class IDynamicPattern;

// On the "TTA" thread (snapshots and the start question arrive there). The
// stitch containers are shared with the sender and only read here. A check
// walks the lateral positions of the patterns to be sewn, asks the pattern
// for the offset and stepper time of every window of four positions, and
// makes the largest time the adjustment window's minimum time.
class CDynamicSequenceCheck {
public:
    explicit CDynamicSequenceCheck(IDynamicPattern& pattern);
    ~CDynamicSequenceCheck() = default;
    CDynamicSequenceCheck(const CDynamicSequenceCheck&) = delete;
    CDynamicSequenceCheck& operator=(const CDynamicSequenceCheck&) = delete;

    // A whole combination replaces the combination and drops the pattern
    // update; a pattern update replaces only the update.
    void setStitches(const SWCI::CSewCombinationStitchesRef& stitches, bool patternUpdate);
    // The arrangement number of the window with the largest time (the
    // earliest of equal ones), 0 without one. Without a combination it
    // returns 0 and leaves the minimum window time alone.
    std::int32_t checkSequence();
    // True when only the selected pattern is walked (not in combination
    // mode); `selected` is set from 575 when that holds three entries.
    bool getPatternSelection(std::int32_t& selected) const;

    bool hasCombination() const { return !m_combination.isNull(); }
    bool hasPatternUpdate() const { return !m_patternUpdate.isNull(); }

private:
    IDynamicPattern& m_pattern;
    SWCI::CSewCombinationStitchesRef m_combination;
    SWCI::CSewCombinationStitchesRef m_patternUpdate;
};

}  // namespace TTANG1
