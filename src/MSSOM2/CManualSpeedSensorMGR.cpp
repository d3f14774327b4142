/*
 * Keeps the one sensor from creation to termination and forwards the life-cycle steps to it. The
 * steps between use m_sensor unchecked, so doCreateSubSystem() has to run first and none of them
 * may follow doTerminate().
 */
#include "MSSOM2/CManualSpeedSensorMGR.h"

#include "MSSOM2/CManualSpeedSensor.h"
#include "SYMI/CSubSystemSlot.h"

namespace MSSOM2 {

namespace {
SYMI::CSubSystemSlot<CManualSpeedSensorMGR> g_slot{"CManualSpeedSensorMGR", 54, 55};
}  // namespace

CManualSpeedSensorMGR::CManualSpeedSensorMGR() = default;

CManualSpeedSensorMGR::~CManualSpeedSensorMGR() = default;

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
    // The sensor must be constructed on the thread it is given, so this step has to run on the one
    // getThread() names.
    m_sensor = std::make_unique<CManualSpeedSensor>(getThread());
}

bool CManualSpeedSensorMGR::doResolveRelations()
{
    m_sensor->createParts();
    return true;
}

bool CManualSpeedSensorMGR::doReadConfiguration()
{
    // The sensor reports what it could not read and goes on with its
    // defaults; the machine starts.
    m_sensor->readConfiguration();
    return true;
}

void CManualSpeedSensorMGR::doInitialize(SYMI::CTokenRef token)
{
    m_sensor->initialise(token);
}

void CManualSpeedSensorMGR::doTerminate()
{
    m_sensor.reset();
}

}  // namespace MSSOM2
