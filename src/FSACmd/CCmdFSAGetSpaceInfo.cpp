/*
 * Asks the file access factory for the total and free bytes and stores each under a variable name
 * chosen by the script.
 */
#include "FSACmd/CCmdFSAGetSpaceInfo.h"

#include "FSACmd/CommandSupport.h"
#include "FSAI/IAbstractFactory.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

namespace FSACmd {

void CCmdFSAGetSpaceInfo::describe(SERI::ISerContext& context)
{
    // Both attributes carry the names of the variables to set, not the results.
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("TotalSpace", m_totalSpace, {}));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("FreeSpace", m_freeSpace, {}));
}

void CCmdFSAGetSpaceInfo::doExecute()
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (access == nullptr) {
        notifyFailed();
        return;
    }
    // As doubles, byte counts stay exact up to 2 to the power of 53, about 9 petabytes.
    setSessionVariable(*this, m_totalSpace, static_cast<double>(access->getTotalSpace("")));
    setSessionVariable(*this, m_freeSpace, static_cast<double>(access->getFreeSpace("")));
    notifySuccessful();
}

}  // namespace FSACmd
