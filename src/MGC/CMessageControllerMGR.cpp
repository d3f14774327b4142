#include "MGC/CMessageControllerMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace MGC {

namespace {
SYMI::CSubSystemSlot<CMessageControllerMGR> g_slot{"CMessageControllerMGR", 41, 42};
}  // namespace

void CMessageControllerMGR::setInstance(CMessageControllerMGR* manager)
{
    g_slot.set(manager);
}

CMessageControllerMGR* CMessageControllerMGR::getInstance()
{
    return g_slot.get();
}

void CMessageControllerMGR::doCreateSubSystem()
{
}

bool CMessageControllerMGR::doResolveRelations()
{
    return true;
}

bool CMessageControllerMGR::doReadConfiguration()
{
    return true;
}

void CMessageControllerMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CMessageControllerMGR::doTerminate()
{
}

}  // namespace MGC
