#include "IOPI/CCmdIOPVariableToAnalogOutput.h"

#include "IOPI/IAnalogOutput.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

void CCmdIOPVariableToAnalogOutput::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

void CCmdIOPVariableToAnalogOutput::forwardToChildren()
{
    resolvePoint(m_point, m_name, &toAnalogOutput);
}

void CCmdIOPVariableToAnalogOutput::doExecute()
{
    if (m_point == nullptr) {
        failWithText(*this, "Invalid AnalogOutput " + m_name, TCSI::kError);
        return;
    }
    std::int32_t value = 0;
    if (!readSessionInteger(*this, m_variable, value)) {
        failWithText(*this, "Context contains no variable: " + m_variable, TCSI::kError);
        return;
    }
    if (!m_point->write(static_cast<std::uint32_t>(value))) {
        failWithText(*this, "Value could not be set on AnalogOutput " + m_name, TCSI::kError);
        return;
    }
    notifySuccessful();
}

}  // namespace IOPI
