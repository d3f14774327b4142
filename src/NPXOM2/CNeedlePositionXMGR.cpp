#include "NPXOM2/CNeedlePositionXMGR.h"

namespace NPXOM2 {

void CNeedlePositionXMGR::doCreateSubSystem()
{
}

bool CNeedlePositionXMGR::doResolveRelations()
{
    return true;
}

bool CNeedlePositionXMGR::doReadConfiguration()
{
    return true;
}

void CNeedlePositionXMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CNeedlePositionXMGR::doTerminate()
{
}

}  // namespace NPXOM2
