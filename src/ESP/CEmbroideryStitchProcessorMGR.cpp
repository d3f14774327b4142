#include "ESP/CEmbroideryStitchProcessorMGR.h"

namespace ESP {

void CEmbroideryStitchProcessorMGR::doCreateSubSystem()
{
}

bool CEmbroideryStitchProcessorMGR::doResolveRelations()
{
    return true;
}

bool CEmbroideryStitchProcessorMGR::doReadConfiguration()
{
    return true;
}

void CEmbroideryStitchProcessorMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CEmbroideryStitchProcessorMGR::doTerminate()
{
}

}  // namespace ESP
