#include "PFE/CInputExpression.h"

#include "PFE/CExpressionNamespace.h"
#include "BTI/CMutex.h"

namespace PFE {

void CInputExpression::setInputValue(double value)
{
    if (!isLinked()) {
        m_inputValue = value;
        return;
    }
    BTI::CMutexGuard guard(getNamespace()->getNetworkLock());
    m_inputValue = value;
    forceUpdate();
}

void CInputExpression::onMsgPFESaveItemValues(const PFEI::CMsgPFESaveItemValues& /*message*/)
{
    if (isLinked()) {
        storeValue();
    }
}

void CInputExpression::resolve()
{
    m_inputValue = readFloat("InitialValue");
    loadStoredValue(m_inputValue);
}

}  // namespace PFE
