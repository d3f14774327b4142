#include "PDOOM2/CPowerDownObserverMGR.h"

namespace PDOOM2 {

void CPowerDownObserverMGR::doCreateSubSystem()
{
}

bool CPowerDownObserverMGR::doResolveRelations()
{
    return true;
}

bool CPowerDownObserverMGR::doReadConfiguration()
{
    return true;
}

void CPowerDownObserverMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CPowerDownObserverMGR::doTerminate()
{
}

}  // namespace PDOOM2
