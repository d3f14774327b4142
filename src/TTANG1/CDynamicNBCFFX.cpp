/*
 * Corrects the fabric-feed positions for skipped stitches. Feeds towards skipped stitches are
 * summed until a sewn one follows, while last and old come from the saved sewn stitches.
 */
#include "TTANG1/CDynamicNBCFFX.h"

#include "TTANG1/DynamicPositions.h"
#include "TTANG1/DynamicTensionTrace.h"

namespace TTANG1 {

bool CDynamicNBCFFX::correct(std::int32_t& actual, std::int32_t& next, std::int32_t& last, std::int32_t& old)
{
    if (!isWorking()) {
        return true;
    }
    // A long run of skipped stitches adds up to at most the farthest
    // position there is.
    m_accumulatedNext = addPositions(m_accumulatedNext, next);
    next = m_accumulatedNext;
    last = m_savedLast;
    old = m_savedOld;
    bool result = true;
    if (!isNextSkipped()) {
        traceFourPositions(dynamicNBCFFXChannel(), "NBC FFX Set Actual: ", actual, next, last, old);
        // Moves the origin to the coming stitch. With actual 0, feeds of 2000 (skipped) and 1000
        // (sewn) give next 3000 and a saved last of -3000; a previous saved last of -1000 becomes
        // old -4000. These apply from the next call.
        const std::int32_t sewnBack = subtractPositions(actual, m_accumulatedNext);
        m_savedOld = addPositions(m_savedLast, sewnBack);
        m_savedLast = sewnBack;
        m_accumulatedNext = 0;
    } else {
        traceFourPositions(dynamicNBCFFXChannel(), "Next is a SkipStitch: Actual: ", actual, next, last, old);
        result = false;
    }
    // Comes after the bookkeeping, so a skipped actual stitch clears the output but not the saved
    // positions.
    if (isActualSkipped()) {
        actual = next = last = old = 0;
        traceFourPositions(dynamicNBCFFXChannel(), "Actual is a SkipStitch: Actual: ", actual, next, last, old);
    }
    return result;
}

}  // namespace TTANG1
