/*
 * Takes the main drive's parts through creation, connection, configuration, start and teardown,
 * one step per method. doCreateSubSystem has to come first, because the connecting, configuring
 * and starting steps use the parts without a null test. The configuration has to be read before
 * doInitialize, where the window manager builds its edges from the configured encoder size. The
 * parts know each other by raw pointers, so doTerminate cuts links before it destroys anything.
 */
#include "UMS/CUpperMainShaftMGR.h"

#include "UMS/CCurrentObserver.h"
#include "UMS/CDrive.h"
#include "UMS/CMinTimeManager.h"
#include "UMS/CMoveToWindowFastHandler.h"
#include "UMS/CPositionController.h"
#include "UMS/CUSSControl.h"
#include "UMS/CSpeedMsgHandler.h"
#include "UMS/CWindowEncoderManager.h"
#include "EXMI/IExmMGR.h"
#include "OSSI/Assert.h"
#include "SYMI/CSubSystemSlot.h"
#include "SYMI/CTokenRef.h"

namespace UMS {

namespace {

constexpr const char* kCUpperMainShaftMGRSource = "CUpperMainShaftMGR";

SYMI::CSubSystemSlot<CUpperMainShaftMGR> g_slot{kCUpperMainShaftMGRSource, 57, 58};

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
    m_positionController = std::make_unique<CPositionController>(getThread());
    m_drive = std::make_unique<CDrive>(getThread());
    m_minTimes = std::make_unique<CMinTimeManager>(getThread());
    m_speedMsgHandler = std::make_unique<CSpeedMsgHandler>();
    m_fastHandler = std::make_unique<CMoveToWindowFastHandler>();
    // Takes the raw drive pointer, so the drive has to exist by now; doTerminate drops the
    // observer before the drive.
    m_currentObserver = std::make_unique<CCurrentObserver>(m_drive.get(), getThread());
}

bool CUpperMainShaftMGR::doResolveRelations()
{
    // When createParts fails, the power evaluator is not tried. The links below are set all the
    // same, and the failure shows in the return value.
    const bool created = m_drive->createParts() && m_currentObserver->createPowerEvaluator();
    m_positionController->setWindowEncoderManager(m_windows.get());
    m_positionController->setRelations(m_drive.get(), m_minTimes.get());
    m_minTimes->setClient(m_positionController.get());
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
    m_positionController->readConfiguration();
    m_minTimes->readConfiguration();
    m_currentObserver->readConfiguration();
    return true;
}

void CUpperMainShaftMGR::doInitialize(SYMI::CTokenRef token)
{
    m_drive->initialize(token);
    // Missing points are reported by the windows; the machine still starts.
    m_windows->initialize(getThread());
    m_positionController->initialize(token);
    VXK_CHECK(m_drive->startDrive(), kCUpperMainShaftMGRSource, 90);
    VXK_CHECK(m_positionController->startController(), kCUpperMainShaftMGRSource, 91);
    VXK_CHECK(m_minTimes->startManager(), kCUpperMainShaftMGRSource, 92);
    // Comes after the windows' initialize, which looks up the inputs the window manager reads
    // speed and direction from.
    m_speedMsgHandler->startMeasuring(*m_windows);
    m_currentObserver->initialize(token);
}

void CUpperMainShaftMGR::doTerminate()
{
    // The two callbacks are cut while both ends still exist. The null tests let this step run when
    // creation never took place.
    if (m_windows) {
        m_windows->setMinTimeCallback(nullptr);
    }
    if (m_minTimes) {
        m_minTimes->setClient(nullptr);
    }
    m_currentObserver.reset();
    m_positionController.reset();
    m_drive.reset();
    m_speedMsgHandler.reset();
    m_minTimes.reset();
    m_fastHandler.reset();
    // Goes last: the position controller and the speed handler were both given this object and are
    // gone by now.
    m_windows.reset();
}

void CUpperMainShaftMGR::onFatalError()
{
    // Null before creation and after termination, when there is nothing to stop. Otherwise the
    // stop comes before the clock release.
    if (m_positionController) {
        m_positionController->exceptionStop();
        if (CUSSControl* clock = m_positionController->getUSSControl()) {
            clock->releaseClock();
        }
    }
}

}  // namespace UMS
