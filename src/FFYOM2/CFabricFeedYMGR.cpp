#include "FFYOM2/CFabricFeedYMGR.h"

namespace FFYOM2 {

void CFabricFeedYMGR::doCreateSubSystem()
{
}

bool CFabricFeedYMGR::doResolveRelations()
{
    return true;
}

bool CFabricFeedYMGR::doReadConfiguration()
{
    return true;
}

void CFabricFeedYMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CFabricFeedYMGR::doTerminate()
{
}

}  // namespace FFYOM2
