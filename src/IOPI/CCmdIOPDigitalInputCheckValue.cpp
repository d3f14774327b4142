#include "IOPI/CCmdIOPDigitalInputCheckValue.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CCmdIOPDigitalInputCheckValue::CCmdIOPDigitalInputCheckValue()
    : CIOPointCommand("DigitalInput", &toDigitalInput, TCSI::kWarning)
{
}

void CCmdIOPDigitalInputCheckValue::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PollingTimeMs", m_pollingTimeMs));
}

bool CCmdIOPDigitalInputCheckValue::showsValue()
{
    std::int32_t value = 0;
    return m_point->read(value) && value == m_value;
}

void CCmdIOPDigitalInputCheckValue::doExecute()
{
    if (!checkPoint()) {
        return;
    }
    if (showsValue()) {
        notifySuccessful();
        return;
    }
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    // The polling period comes from the script: a period that is no time
    // would never let the command end.
    if (m_pollingTimeMs <= 0) {
        failWithText(*this, "Invalid PollingTimeMs " + std::to_string(m_pollingTimeMs), TCSI::kError);
        return;
    }
    m_elapsedMs = 0;
    startTimeout(m_pollingTimeMs);
}

void CCmdIOPDigitalInputCheckValue::onTimeout()
{
    if (showsValue()) {
        notifySuccessful();
        return;
    }
    if (m_timeoutMs > 0) {
        m_elapsedMs += m_pollingTimeMs;
        if (m_elapsedMs >= m_timeoutMs) {
            notifyFailed();
            return;
        }
    }
    startTimeout(m_pollingTimeMs);
}

}  // namespace IOPI
