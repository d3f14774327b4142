#include "EBY/CEmbroideryMGR.h"

namespace EBY {

void CEmbroideryMGR::doCreateSubSystem()
{
}

bool CEmbroideryMGR::doResolveRelations()
{
    return true;
}

bool CEmbroideryMGR::doReadConfiguration()
{
    return true;
}

void CEmbroideryMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CEmbroideryMGR::doTerminate()
{
}

}  // namespace EBY
