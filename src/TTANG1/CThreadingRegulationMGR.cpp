#include "TTANG1/CThreadingRegulationMGR.h"

namespace TTANG1 {

void CThreadingRegulationMGR::doCreateSubSystem()
{
}

bool CThreadingRegulationMGR::doResolveRelations()
{
    return true;
}

bool CThreadingRegulationMGR::doReadConfiguration()
{
    return true;
}

void CThreadingRegulationMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CThreadingRegulationMGR::doTerminate()
{
}

}  // namespace TTANG1
