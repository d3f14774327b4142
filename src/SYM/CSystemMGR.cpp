/*
 * Turns calls from other threads into posted events and does the work in state actions on the
 * manager's own thread. The state objects built in the constructor call the private actions, which
 * share one current position in m_list: booting phases and entering a run mode start at the first
 * runner, mode-change preparation and termination at the last. createInstance must come before
 * announceSubSystemsRegistered and waitForTermination. The wait ends when onBehaviorEnded signals
 * g_terminationFlag.
 */
#include "SYM/CSystemMGR.h"

#include "SYM/CSubSystemRunner.h"
#include "SYM/SYMEvents.h"
#include "OSSI/CInstanceSlot.h"
#include "OSSI/IOSServiceMGR.h"
#include "SYMI/IChangeRunModeCB.h"
#include "SYMI/ISubSystemMGR.h"
#include "SYMI/RunModes.h"
#include "TCSI/Assert.h"
#include "TCSI/ITraceController.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "MMU/CUntypedMemPool.h"
#include "THMI/IThreadMGR.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMThread.h"

#include <cstring>

namespace SYM {

namespace {

OSSI::CInstanceSlot<CSystemMGR> g_slotSystemMGR{"CSystemMGR", 78, 0, 87};
// Made in createInstance before the manager itself. Both places that delete it set it back to
// null, because waitForTermination and onBehaviorEnded test it.
OMOSEventFlag* g_terminationFlag = nullptr;

// A next step sent this long after the last completion is traced.
constexpr std::int32_t kSlowNextStepMicros = 5000;
constexpr std::size_t kPlusLineLength = 78;

std::uint64_t now()
{
    std::uint64_t stamp = 0;
    OSSI::getTimeStamp(stamp);
    return stamp;
}

void traceAt(std::int32_t level, std::int32_t kind, const std::string& text)
{
    TCSI::trace(TCSI::Channel::SYM, level, kind, text);
}

}  // namespace

void CSystemMGR::createInstance()
{
    CSystemMGR* manager = g_slotSystemMGR.create([] {
        g_terminationFlag = OMOSFactory::instance()->createOMOSEventFlag();
        return new CSystemMGR();
    });
    // With a null result neither the interface pointer nor the behaviour is touched. The pointer
    // is set before the behaviour starts, so code run by the first states can already find the
    // manager.
    if (manager != nullptr) {
        ISystemMGR::setInstance(manager);
        manager->startBehavior();
    }
}

CSystemMGR* CSystemMGR::getInstance()
{
    return g_slotSystemMGR.get();
}

void CSystemMGR::startAndWaitForTermination()
{
    announceSubSystemsRegistered();
    waitForTermination();
}

void CSystemMGR::announceSubSystemsRegistered()
{
    if (CSystemMGR* instance = getInstance()) {
        instance->generate(new evSYMSubSystemsRegistered(), 182);
    }
}

void CSystemMGR::waitForTermination()
{
    // Without a flag the function returns at once and leaves the instance slot as it is.
    if (!VXK_CHECK(g_terminationFlag != nullptr, "CSystemMGR", 187)) {
        return;
    }
    g_terminationFlag->wait();
    // The behaviour has ended by now, since onBehaviorEnded is what signals the flag. The flag
    // goes last, after nobody can reach the manager through the interface or the slot.
    ISystemMGR::setInstance(nullptr);
    g_slotSystemMGR.release();
    delete g_terminationFlag;
    g_terminationFlag = nullptr;
}

// The phase order is wired here: each stepped phase gets the state that follows it as the last
// entry of its list. Creating leads to resolving relations, reading configuration to initializing,
// then calibrating, postcalibrating and started. Resolving relations has a class of its own and
// gets no successor here. Parent states must be declared before their substates, because members
// are built in declaration order.
CSystemMGR::CSystemMGR()
    : OMReactive(nullptr),
      m_version(BTI::programVersion()),
      m_waitOnFirstSubSystemRegister(*this, getRootState()),
      m_waitOnSubSystemRegister(*this, getRootState()),
      m_fatalErrorOccured(*this, getRootState()),
      m_bootingSubSystems(*this, getRootState()),
      m_creatingSubSystems(*this, m_bootingSubSystems, "CreatingSubSystems", "CreatingSubSystems", false,
                           {nullptr, "**** Resolve Relations *****", nullptr, m_resolvingRelations}),
      m_resolvingRelations(*this, m_bootingSubSystems),
      m_readingConfiguration(*this, m_bootingSubSystems, "ReadingConfiguration", "ReadingConfigurations", false,
                             {nullptr, "******** Initialize ********", nullptr, m_initializing}),
      m_initializing(*this, m_bootingSubSystems, "Initializing", "Initializing", true,
                     {[](CSystemMGR& owner) { owner.sendSystemInitialized(); }, "******** Calibrate *********", nullptr,
                      m_calibrating}),
      m_calibrating(*this, m_bootingSubSystems, "Calibrating", "Calibrating", true,
                    {[](CSystemMGR& owner) { owner.sendSystemCalibrated(); }, "**** PostCalibrate ***", nullptr,
                     m_postcalibrating}),
      m_postcalibrating(*this, m_bootingSubSystems, "Postcalibrating", "PostCalibrating", true,
                        {[](CSystemMGR& owner) { owner.sendSystemCalibrated(); }, "**** Initialization done ***",
                         [](CSystemMGR& owner) { owner.announceSystemReady(); }, m_started}),
      m_started(*this, m_bootingSubSystems),
      m_settingRunMode(*this, m_bootingSubSystems),
      m_runModeSet(*this, m_bootingSubSystems),
      m_prepareModeChange(*this, m_bootingSubSystems),
      m_terminate(*this, getRootState()),
      m_prepareTermination(*this, m_terminate),
      m_terminating(*this, m_terminate),
      m_pause(*this, m_terminate)
{
    // Keeps each name table in step with its count. If a name were put before the end marker
    // without raising kRunModeCount, the entry at that index would be a mode name instead of
    // "LAST_RUNMODE" and the check would fail.
    VXK_CHECK(std::strcmp(SYMI::getRunModeNames()[SYMI::kRunModeCount], "LAST_RUNMODE") == 0, "CSystemMGR", 106);
    VXK_CHECK(std::strcmp(SYMI::getSubModeNames()[SYMI::kSubModeCount], "LAST_SUBMODE") == 0, "CSystemMGR", 107);
    getRootState().setDefault(m_waitOnFirstSubSystemRegister);
    m_bootingSubSystems.setDefault(m_creatingSubSystems);
    m_terminate.setDefault(m_prepareTermination);
}

CSystemMGR::~CSystemMGR()
{
    // Clears the globals only if the slot still held this object. After waitForTermination has
    // emptied the slot, that function does the clean-up itself.
    if (g_slotSystemMGR.releaseIf(this)) {
        ISystemMGR::setInstance(nullptr);
        delete g_terminationFlag;
        g_terminationFlag = nullptr;
    }
}

void CSystemMGR::registerSubSystem(SYMI::ISubSystemMGR* manager)
{
    OMResourceGuard guard(m_namesLock);
    if (!VXK_CHECK(manager != nullptr, "CSystemMGR", 146)) {
        return;
    }
    // The name is known to isSubSystemRegistered at once, while the event is handled later on the
    // manager's thread. A name registered twice is stored once, but each call posts its own event.
    m_registeredNames.insert(manager->getName());
    generate(new evSYMRegisterSubSystem(manager), 151);
}

bool CSystemMGR::isSubSystemRegistered(const std::string& name)
{
    OMResourceGuard guard(m_namesLock);
    return m_registeredNames.contains(name);
}

void CSystemMGR::resolveRelation(SYMI::ISubSystemMGR* usedManager)
{
    // Read on the caller's thread, hence the atomic flag. Once setRelationsFinal has run, further
    // relations are dropped without an event.
    if (m_relationsFinal) {
        return;
    }
    generate(new evSYMResolveRelation(usedManager), 159);
}

void CSystemMGR::registerModeMaster(SYMI::IChangeRunModeCB* modeMaster)
{
    generate(new evSYMRegisterModeMaster(modeMaster), 138);
}

// Only posts the request. Whether it is accepted is decided later on the manager's thread, and the
// requester hears of a refusal through onChangeRunModeRefused.
void CSystemMGR::changeRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::IChangeRunModeCB* requester)
{
    generate(new evSYMChangeRunMode(runMode, subMode, requester), 126);
}

