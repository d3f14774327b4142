#include "BTIT/CBasicTypesandInterfaceTestMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace BTIT {

namespace {
SYMI::CSubSystemSlot<CBasicTypesandInterfaceTestMGR> g_slot{"CBasicTypesandInterfaceTestMGR", 47, 48};
}  // namespace

void CBasicTypesandInterfaceTestMGR::setInstance(CBasicTypesandInterfaceTestMGR* manager)
{
    g_slot.set(manager);
}

CBasicTypesandInterfaceTestMGR* CBasicTypesandInterfaceTestMGR::getInstance()
{
    return g_slot.get();
}

void CBasicTypesandInterfaceTestMGR::doCreateSubSystem()
{
}

bool CBasicTypesandInterfaceTestMGR::doResolveRelations()
{
    return true;
}

bool CBasicTypesandInterfaceTestMGR::doReadConfiguration()
{
    return true;
}

void CBasicTypesandInterfaceTestMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CBasicTypesandInterfaceTestMGR::doTerminate()
{
}

}  // namespace BTIT
