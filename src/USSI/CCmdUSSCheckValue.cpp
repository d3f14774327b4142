#include "USSI/CCmdUSSCheckValue.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace USSI {

void CCmdUSSCheckValue::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute(m_valueName, m_expected));
}

void CCmdUSSCheckValue::doExecute()
{
    m_waiting = false;
    if (getLastValue() == m_expected) {
        notifySuccessful();
        return;
    }
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    makeReceiver();
    m_waiting = true;
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdUSSCheckValue::onValue(bool value)
{
    if (!m_waiting) {
        return;
    }
    m_waiting = false;
    if (isRunning() && value == m_expected) {
        notifySuccessful();
    }
}

void CCmdUSSCheckValue::onTimeout()
{
    m_waiting = false;
    notifyFailed();
}

}  // namespace USSI
