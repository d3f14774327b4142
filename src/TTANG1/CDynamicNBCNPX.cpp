/*
 * While the correction is working, replaces the four needle positions with remembered ones where
 * stitches are skipped; false means the next stitch is skipped.
 */
#include "TTANG1/CDynamicNBCNPX.h"

#include "TTANG1/DynamicTensionTrace.h"

namespace TTANG1 {

bool CDynamicNBCNPX::correct(std::int32_t& actual, std::int32_t& next, std::int32_t& last, std::int32_t& old)
{
    if (!isWorking()) {
        return true;
    }
    if (!isActualSkipped()) {
        m_savedActual = actual;
    }
    const bool result = !isNextSkipped();
    if (result) {
        m_savedNext = next;
    } else {
        next = m_savedNext;
    }
    last = m_savedLast;
    old = m_savedOld;
    actual = m_savedActual;
    if (result) {
        traceFourPositions(dynamicNBCNPXChannel(), "NBC NPX Set Actual: ", actual, next, last, old);
        // The history moves on only when the next stitch is sewn, and oldest first: the other way
        // round, m_savedOld would take the new last position.
        m_savedOld = m_savedLast;
        m_savedLast = m_savedActual;
    } else {
        traceFourPositions(dynamicNBCNPXChannel(), "Next is a SkipStitch: Actual: ", actual, next, last, old);
    }
    if (isActualSkipped()) {
        actual = next = last = old = 0;
        traceFourPositions(dynamicNBCNPXChannel(), "Actual is a SkipStitch: Actual: ", actual, next, last, old);
    }
    return result;
}

}  // namespace TTANG1
