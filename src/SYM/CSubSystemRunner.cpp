#include "SYM/CSubSystemRunner.h"

#include "SYM/SYMEvents.h"
#include "OSSI/IOSServiceMGR.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/ISubSystemMGR.h"
#include "SYMI/RunModes.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SYM {

namespace {

// A step that began this long after it was sent shows the delay in its trace.
constexpr std::int64_t kDelayReportMs = 5;
// `onSystemInitialized` calls longer than this are traced.
constexpr std::int64_t kSlowCallMs = 5;

std::uint64_t now()
{
    std::uint64_t stamp = 0;
    OSSI::getTimeStamp(stamp);
    return stamp;
}

std::int64_t millisBetween(std::uint64_t from, std::uint64_t to)
{
    return OSSI::getElapsedMicros(from, to) / 1000;
}

bool traceEnabled()
{
    return TCSI::isTraceLevelEnabled(TCSI::Channel::SYM, TCSI::kInfo);
}

void traceSlave(const std::string& text)
{
    TCSI::trace(TCSI::Channel::SYM, TCSI::kInfo, TCSI::kSlave, text);
}

template <class TEvent, class... TData> OMEvent* stepEvent(CRunnerStepEvent<TEvent>& own, TData... data)
{
    if (own.claim(data...)) {
        return &own;
    }
    return new TEvent(data...);
}

}  // namespace

CSubSystemRunner::CSubSystemRunner(SYMI::ISubSystemMGR* manager, SYMI::IManagerCB* waiter)
    : OMReactive(manager->getThread()),
      m_manager(manager),
      m_waiter(waiter),
      m_registered(*this, getRootState()),
      m_booting(*this, getRootState()),
      m_subSystemCreated(*this, m_booting),
      m_relationsResolvedState(*this, m_booting),
      m_configurationRead(*this, m_booting),
      m_nextHelperState(*this, m_booting),
      m_running(*this, getRootState()),
      m_initializing(*this, m_running),
      m_calibrating(*this, m_running),
      m_modeChangePrepared(*this, m_running),
      m_enteringRunMode(*this, m_running),
      m_runModeEntered(*this, m_running),
      m_fatalErrorOccured(*this, getRootState()),
      m_terminationPrepared(*this, getRootState()),
      m_terminating(*this, getRootState())
{
    m_booster = std::make_unique<THMI::CTHMThreadPriorityBooster>(getThread());
    getRootState().setDefault(m_registered);
    m_booting.setDefault(m_subSystemCreated);
    m_running.setDefault(m_initializing);
    startBehavior();
}

CSubSystemRunner::~CSubSystemRunner()
{
    delete m_manager;
}

void CSubSystemRunner::sendNextStep()
{
    m_sent = now();
    generate(new evSYMNextStep(), 46);
}

void CSubSystemRunner::sendEnterRunMode(std::int32_t runMode, std::int32_t subMode)
{
    m_sent = now();
    generate(stepEvent(m_enterRunModeEvent, runMode, subMode), 68);
}

void CSubSystemRunner::sendPrepareModeChange(std::int32_t runMode, std::int32_t subMode)
{
    m_sent = now();
    generate(stepEvent(m_prepareModeChangeEvent, runMode, subMode), 76);
}

void CSubSystemRunner::sendSystemInitialized()
{
    generate(new evSYMSystemInitialized(), 82);
}

void CSubSystemRunner::sendSystemCalibrated()
{
    generate(new evSYMSystemCalibrated(), 88);
}

void CSubSystemRunner::sendTerminate()
{
    generate(stepEvent(m_terminateEvent), 94);
}

void CSubSystemRunner::sendFatalError()
{
    // A runner that takes no more events has nothing left to fail.
    gen(new evSYMFatalError());
}

void CSubSystemRunner::stepDone()
{
    traceStepTiming(m_pendingStepName);
    m_waiter->stepDone();
}

void CSubSystemRunner::stepFailed()
{
    traceStepTiming(m_pendingStepName);
    m_waiter->stepFailed();
}

void CSubSystemRunner::createStep()
{
    beginStep("->doCreateSubSystem()");
    m_manager->doCreateSubSystem();
    reportResult("CreatingSubSystem", true);
}

bool CSubSystemRunner::resolveStep()
{
    beginStep("->doResolveRelations()");
    const bool ok = m_manager->doResolveRelations();
    reportResult("ResolvingRelations", ok);
    return ok;
}

