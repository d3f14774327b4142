/*
 * Looks a point name up while the script is prepared and keeps the answer in a flag, which
 * execution only turns into success or failure.
 */
#include "IOPI/CCmdIOPInputOrOutputPointExists.h"

#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPCommandSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

void CCmdIOPInputOrOutputPointExists::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
}

void CCmdIOPInputOrOutputPointExists::forwardToChildren()
{
    IIOPointMGR* points = IIOPointMGR::getInstance();
    // Without a registry the flag stays false and the command fails.
    if (points != nullptr && points->existsIOPoint(m_name)) {
        m_exists = true;
    }
}

void CCmdIOPInputOrOutputPointExists::doExecute()
{
    if (m_exists) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace IOPI
