/*
 * Reads the two range limits of a numeric point and stores them in session variables, once the
 * base class's check has accepted the point.
 */
#include "IOPI/CCmdIOPRangesToVariables.h"

#include "IOPI/INumericIOPoint.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CCmdIOPRangesToVariables::CCmdIOPRangesToVariables()
    : CIOPointCommand("numeric IOPoint", &toNumericIOPoint, TCSI::kWarning, false)
{
}

void CCmdIOPRangesToVariables::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("VariableMinRange", m_variableMinRange));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("VariableMaxRange", m_variableMaxRange));
}

void CCmdIOPRangesToVariables::doExecute()
{
    // A failed check stops here, before either variable is written.
    if (!checkPoint()) {
        return;
    }
    setSessionVariable(*this, m_variableMinRange, m_point->getMinRange());
    setSessionVariable(*this, m_variableMaxRange, m_point->getMaxRange());
    // Success comes last, so whatever waits for it finds both limits in place.
    notifySuccessful();
}

}  // namespace IOPI
