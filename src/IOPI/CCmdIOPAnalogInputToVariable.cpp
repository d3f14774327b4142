#include "IOPI/CCmdIOPAnalogInputToVariable.h"

#include "IOPI/IAnalogInput.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

namespace {

// The filter argument of the read.
constexpr std::uint16_t kReadMode = 1;

}  // namespace

void CCmdIOPAnalogInputToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

void CCmdIOPAnalogInputToVariable::forwardToChildren()
{
    resolvePoint(m_point, m_name, &toAnalogInput);
}

void CCmdIOPAnalogInputToVariable::doExecute()
{
    if (m_point == nullptr) {
        failWithText(*this, "Invalid AnalogInput " + m_name, TCSI::kWarning);
        return;
    }
    std::int32_t value = 0;
    if (!m_point->read(value, kReadMode)) {
        failWithText(*this, "Cant read from AnalogInput " + m_name, TCSI::kWarning);
        return;
    }
    setSessionVariable(*this, m_variable, value);
    notifySuccessful();
}

}  // namespace IOPI
