/*
 * Follows a boolean parameter through its control link: the condition is fulfilled while the
 * parameter reads true, and resetting writes false back. An unreadable link counts as not
 * triggered.
 */
#include "USPModel/CRepeatConditionTriggered.h"

#include "USPModel/RepeatLinkValues.h"

#include <utility>

namespace USP {

CRepeatConditionTriggered::CRepeatConditionTriggered(COperandRef trigger, const char* name)
    : IRepeatCondition(name), m_trigger(keepControlLink(std::move(trigger)))
{
}

bool CRepeatConditionTriggered::evaluate()
{
    bool triggered = false;
    return readLinkBool(m_trigger, triggered) && triggered;
}

void CRepeatConditionTriggered::resetCondition()
{
    writeLinkBool(m_trigger, false);
}

}  // namespace USP
