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

}  // namespace MSSOM2
