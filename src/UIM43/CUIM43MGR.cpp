#include "UIM43/CUIM43MGR.h"

namespace UIM43 {

void CUIM43MGR::doCreateSubSystem()
{
}

bool CUIM43MGR::doResolveRelations()
{
    return true;
}

bool CUIM43MGR::doReadConfiguration()
{
    return true;
}

void CUIM43MGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CUIM43MGR::doTerminate()
{
}

}  // namespace UIM43
