/*
 * Deletes the module command creator first and then the module-parameter list on termination.
 */
#include "EMMCmd/CModuleCmdMgr.h"

#include "EMMCmd/IModuleCmdCreator.h"
#include "EMMCmd/IModuleParameterList.h"

namespace EMMCmd {

void CModuleCmdMgr::prepareTermination()
{
    // Deleting a null pointer does nothing, so the absence of a creator needs no check.
    delete IModuleCmdCreator::findInstance();
    IModuleParameterList::deleteInstance();
}

}  // namespace EMMCmd
