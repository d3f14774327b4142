#include "PFE/CDerivation.h"

#include "PFE/CExpressionNamespace.h"
#include "BTI/CMutex.h"

namespace PFE {

void CDerivation::onMsgPFETick(const CMsgPFETick& /*message*/)
{
    if (!isLinked()) {
        return;
    }
    BTI::CMutexGuard guard(getNamespace()->getNetworkLock());
    ++m_tickCount;
    if (m_tickCount >= static_cast<std::int32_t>(m_timeOut * 100.0)) {
        forceUpdate();
    }
}

void CDerivation::resolve()
{
    m_timeOut = readFloat("TimeOut");
    m_input = takeOperand("Input");
}

double CDerivation::evaluate()
{
    m_tickCount = 0;
    const double input = m_input->getValue();
    if (m_first) {
        m_lastInput = input;
        m_first = false;
        m_output = 0.0;
        return 0.0;
    }
    double step = input - m_lastInput;
    if (areEqual(step, 0.0)) {
        m_output = 0.0;
        return 0.0;
    }
    if (step > 0.5) {
        step -= 1.0;
    } else if (step < -0.5) {
        step += 1.0;
    }
    m_lastInput = input;
    m_output = step;
    demandTicks();
    return step;
}

}  // namespace PFE
