#include "EMMCmd/CModuleCmdMgr.h"

#include "EMMCmd/IModuleCmdCreator.h"

namespace EMMCmd {

void CModuleCmdMgr::prepareTermination()
{
    delete IModuleCmdCreator::findInstance();
}

}  // namespace EMMCmd