void CSystemMGR::terminate()
{
    generate(new evSYMTerminate(), 132);
}

void CSystemMGR::stepDone()
{
    // The stamp must be stored before the event is posted. Otherwise the manager's thread could
    // handle the event first and nextStep would measure from an older completion.
    m_lastCompletion = now();
    generate(new evSYMDone(), 284);
}

void CSystemMGR::stepFailed()
{
    generate(new evSYMFatalError(), 290);
}

void CSystemMGR::registerSystemThread()
{
    OMThread* thread = getThread();
    // Without a thread manager the thread stays unnamed and m_booster stays null.
    if (THMI::IThreadMGR* threads = THMI::IThreadMGR::getInstance()) {
        threads->setThreadName(thread, kThreadName);
        m_booster = std::make_unique<THMI::CTHMThreadPriorityBooster>(thread);
    }
}

void CSystemMGR::appendRunner(SYMI::ISubSystemMGR* manager)
{
    // The list owns the runner; the runner is given this object to report its completions to.
    m_list.append(std::make_unique<CSubSystemRunner>(manager, this));
}

void CSystemMGR::takePhaseStart()
{
    m_phaseStart = now();
}

void CSystemMGR::startPhase()
{
    takePhaseStart();
    m_list.setFirst();
    nextStep();
}

