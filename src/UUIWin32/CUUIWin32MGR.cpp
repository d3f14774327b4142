#include "UUIWin32/CUUIWin32MGR.h"

namespace UUIWin32 {

void CUUIWin32MGR::doCreateSubSystem()
{
}

bool CUUIWin32MGR::doResolveRelations()
{
    return true;
}

bool CUUIWin32MGR::doReadConfiguration()
{
    return true;
}

void CUUIWin32MGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CUUIWin32MGR::doTerminate()
{
}

}  // namespace UUIWin32
