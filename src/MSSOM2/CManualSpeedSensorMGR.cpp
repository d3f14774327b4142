#include "MSSOM2/CManualSpeedSensorMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace MSSOM2 {

namespace {
SYMI::CSubSystemSlot<CManualSpeedSensorMGR> g_slot{"CManualSpeedSensorMGR", 54, 55};
}  // namespace

void CManualSpeedSensorMGR::setInstance(CManualSpeedSensorMGR* manager)
{
    g_slot.set(manager);
}

CManualSpeedSensorMGR* CManualSpeedSensorMGR::getInstance()
{
    return g_slot.get();
}

void CManualSpeedSensorMGR::doCreateSubSystem()
{
}

bool CManualSpeedSensorMGR::doResolveRelations()
{
    return true;
}

bool CManualSpeedSensorMGR::doReadConfiguration()
{
    return true;
}

void CManualSpeedSensorMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CManualSpeedSensorMGR::doTerminate()
{
}

}  // namespace MSSOM2
