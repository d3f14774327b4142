/*
 * Forwards a fired function, with its number, to the observer's entry, which drops repeats.
 */
#include "VFM/CStateChangeTrigger.h"

#include "VFM/CStateObserverEntry.h"

namespace VFM {

void CStateEnterTrigger::onVirtualFunction()
{
    m_entry.onStateEnter(m_functionNumber);
}

void CStateExitTrigger::onVirtualFunction()
{
    m_entry.onStateExit(m_functionNumber);
}

}  // namespace VFM
