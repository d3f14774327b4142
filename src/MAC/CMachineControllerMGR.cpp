#include "MAC/CMachineControllerMGR.h"

#include "BTI/CVersionInfo.h"
#include "CMDI/CCmdExecuter.h"
#include "FSAI/IAbstractFactory.h"
#include "MAC/CChangeRunModeCB.h"
#include "MAC/CMachineObserver.h"
#include "MAC/CRotaryHookConfiguration.h"
#include "PDOI/IPowerDownObserverMGR.h"
#include "MAC/CMaintenanceWatchDog.h"
#include "MAC/CModeController.h"
#include "MAC/CStartupModeInvestigator.h"
#include "PLAI/IPersistenceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "MSGI/MessageDelivery.h"
#include "OSSI/IOSServiceMGR.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <cstdio>
#include <string>

namespace MAC {

namespace {

constexpr std::int32_t kSwVersion = 431;
constexpr std::int32_t kSwVersionText = 454;
constexpr std::int32_t kBootloaderVersion = 455;
constexpr std::int32_t kFlashSizeKb = 456;
constexpr std::int32_t kRamSizeKb = 457;
constexpr std::int32_t kFlashFreeSizeKb = 513;
constexpr std::int32_t kSimulation = 532;

constexpr const char* kStartupScripts = "startupscripts.zip";

}  // namespace

CMachineControllerMGR::CMachineControllerMGR() = default;

CMachineControllerMGR::~CMachineControllerMGR() = default;

void CMachineControllerMGR::doCalibrate(SYMI::CTokenRef token)
{
    sendMsgMACSystemDoCalibrate(token, false);
}

void CMachineControllerMGR::doPostCalibrate(SYMI::CTokenRef token)
{
    sendMsgMACSystemDoCalibrate(token, true);
}

void CMachineControllerMGR::doPrepareModeChange(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token)
{
    // Whoever keeps the token delays the change.
    sendMsgMACPrepareModeChange(runMode, subMode, token);
}

void CMachineControllerMGR::doCreateSubSystem()
{
    m_startupScripts = std::make_unique<CMDI::CCmdExecuterSet>();
    m_modeController = std::make_unique<CModeController>(getName(), getThread());
    m_investigator = std::make_unique<CStartupModeInvestigator>(m_modeController.get(),
                                                                &m_modeController->getMachineSet(), getThread());
    m_observer = std::make_unique<CMachineObserver>(getThread());
    m_changeRunModeCB = std::make_unique<CChangeRunModeCB>(m_modeController.get());
    m_changeRunModeCB->setInvestigator(m_investigator.get());
    m_investigator->setScriptKeeper(m_startupScripts.get());
    m_watchDog = std::make_unique<CMaintenanceWatchDog>();
}

bool CMachineControllerMGR::doResolveRelations()
{
    // The machine observer registers its power-down callback at its
    // initialisation: the observer is initialised before.
    PDOI::IPowerDownObserverMGR::getInstance();
    const bool keys = m_investigator == nullptr || m_investigator->resolveRelations();
    return keys && m_modeController != nullptr && m_modeController->resolveRelations();
}

bool CMachineControllerMGR::doReadConfiguration()
{
    if (m_modeController == nullptr || !m_modeController->readConfiguration()) {
        return false;
    }
    if (m_observer != nullptr) {
        m_observer->readConfiguration();
    }
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (m_watchDog != nullptr && (persistence == nullptr || !persistence->loadObject(m_watchDog.get()))) {
        TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault, "Failed to load the MAC_CMaintenanceWatchDog");
    }
    if (m_investigator != nullptr && (persistence == nullptr || !persistence->loadObject(m_investigator.get()))) {
        // Without it the machine starts in Sewing.
        TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault, "Failed to load the StartupModeInvestigator");
    }
    if (m_investigator != nullptr && m_modeController != nullptr) {
        // The investigator goes after the start-up; a later initial mode is the controller's.
        m_modeController->setConfiguredRunMode(m_investigator->getConfiguredRunMode());
    }
    if (persistence != nullptr) {
        // A configuration that cannot be loaded leaves the hook unselected.
        CRotaryHookConfiguration rotaryHook;
        persistence->loadObject(&rotaryHook);
        rotaryHook.apply();
    }
    return true;
}

