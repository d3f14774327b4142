#include "SWC/CSewingControllerMGR.h"

namespace SWC {

void CSewingControllerMGR::doCreateSubSystem()
{
}

bool CSewingControllerMGR::doResolveRelations()
{
    return true;
}

bool CSewingControllerMGR::doReadConfiguration()
{
    return true;
}

void CSewingControllerMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CSewingControllerMGR::doTerminate()
{
}

}  // namespace SWC
