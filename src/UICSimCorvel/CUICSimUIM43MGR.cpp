#include "UICSimCorvel/CUICSimUIM43MGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace UICSimCorvel {

namespace {
SYMI::CSubSystemSlot<CUICSimUIM43MGR> g_slot{"CUICSimUIM43MGR", 150, 151};
}  // namespace

void CUICSimUIM43MGR::setInstance(CUICSimUIM43MGR* manager)
{
    g_slot.set(manager);
}

CUICSimUIM43MGR* CUICSimUIM43MGR::getInstance()
{
    return g_slot.get();
}

void CUICSimUIM43MGR::doCreateSubSystem()
{
}

bool CUICSimUIM43MGR::doResolveRelations()
{
    return true;
}

bool CUICSimUIM43MGR::doReadConfiguration()
{
    return true;
}

void CUICSimUIM43MGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CUICSimUIM43MGR::doTerminate()
{
}

}  // namespace UICSimCorvel
