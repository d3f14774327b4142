#include "IOPI/CCmdIOPDigitalInputToVariableEx.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

void CCmdIOPDigitalInputToVariableEx::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Enable", m_enable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Startup", m_startup));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Disable", m_disable));
}

void CCmdIOPDigitalInputToVariableEx::forwardToChildren()
{
    if (m_point != nullptr) {
        return;
    }
    resolvePoint(m_point, m_name, &toDigitalInput, false);
    if (m_point == nullptr) {
        return;
    }
    if (m_startup) {
        m_point->isAvailable();
    }
    if (m_enable) {
        m_point->open();
    }
}

void CCmdIOPDigitalInputToVariableEx::doExecute()
{
    if (m_point == nullptr) {
        failWithText(*this, "Invalid DigitalInput " + m_name, TCSI::kWarning);
        return;
    }
    std::int32_t value = 0;
    if (!m_point->read(value)) {
        failWithText(*this, "Cant read from DigitalInput " + m_name, TCSI::kWarning);
        return;
    }
    setSessionVariable(*this, m_variable, value);
    notifySuccessful();
}

void CCmdIOPDigitalInputToVariableEx::onCancel()
{
    if (m_point != nullptr && m_disable) {
        m_point->close();
    }
}

}  // namespace IOPI
