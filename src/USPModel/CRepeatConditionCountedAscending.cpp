/*
 * Counts a linked counter parameter up to a linked amount and starts again at the counter's
 * minimum. The count lives in the parameter and not in the object, so whoever else changes the
 * parameter changes the condition.
 */
#include "USPModel/CRepeatConditionCountedAscending.h"

#include "USPModel/IOperand.h"
#include "USPModel/RepeatLinkValues.h"
#include "PARI/CVariant.h"

#include <utility>

namespace USP {

CRepeatConditionCountedAscending::CRepeatConditionCountedAscending(COperandRef counter, COperandRef amount,
                                                                   const char* name)
    : IRepeatCondition(name),
      m_counter(keepControlLink(std::move(counter))),
      m_amount(keepControlLink(std::move(amount)))
{
}

bool CRepeatConditionCountedAscending::evaluate()
{
    std::int32_t counter = 0;
    std::int32_t amount = 0;
    // An amount below 1 cannot be fulfilled, and the counter is then not even read.
    if (!readLinkLong(m_amount, amount) || amount < 1 || !readLinkLong(m_counter, counter)) {
        return false;
    }
    return counter >= amount;
}

void CRepeatConditionCountedAscending::resetCondition()
{
    if (!m_counter) {
        return;
    }
    const PARI::CParameterRef parameter = m_counter->getParameter();
    if (!parameter) {
        return;
    }
    const PARI::CVariant* min = parameter->getMin();
    // A counter without a minimum restarts at 0.
    writeLinkLong(m_counter, min != nullptr && !min->isNull() ? min->getLong() : 0);
}

bool CRepeatConditionCountedAscending::advance()
{
    if (!m_counter || !m_amount) {
        return false;
    }
    // The test comes before the step, so the amount itself is still a full repetition. With
    // minimum 1 and amount 3 the counter goes 1, 2, 3 and back to 1.
    if (evaluate()) {
        resetCondition();
        return true;
    }
    std::int32_t counter = 0;
    if (readLinkLong(m_counter, counter)) {
        writeLinkLong(m_counter, counter + 1);
    }
    return true;
}

}  // namespace USP