void CSystemMGR::nextStep()
{
    // Measures how long the manager took between a completion and the next step. For 7300
    // microseconds the limit of 5000 is passed and the trace says 7 ms; 4999 is not traced.
    const std::int32_t sinceCompletion = OSSI::getElapsedMicros(m_lastCompletion, now());
    if (sinceCompletion >= kSlowNextStepMicros) {
        traceAt(TCSI::kInfo, TCSI::kMaster,
                "Sending next step after " + std::to_string(sinceCompletion / 1000) + " ms");
    }
    // With an empty list there is no current runner and nothing is sent, so no completion comes
    // back either.
    if (CSubSystemRunner* runner = m_list.getCurrent()) {
        runner->sendNextStep();
    }
}

void CSystemMGR::tracePhaseElapsed(const char* phaseName) const
{
    // The level is tested first so that the clock and the string work are skipped when the text
    // would not be shown. The result is cut to whole milliseconds: 1234567 microseconds give 1234
    // ms.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SYM, TCSI::kInfo)) {
        const std::int32_t elapsedMs = OSSI::getElapsedMicros(m_phaseStart, now()) / 1000;
        traceAt(TCSI::kInfo, TCSI::kMaster, std::string(phaseName) + " elapsed " + std::to_string(elapsedMs) + " ms");
    }
}

void CSystemMGR::traceStartBanner() const
{
    traceAt(TCSI::kWarning, TCSI::kMaster, std::string(kPlusLineLength, '+'));
    traceAt(TCSI::kWarning, TCSI::kMaster, "+++++++ Starting Application +++++++");
    traceAt(TCSI::kWarning, TCSI::kMaster, "+++++++ " + m_version.getLongText() + " +++++++");
    tracePoolTotals();
}

void CSystemMGR::tracePoolTotals() const
{
    if (!TCSI::isTraceLevelEnabled(TCSI::Channel::SYM, TCSI::kInfo)) {
        return;
    }
    // Every pool is made before the start: the memory they take is watched here.
    const MMU::CUntypedMemPool::STotals totals = MMU::CUntypedMemPool::getProcessTotals();
    traceAt(TCSI::kInfo, TCSI::kMaster,
            "Memory pools: " + std::to_string(totals.pools) + " pools, " + std::to_string(totals.blocks) + " blocks, " +
                std::to_string(totals.reservedBytes / 1024) + " KB reserved, " +
                std::to_string(totals.usedBytes / 1024) + " KB used");
}

bool CSystemMGR::resolveNextSubSystem()
{
    if (!m_list.findFirstUnresolved()) {
        return false;
    }
    nextStep();
    // Marked as soon as the step is sent, not when it completes, so the next call finds the
    // following unresolved runner. The mark must come after nextStep and before the current
    // position changes, because both work on the current runner.
    m_list.markCurrentResolved();
    return true;
}

void CSystemMGR::registerModeMasterAction(SYMI::IChangeRunModeCB* modeMaster)
{
    const CSubSystemRunner* runner = m_list.getCurrent();
    const std::string name = runner != nullptr ? runner->getManager()->getName() : "???";
    if (m_modeMaster == nullptr) {
        traceAt(TCSI::kInfo, TCSI::kMaster, "Modemaster in this session is: " + name);
        m_modeMaster = modeMaster;
    } else {
        traceAt(TCSI::kWarning, TCSI::kDefault, "Multiple modemasters! The modemaster '" + name + "' will be ignored");
    }
}

void CSystemMGR::sendSystemInitialized()
{
    m_list.sendSystemInitialized();
}

void CSystemMGR::sendSystemCalibrated()
{
    m_list.sendSystemCalibrated();
}

void CSystemMGR::releaseStartHeapOnce()
{
    if (m_startHeapReleased) {
        return;
    }
    // Set before the service manager is looked up, so a missing one is not tried again on a later
    // run-mode change.
    m_startHeapReleased = true;
    if (OSSI::IOSServiceMGR* services = OSSI::IOSServiceMGR::findInstance()) {
        services->releaseFreeHeap();
    }
}

void CSystemMGR::announceSystemReady()
{
    if (m_modeMaster != nullptr) {
        m_modeMaster->onSystemReady();
    } else {
        traceAt(TCSI::kWarning, TCSI::kMaster, "!!!!! No Modemaster set !!!!!");
    }
}

