/*
 * Asks the operating system service for the free memory and stores the count in a session
 * variable; without a service instance the command fails and the variable is left as it was.
 */
#include "CMDI/CCmdGetFreeMemSize.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "OSSI/IOSServiceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

namespace CMDI {

void CCmdGetFreeMemSize::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("BlockSize", m_blockSize));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Result", m_result));
}

void CCmdGetFreeMemSize::doExecute()
{
    OSSI::IOSServiceMGR* services = OSSI::IOSServiceMGR::findInstance();
    if (!VXK_CHECK(services != nullptr, "CCmdGetFreeMemSize", 1)) {
        notifyFailed();
        return;
    }
    // Sizes of 1, 0 and below all count in bytes, which also keeps a negative size from becoming a
    // huge unsigned unit; 1024 is passed on unchanged.
    const std::size_t unit = m_blockSize > 1 ? static_cast<std::size_t>(m_blockSize) : 1U;
    const std::size_t free = services->getFreeMemory(unit);
    getSession()->getVariableContext(true)->setVariable(m_result, static_cast<double>(free));
    notifySuccessful();
}

}  // namespace CMDI
