#include "MIES/CManualIncrementEncoderMGR.h"

namespace MIES {

void CManualIncrementEncoderMGR::doCreateSubSystem()
{
}

bool CManualIncrementEncoderMGR::doResolveRelations()
{
    return true;
}

bool CManualIncrementEncoderMGR::doReadConfiguration()
{
    return true;
}

void CManualIncrementEncoderMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CManualIncrementEncoderMGR::doTerminate()
{
}

}  // namespace MIES
