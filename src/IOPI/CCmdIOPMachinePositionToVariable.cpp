#include "IOPI/CCmdIOPMachinePositionToVariable.h"

#include "IOPI/IMachinePosition.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

void CCmdIOPMachinePositionToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

void CCmdIOPMachinePositionToVariable::forwardToChildren()
{
    resolvePoint(m_point, m_name, &toMachinePosition);
}

void CCmdIOPMachinePositionToVariable::doExecute()
{
    if (m_point == nullptr) {
        failWithText(*this, "Invalid MachinePosition " + m_name, TCSI::kWarning);
        return;
    }
    std::int32_t value = 0;
    if (!m_point->read(value)) {
        failWithText(*this, "Cant read from MachinePosition " + m_name, TCSI::kWarning);
        return;
    }
    setSessionVariable(*this, m_variable, value);
    notifySuccessful();
}

}  // namespace IOPI
