#include "PFE/CListenerMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace PFE {

namespace {
SYMI::CSubSystemSlot<CListenerMGR> g_slot{"CListenerMGR", 45, 46};
}  // namespace

void CListenerMGR::setInstance(CListenerMGR* manager)
{
    g_slot.set(manager);
}

CListenerMGR* CListenerMGR::getInstance()
{
    return g_slot.get();
}

void CListenerMGR::doCreateSubSystem()
{
}

bool CListenerMGR::doResolveRelations()
{
    return true;
}

bool CListenerMGR::doReadConfiguration()
{
    return true;
}

void CListenerMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CListenerMGR::doTerminate()
{
}

}  // namespace PFE
