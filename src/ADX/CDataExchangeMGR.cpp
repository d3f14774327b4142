#include "ADX/CDataExchangeMGR.h"

namespace ADX {

void CDataExchangeMGR::doCreateSubSystem()
{
}

bool CDataExchangeMGR::doResolveRelations()
{
    return true;
}

bool CDataExchangeMGR::doReadConfiguration()
{
    return true;
}

void CDataExchangeMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CDataExchangeMGR::doTerminate()
{
}

}  // namespace ADX
