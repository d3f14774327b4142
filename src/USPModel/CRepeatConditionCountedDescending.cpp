/*
 * Counts a linked remainder down and reloads it from a linked count. Both numbers live in their
 * parameters, so the condition has no count of its own to keep in step.
 */
#include "USPModel/CRepeatConditionCountedDescending.h"

#include "USPModel/RepeatLinkValues.h"

#include <utility>

namespace USP {

CRepeatConditionCountedDescending::CRepeatConditionCountedDescending(COperandRef remainder, COperandRef count,
                                                                     const char* name)
    : IRepeatCondition(name),
      m_remainder(keepControlLink(std::move(remainder))),
      m_count(keepControlLink(std::move(count)))
{
}

bool CRepeatConditionCountedDescending::evaluate()
{
    std::int32_t remainder = 0;
    std::int32_t count = 0;
    if (!readLinkLong(m_remainder, remainder) || !readLinkLong(m_count, count) || count < 1) {
        return false;
    }
    // Fulfilled during the last repetition and not after it: with count 3 the remainder goes 3, 2,
    // 1 and answers true at 1.
    return remainder == 1;
}

void CRepeatConditionCountedDescending::resetCondition()
{
    std::int32_t count = 0;
    if (m_remainder && readLinkLong(m_count, count)) {
        writeLinkLong(m_remainder, count);
    }
}

bool CRepeatConditionCountedDescending::advance()
{
    std::int32_t remainder = 0;
    std::int32_t count = 0;
    if (!readLinkLong(m_remainder, remainder) || !readLinkLong(m_count, count)) {
        return false;
    }
    if (remainder > 1) {
        writeLinkLong(m_remainder, remainder - 1);
        return true;
    }
    // A remainder of 1 or less is used up, so the next round starts with the full count.
    if (count > 0) {
        resetCondition();
        return true;
    }
    // Without a positive count there is nothing to repeat; the remainder is brought to 0, written
    // only if it differs.
    if (remainder != 0) {
        writeLinkLong(m_remainder, 0);
    }
    return false;
}

}  // namespace USP
