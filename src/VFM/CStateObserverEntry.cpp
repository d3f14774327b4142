/*
 * Passes an enter or exit on only when it changes m_entered.
 */
#include "VFM/CStateObserverEntry.h"

namespace VFM {

void CStateObserverEntry::onStateEnter(std::int32_t functionNumber)
{
    if (!m_entered) {
        // Set first, so an enter nested inside the call is dropped.
        m_entered = true;
        m_observer.onStateEnter(functionNumber);
    }
}

void CStateObserverEntry::onStateExit(std::int32_t functionNumber)
{
    if (m_entered) {
        m_entered = false;
        m_observer.onStateExit(functionNumber);
    }
}

}  // namespace VFM
