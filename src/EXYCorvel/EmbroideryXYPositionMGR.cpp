#include "EXYCorvel/EmbroideryXYPositionMGR.h"

namespace EXYCorvel {

void EmbroideryXYPositionMGR::doCreateSubSystem()
{
}

bool EmbroideryXYPositionMGR::doResolveRelations()
{
    return true;
}

bool EmbroideryXYPositionMGR::doReadConfiguration()
{
    return true;
}

void EmbroideryXYPositionMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void EmbroideryXYPositionMGR::doTerminate()
{
}

}  // namespace EXYCorvel
