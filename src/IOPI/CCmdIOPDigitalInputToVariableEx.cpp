#include "IOPI/CCmdIOPDigitalInputToVariableEx.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CCmdIOPDigitalInputToVariableEx::CCmdIOPDigitalInputToVariableEx()
    : CIOPointToVariableCommand("DigitalInput", &toDigitalInput, TCSI::kWarning, false)
{
}

void CCmdIOPDigitalInputToVariableEx::describe(SERI::ISerContext& context)
{
    CIOPointToVariableCommand::describe(context);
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

void CCmdIOPDigitalInputToVariableEx::onCancel()
{
    if (m_point != nullptr && m_disable) {
        m_point->close();
    }
}

}  // namespace IOPI