void CMachineControllerMGR::doInitialize(SYMI::CTokenRef token)
{
    if (m_modeController != nullptr) {
        m_modeController->initialize(token);
    }
    if (m_investigator != nullptr) {
        m_investigator->initialize(token);
    }
    if (m_observer != nullptr) {
        m_observer->initialize(token);
    }
}

void CMachineControllerMGR::doEnterRunMode(std::int32_t runMode, std::int32_t /*subMode*/, SYMI::CTokenRef /*token*/)
{
    if (m_observer != nullptr) {
        m_observer->setRunMode(runMode);
    }
}

void CMachineControllerMGR::doStart()
{
    if (m_investigator != nullptr && !m_investigator->isWaitingForCalibration()) {
        if (m_changeRunModeCB != nullptr) {
            m_changeRunModeCB->setInvestigator(nullptr);
        }
        m_investigator.reset();
    }
    if (m_watchDog != nullptr) {
        m_watchDog->check();
    }
}

void CMachineControllerMGR::prepareTermination(SYMI::CTokenRef token)
{
    if (m_investigator != nullptr) {
        m_investigator->deinitialize(token);
    }
    if (m_observer != nullptr) {
        m_observer->deinitialize(token);
    }
}

void CMachineControllerMGR::doTerminate()
{
    // Start-up scripts still running, or ended with their terminate request
    // still queued, are deleted first: nothing would delete them later.
    if (m_investigator != nullptr) {
        m_investigator->setScriptKeeper(nullptr);
    }
    m_startupScripts.reset();
    m_observer.reset();
    m_changeRunModeCB.reset();
    m_modeController.reset();
    m_watchDog.reset();
    m_investigator.reset();
}

void CMachineControllerMGR::onSystemInitialized()
{
    publishSystemInformation();
    // Messages sent during the start-up waited in the pre-start queue; from
    // here on they are delivered.
    MSGI::startMessageDelivery();
    if (m_startupScripts != nullptr) {
        CMDI::runAllScripts(kStartupScripts, *m_startupScripts);
    }
}

void CMachineControllerMGR::sendLong(std::int32_t id, std::int32_t value)
{
    sendMsgPARParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
}

void CMachineControllerMGR::publishSystemInformation()
{
    const BTI::CVersionInfo& version = BTI::programVersion();
    sendLong(kSwVersion, version.getFirst() * 10000 + version.getSecond() * 100 + version.getThird());
    char text[32];
    std::snprintf(text, sizeof(text), "V%02d.%02d.%02d", version.getFirst(), version.getSecond(), version.getThird());
    sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kSwVersionText), new PARI::CVariant(std::string(text)))));

    std::uint64_t total = 0;
    std::uint64_t free = 0;
    std::string bootloader = "Undefined Bootloader Version";
    if (FSAI::IAbstractFactory* files = FSAI::IAbstractFactory::getInstance()) {
        bootloader = files->getBootloaderVersion();
        total = files->getTotalSpace("");
        free = files->getFreeSpace("");
    }
    sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kBootloaderVersion), new PARI::CVariant(bootloader))));
    sendLong(kFlashSizeKb, static_cast<std::int32_t>(total / 1024));
    sendLong(kFlashFreeSizeKb, static_cast<std::int32_t>(free / 1024));

    std::size_t budget = 0;
    std::size_t used = 0;
    if (OSSI::IOSServiceMGR* services = OSSI::IOSServiceMGR::findInstance()) {
        services->getMemoryStatus(budget, used);
    }
    if (budget == 0) {
        budget = 1;
    }
    sendLong(kRamSizeKb, static_cast<std::int32_t>(budget / 1024));
    sendMsgPARParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(kSimulation), new PARI::CVariant(true))));
}

}  // namespace MAC
