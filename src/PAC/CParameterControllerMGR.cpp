#include "PAC/CParameterControllerMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace PAC {

namespace {
SYMI::CSubSystemSlot<CParameterControllerMGR> g_slot{"CParameterControllerMGR", 40, 41};
}  // namespace

void CParameterControllerMGR::setInstance(CParameterControllerMGR* manager)
{
    g_slot.set(manager);
}

CParameterControllerMGR* CParameterControllerMGR::getInstance()
{
    return g_slot.get();
}

void CParameterControllerMGR::doCreateSubSystem()
{
}

bool CParameterControllerMGR::doResolveRelations()
{
    return true;
}

bool CParameterControllerMGR::doReadConfiguration()
{
    return true;
}

void CParameterControllerMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CParameterControllerMGR::doTerminate()
{
}

}  // namespace PAC
