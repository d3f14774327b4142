#include "LMSFum/CLengthMeasurementSystemMGR.h"

namespace LMSFum {

void CLengthMeasurementSystemMGR::doCreateSubSystem()
{
}

bool CLengthMeasurementSystemMGR::doResolveRelations()
{
    return true;
}

bool CLengthMeasurementSystemMGR::doReadConfiguration()
{
    return true;
}

void CLengthMeasurementSystemMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CLengthMeasurementSystemMGR::doTerminate()
{
}

}  // namespace LMSFum
