#include "EXM/CExmMGR.h"

namespace EXM {

void CExmMGR::doCreateSubSystem()
{
}

bool CExmMGR::doResolveRelations()
{
    return true;
}

bool CExmMGR::doReadConfiguration()
{
    return true;
}

void CExmMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CExmMGR::doTerminate()
{
}

}  // namespace EXM
