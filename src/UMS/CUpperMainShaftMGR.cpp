#include "UMS/CUpperMainShaftMGR.h"

#include "UMS/CDisableStartManager.h"
#include "UMS/CDrive.h"
#include "UMS/CMinTimeManager.h"
#include "UMS/CSpeedMsgHandler.h"
#include "UMS/CWindowEncoderManager.h"
#include "EXMI/IExmMGR.h"
#include "OSSI/Assert.h"
#include "SYMI/CSubSystemSlot.h"
#include "SYMI/CTokenRef.h"

namespace UMS {

namespace {

constexpr const char* kSource = "CUpperMainShaftMGR";

SYMI::CSubSystemSlot<CUpperMainShaftMGR> g_slot{kSource, 57, 58};

}  // namespace

CUpperMainShaftMGR::CUpperMainShaftMGR() = default;

CUpperMainShaftMGR::~CUpperMainShaftMGR() = default;

void CUpperMainShaftMGR::setInstance(CUpperMainShaftMGR* manager)
{
    g_slot.set(manager);
}

CUpperMainShaftMGR* CUpperMainShaftMGR::getInstance()
{
    return g_slot.get();
}

void CUpperMainShaftMGR::doCreateSubSystem()
{
    m_windows = std::make_unique<CWindowEncoderManager>();
    m_drive = std::make_unique<CDrive>(getThread());
    m_disableStart = std::make_unique<CDisableStartManager>();
    m_speedMsgHandler = std::make_unique<CSpeedMsgHandler>();
    m_minTimes = std::make_unique<CMinTimeManager>(getThread());
}

bool CUpperMainShaftMGR::doResolveRelations()
{
    const bool created = m_drive->createParts();
    // The position controller, once built, becomes the minimal-time client.
    m_windows->setMinTimeCallback(m_minTimes.get());
    // Only the dependency is wanted: the exception manager is set up before us.
    EXMI::IExmMGR::getInstance();
    return created;
}

bool CUpperMainShaftMGR::doReadConfiguration()
{
    // A configuration that cannot be read is reported by its part; the
    // defaults stay and the machine starts.
    m_drive->readConfiguration();
    m_windows->readConfiguration();
    m_minTimes->readConfiguration();
    return true;
}

void CUpperMainShaftMGR::doInitialize(SYMI::CTokenRef token)
{
    m_drive->initialize(token);
    // Missing points are reported by the windows; the machine still starts.
    m_windows->initialize(getThread());
    VXK_CHECK(m_drive->startDrive(), kSource, 90);
    m_minTimes->startManager();
    m_speedMsgHandler->startMeasuring(*m_windows);
}

void CUpperMainShaftMGR::doTerminate()
{
    if (m_windows) {
        m_windows->setMinTimeCallback(nullptr);
    }
    m_minTimes.reset();
    m_drive.reset();
    m_speedMsgHandler.reset();
    m_disableStart.reset();
    m_windows.reset();
}

}  // namespace UMS
