#include "IOPI/CCmdIOPDigitalInputToVariable.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

void CCmdIOPDigitalInputToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

void CCmdIOPDigitalInputToVariable::forwardToChildren()
{
    resolvePoint(m_point, m_name, &toDigitalInput);
}

void CCmdIOPDigitalInputToVariable::doExecute()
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

}  // namespace IOPI
