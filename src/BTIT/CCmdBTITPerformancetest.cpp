#include "BTIT/CCmdBTITPerformancetest.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace BTIT {

void CCmdBTITPerformancetest::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Resolution", m_resolution));
}

void CCmdBTITPerformancetest::doExecute()
{
    sendMsgBTITPerformancetest(m_resolution);
    notifySuccessful();
}

}  // namespace BTIT
