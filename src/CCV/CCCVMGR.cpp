#include "CCV/CCCVMGR.h"

namespace CCV {

void CCCVMGR::doCreateSubSystem()
{
}

bool CCCVMGR::doResolveRelations()
{
    return true;
}

bool CCCVMGR::doReadConfiguration()
{
    return true;
}

void CCCVMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CCCVMGR::doTerminate()
{
}

}  // namespace CCV