bool CSubSystemRunner::readConfigurationStep()
{
    beginStep("->doReadConfiguration()");
    const bool ok = m_manager->doReadConfiguration();
    reportResult("ReadingConfiguration", ok);
    return ok;
}

void CSubSystemRunner::initializeStep()
{
    beginStep("->doInitialize()");
    m_pendingStepName = "Initializing";
    m_manager->doInitialize(SYMI::CTokenRef(new SYMI::CConfirmationToken(this)));
}

void CSubSystemRunner::calibrateStep()
{
    beginStep("->doCalibrate()");
    m_pendingStepName = "Calibrating";
    m_manager->doCalibrate(SYMI::CTokenRef(new SYMI::CConfirmationToken(this)));
}

void CSubSystemRunner::postCalibrateStep()
{
    beginStep("->doPostCalibrate()");
    m_pendingStepName = "PostCalibrating";
    m_manager->doPostCalibrate(SYMI::CTokenRef(new SYMI::CConfirmationToken(this)));
}

void CSubSystemRunner::enterRunModeStep(std::int32_t runMode, std::int32_t subMode)
{
    beginStep("->doEnterRunMode(" + SYMI::formatRunMode(runMode, subMode) + ")");
    m_pendingStepName = "EnteringRunMode";
    // The runner holds a reference of its own during the call, so the step
    // cannot complete before the entry operation has returned.
    SYMI::CTokenRef own(new SYMI::CConfirmationToken(this));
    m_manager->dispatchRunModeEntry(runMode, subMode, own);
}

void CSubSystemRunner::prepareModeChangeStep(std::int32_t runMode, std::int32_t subMode)
{
    beginStep("->doPrepareModeChange()");
    m_pendingStepName = "PreparingModeChange";
    SYMI::CTokenRef own(new SYMI::CConfirmationToken(this));
    m_manager->doPrepareModeChange(runMode, subMode, own);
}

void CSubSystemRunner::startStep()
{
    beginStep("->doStart()");
    m_manager->doStart();
    traceStepTiming("Starting");
}

void CSubSystemRunner::prepareTerminationStep()
{
    m_manager->prepareTermination(SYMI::CTokenRef(new SYMI::CConfirmationToken(m_waiter)));
}

void CSubSystemRunner::terminateStep()
{
    m_manager->doTerminate();
}

void CSubSystemRunner::systemInitializedCall()
{
    const std::uint64_t start = now();
    m_stepStart = start;
    m_manager->onSystemInitialized();
    const std::int64_t elapsed = millisBetween(start, now());
    if (elapsed > kSlowCallMs && traceEnabled()) {
        traceSlave(std::string(m_manager->getName()) + "->onSystemInitialized()" + " elapsed " +
                   std::to_string(elapsed) + " ms");
    }
}

void CSubSystemRunner::systemCalibratedCall()
{
    m_manager->onSystemCalibrated();
}

void CSubSystemRunner::fatalErrorCall()
{
    m_manager->onFatalError();
}

void CSubSystemRunner::reportTerminated()
{
    endBehavior();
    m_waiter->stepDone();
}

void CSubSystemRunner::acknowledgeTerminate()
{
    m_waiter->stepDone();
}

void CSubSystemRunner::beginStep(const std::string& operation)
{
    if (traceEnabled()) {
        traceSlave(m_manager->getName() + operation);
    }
    m_stepStart = now();
}

void CSubSystemRunner::reportResult(const char* stepName, bool ok)
{
    traceStepTiming(stepName);
    if (ok) {
        m_waiter->stepDone();
    } else {
        m_waiter->stepFailed();
    }
}

void CSubSystemRunner::traceStepTiming(const std::string& stepName) const
{
    if (stepName.empty() || !traceEnabled()) {
        return;
    }
    const std::uint64_t start = m_stepStart;
    const std::int64_t elapsed = millisBetween(start, now());
    const std::int64_t delay = millisBetween(m_sent, start);
    std::string text =
        std::string(m_manager->getName()) + "::" + stepName + " elapsed " + std::to_string(elapsed) + " ms";
    if (delay >= kDelayReportMs) {
        text += " (+" + std::to_string(delay) + " ms)";
    } else if (elapsed <= 0) {
        return;
    }
    traceSlave(text);
}

void CSubSystemRunner::generate(OMEvent* event, std::int32_t line)
{
    VXK_CHECK(gen(event), "CSubSystemRunner", line);
}

}  // namespace SYM
