#include "KICS/CKeyInputControlMGR.h"

namespace KICS {

void CKeyInputControlMGR::doCreateSubSystem()
{
}

bool CKeyInputControlMGR::doResolveRelations()
{
    return true;
}

bool CKeyInputControlMGR::doReadConfiguration()
{
    return true;
}

void CKeyInputControlMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CKeyInputControlMGR::doTerminate()
{
}

}  // namespace KICS
