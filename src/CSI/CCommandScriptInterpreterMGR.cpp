#include "CSI/CCommandScriptInterpreterMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace CSI {

namespace {
SYMI::CSubSystemSlot<CCommandScriptInterpreterMGR> g_slot{"CCommandScriptInterpreterMGR", 38, 39};
}  // namespace

void CCommandScriptInterpreterMGR::setInstance(CCommandScriptInterpreterMGR* manager)
{
    g_slot.set(manager);
}

CCommandScriptInterpreterMGR* CCommandScriptInterpreterMGR::getInstance()
{
    return g_slot.get();
}

void CCommandScriptInterpreterMGR::doCreateSubSystem()
{
}

bool CCommandScriptInterpreterMGR::doResolveRelations()
{
    return true;
}

bool CCommandScriptInterpreterMGR::doReadConfiguration()
{
    return true;
}

void CCommandScriptInterpreterMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CCommandScriptInterpreterMGR::doTerminate()
{
}

}  // namespace CSI
