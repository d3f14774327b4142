#include "DSS/CDisplaySnapShotMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace DSS {

namespace {
SYMI::CSubSystemSlot<CDisplaySnapShotMGR> g_slot{"CDisplaySnapShotMGR", 49, 50};
}  // namespace

void CDisplaySnapShotMGR::setInstance(CDisplaySnapShotMGR* manager)
{
    g_slot.set(manager);
}

CDisplaySnapShotMGR* CDisplaySnapShotMGR::getInstance()
{
    return g_slot.get();
}

void CDisplaySnapShotMGR::doCreateSubSystem()
{
}

bool CDisplaySnapShotMGR::doResolveRelations()
{
    return true;
}

bool CDisplaySnapShotMGR::doReadConfiguration()
{
    return true;
}

void CDisplaySnapShotMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CDisplaySnapShotMGR::doTerminate()
{
}

}  // namespace DSS
