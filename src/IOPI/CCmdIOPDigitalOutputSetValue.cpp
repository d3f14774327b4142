#include "IOPI/CCmdIOPDigitalOutputSetValue.h"

#include "IOPI/IDigitalOutput.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

void CCmdIOPDigitalOutputSetValue::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
}

void CCmdIOPDigitalOutputSetValue::forwardToChildren()
{
    resolvePoint(m_point, m_name, &toDigitalOutput);
}

void CCmdIOPDigitalOutputSetValue::doExecute()
{
    if (m_point == nullptr) {
        failWithText(*this, "Invalid DigitalOutput " + m_name, TCSI::kError);
        return;
    }
    if (!m_point->write(static_cast<std::uint32_t>(m_value))) {
        failWithText(*this, "Value could not be set on DigitalOutput " + m_name, TCSI::kError);
        return;
    }
    notifySuccessful();
}

}  // namespace IOPI
