#include "IOPI/CCmdIOPAnalogOutputSetValue.h"

#include "IOPI/IAnalogOutput.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

void CCmdIOPAnalogOutputSetValue::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
}

void CCmdIOPAnalogOutputSetValue::forwardToChildren()
{
    resolvePoint(m_point, m_name, &toAnalogOutput);
}

void CCmdIOPAnalogOutputSetValue::doExecute()
{
    if (m_point == nullptr) {
        failWithText(*this, "Invalid AnalogOutput " + m_name, TCSI::kWarning);
        return;
    }
    if (!m_point->write(static_cast<std::uint32_t>(m_value))) {
        failWithText(*this, "Value could not be set on AnalogOutput " + m_name, TCSI::kWarning);
        return;
    }
    notifySuccessful();
}

}  // namespace IOPI