bool CSystemMGR::isModeMaster(const SYMI::IChangeRunModeCB* requester) const
{
    // The null test matters while no mode master is set: a null requester would otherwise equal
    // the null m_modeMaster and pass as the master.
    return requester != nullptr && requester == m_modeMaster;
}

void CSystemMGR::traceIgnoredRequester() const
{
    traceAt(TCSI::kWarning, TCSI::kMaster, "a unregistered modemaster will be ignored...");
}

void CSystemMGR::refuseChange(SYMI::IChangeRunModeCB* requester, std::int32_t line)
{
    // A requester that is not the mode master fails the check but is still told of the refusal; a
    // null one has nobody to tell. The line argument lets the report name the calling place.
    VXK_CHECK(isModeMaster(requester), "CSystemMGR", line);
    if (requester != nullptr) {
        requester->onChangeRunModeRefused();
    }
}

void CSystemMGR::enterRunModeStart(std::int32_t runMode, std::int32_t subMode)
{
    // Kept as members because the runners are served one after another: each later
    // sendEnterRunModeToCurrent reads the same pair. fatalErrorAction prints it too.
    m_runMode = runMode;
    m_subMode = subMode;
    traceAt(TCSI::kInfo, TCSI::kMaster, "******** Entering " + SYMI::formatRunMode(runMode, subMode) + " *********");
    takePhaseStart();
    m_list.setFirst();
    sendEnterRunModeToCurrent();
}

void CSystemMGR::sendEnterRunModeToCurrent()
{
    if (CSubSystemRunner* runner = m_list.getCurrent()) {
        runner->sendEnterRunMode(m_runMode, m_subMode);
    }
}

void CSystemMGR::announceRunModeSet()
{
    // A missing mode master is passed over silently here; announceSystemReady has already warned
    // about it.
    if (m_modeMaster != nullptr) {
        m_modeMaster->onRunModeSet(m_runMode, m_subMode);
    }
}

void CSystemMGR::prepareModeChangeStart(std::int32_t runMode, std::int32_t subMode)
{
    // Overwrites the stored pair before the first send, so every runner on the way back gets the
    // same modes.
    m_runMode = runMode;
    m_subMode = subMode;
    m_list.setLast();
    sendPrepareModeChangeToCurrent();
}

void CSystemMGR::sendPrepareModeChangeToCurrent()
{
    if (CSubSystemRunner* runner = m_list.getCurrent()) {
        runner->sendPrepareModeChange(m_runMode, m_subMode);
    }
}

void CSystemMGR::sendTerminateToLast()
{
    m_list.setLast();
    if (CSubSystemRunner* runner = m_list.getCurrent()) {
        runner->sendTerminate();
    }
}

bool CSystemMGR::sendTerminateToPrevious()
{
    // With three runners, sendTerminateToLast serves the third, two calls here serve the second
    // and the first, and the next call returns false. After a successful step back there is a
    // current runner, so the pointer is used without a test.
    if (!m_list.stepBack()) {
        return false;
    }
    m_list.getCurrent()->sendTerminate();
    return true;
}

void CSystemMGR::fatalErrorAction()
{
    m_list.sendFatalErrorToAll();
    traceAt(TCSI::kFatalError, TCSI::kDefault,
            "******* Fatal Error ******** in " + SYMI::formatRunMode(m_runMode, m_subMode));
    // Drained only after the fatal-error line has been traced, so that this line is covered as
    // well.
    if (TCSI::ITraceController* controller = TCSI::getTraceController()) {
        controller->drain();
    }
}

void CSystemMGR::holdTermination()
{
    // Repeated requests change nothing and are traced once; the flag is not cleared here.
    if (!m_terminationHeld) {
        m_terminationHeld = true;
        traceInfo("Terminate requested: held until the running system rests");
    }
}

void CSystemMGR::finish()
{
    // Called from the pause's time-out, inside a dispatch: the behaviour ends
    // once the dispatch is over, and only then is the start-up thread woken
    // (`onBehaviorEnded`), because once woken it may end the framework at any
    // moment.
    endBehavior();
}

void CSystemMGR::onBehaviorEnded()
{
    // Every runner has ended: they go, their managers stay (a subsystem
    // manager is not deleted at shut-down).
    m_list.releaseRunners();
    // Signalling must stay the last act: the woken thread may delete this object, so no member may
    // be used afterwards.
    if (g_terminationFlag != nullptr) {
        g_terminationFlag->signal();
    }
}

void CSystemMGR::traceInfo(const char* text) const
{
    traceAt(TCSI::kInfo, TCSI::kMaster, text);
}

// Every event of this class is posted through here. The number is the caller's own, so a failed
// check shows which request could not be posted.
void CSystemMGR::generate(OMEvent* event, std::int32_t line)
{
    VXK_CHECK(gen(event), "CSystemMGR", line);
}

}  // namespace SYM
