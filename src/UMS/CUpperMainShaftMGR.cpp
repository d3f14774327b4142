#include "UMS/CUpperMainShaftMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace UMS {

namespace {
SYMI::CSubSystemSlot<CUpperMainShaftMGR> g_slot{"CUpperMainShaftMGR", 57, 58};
}  // namespace

void CUpperMainShaftMGR::setInstance(CUpperMainShaftMGR* manager)
{
    g_slot.set(manager);
}

CUpperMainShaftMGR* CUpperMainShaftMGR::getInstance()
{
    return g_slot.get();
}

void CUpperMainShaftMGR::doCreateSubSystem()
{
}

bool CUpperMainShaftMGR::doResolveRelations()
{
    return true;
}

bool CUpperMainShaftMGR::doReadConfiguration()
{
    return true;
}

void CUpperMainShaftMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CUpperMainShaftMGR::doTerminate()
{
}

}  // namespace UMS
