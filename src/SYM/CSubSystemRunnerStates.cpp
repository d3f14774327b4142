#include "SYM/CSubSystemRunnerStates.h"

#include "SYM/CSubSystemRunner.h"
#include "SYM/SYMEvents.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_Registered::CSubSystemRunner_Registered(CSubSystemRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Registered", OMStateKind::Leaf)
{
}

bool CSubSystemRunner_Registered::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMNextStepId:
        return transitionTo(m_owner.m_booting);
    case SYMI::evSYMTerminateId:
        // The system failed before this subsystem was created: there is
        // nothing to prepare or terminate, but the system manager waits for
        // each of its terminate steps.
        m_owner.acknowledgeTerminate();
        return true;
    default:
        return OMState::handle(event);
    }
}

CSubSystemRunner_Booting::CSubSystemRunner_Booting(CSubSystemRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Booting", OMStateKind::Or)
{
}

void CSubSystemRunner_Booting::enter()
{
    m_owner.createStep();
}

bool CSubSystemRunner_Booting::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMFatalErrorId:
        return transitionTo(m_owner.m_fatalErrorOccured);
    default:
        return OMState::handle(event);
    }
}

CSubSystemRunner_SubSystemCreated::CSubSystemRunner_SubSystemCreated(CSubSystemRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "SubSystemCreated", OMStateKind::Leaf)
{
}

bool CSubSystemRunner_SubSystemCreated::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMNextStepId:
        if (m_owner.resolveStep()) {
            return transitionTo(m_owner.m_relationsResolvedState);
        }
        return true;
    default:
        return OMState::handle(event);
    }
}

CSubSystemRunner_RelationsResolved::CSubSystemRunner_RelationsResolved(CSubSystemRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "RelationsResolved", OMStateKind::Leaf)
{
}

bool CSubSystemRunner_RelationsResolved::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMNextStepId:
        if (m_owner.readConfigurationStep()) {
            return transitionTo(m_owner.m_configurationRead);
        }
        return true;
    default:
        return OMState::handle(event);
    }
}

CSubSystemRunner_StepState::CSubSystemRunner_StepState(CSubSystemRunner& owner, OMState& parent, const char* name,
                                                       Step step, OMState& next)
    : OMOwnedState(owner, parent, name, OMStateKind::Leaf), m_step(step), m_next(next)
{
}

bool CSubSystemRunner_StepState::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMNextStepId:
        if (m_step != nullptr) {
            m_step(m_owner);
        }
        return transitionTo(m_next);
    default:
        return OMState::handle(event);
    }
}

CSubSystemRunner_ConfigurationRead::CSubSystemRunner_ConfigurationRead(CSubSystemRunner& owner, OMState& parent)
    : CSubSystemRunner_StepState(owner, parent, "ConfigurationRead", nullptr, owner.m_nextHelperState)
{
}

CSubSystemRunner_NEXTHelperState::CSubSystemRunner_NEXTHelperState(CSubSystemRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "NEXTHelperState", OMStateKind::Leaf)
{
}

bool CSubSystemRunner_NEXTHelperState::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case OMNullEventId:
        return transitionTo(m_owner.m_running);
    default:
        return OMState::handle(event);
    }
}

CSubSystemRunner_Running::CSubSystemRunner_Running(CSubSystemRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Running", OMStateKind::Or)
{
}

void CSubSystemRunner_Running::enter()
{
    m_owner.initializeStep();
}

bool CSubSystemRunner_Running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMSystemCalibratedId:
        m_owner.systemCalibratedCall();
        return true;
    case SYMI::evSYMSystemInitializedId:
        m_owner.systemInitializedCall();
        return true;
    case SYMI::evSYMTerminateId:
        return transitionTo(m_owner.m_terminationPrepared);
    case SYMI::evSYMFatalErrorId:
        return transitionTo(m_owner.m_fatalErrorOccured);
    default:
        return OMState::handle(event);
    }
}

CSubSystemRunner_Initializing::CSubSystemRunner_Initializing(CSubSystemRunner& owner, OMState& parent)
    : CSubSystemRunner_StepState(
          owner, parent, "Initializing", [](CSubSystemRunner& runner) { runner.calibrateStep(); }, owner.m_calibrating)
{
}

CSubSystemRunner_Calibrating::CSubSystemRunner_Calibrating(CSubSystemRunner& owner, OMState& parent)
    : CSubSystemRunner_StepState(
          owner, parent, "Calibrating", [](CSubSystemRunner& runner) { runner.postCalibrateStep(); },
          owner.m_modeChangePrepared)
{
}

CSubSystemRunner_ModeChangePrepared::CSubSystemRunner_ModeChangePrepared(CSubSystemRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "ModeChangePrepared", OMStateKind::Leaf)
{
}

bool CSubSystemRunner_ModeChangePrepared::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMEnterRunModeId: {
        const auto& enter = static_cast<const evSYMEnterRunMode&>(event);
        m_owner.enterRunModeStep(enter.getRunMode(), enter.getSubMode());
        return transitionTo(m_owner.m_enteringRunMode);
    }
    default:
        return OMState::handle(event);
    }
}

CSubSystemRunner_EnteringRunMode::CSubSystemRunner_EnteringRunMode(CSubSystemRunner& owner, OMState& parent)
    : CSubSystemRunner_StepState(
          owner, parent, "EnteringRunMode", [](CSubSystemRunner& runner) { runner.startStep(); },
          owner.m_runModeEntered)
{
}

CSubSystemRunner_RunModeEntered::CSubSystemRunner_RunModeEntered(CSubSystemRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "RunModeEntered", OMStateKind::Leaf)
{
}

bool CSubSystemRunner_RunModeEntered::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMPrepareModeChangeId: {
        const auto& prepare = static_cast<const evSYMPrepareModeChange&>(event);
        m_owner.prepareModeChangeStep(prepare.getRunMode(), prepare.getSubMode());
        return transitionTo(m_owner.m_modeChangePrepared);
    }
    default:
        return OMState::handle(event);
    }
}

CSubSystemRunner_FatalErrorOccured::CSubSystemRunner_FatalErrorOccured(CSubSystemRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "FatalErrorOccured", OMStateKind::Leaf)
{
}

void CSubSystemRunner_FatalErrorOccured::enter()
{
    m_owner.fatalErrorCall();
}

bool CSubSystemRunner_FatalErrorOccured::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMTerminateId:
        return transitionTo(m_owner.m_terminationPrepared);
    default:
        return OMState::handle(event);
    }
}

CSubSystemRunner_TerminationPrepared::CSubSystemRunner_TerminationPrepared(CSubSystemRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "TerminationPrepared", OMStateKind::Leaf)
{
}

void CSubSystemRunner_TerminationPrepared::enter()
{
    m_owner.prepareTerminationStep();
}

bool CSubSystemRunner_TerminationPrepared::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMTerminateId:
        m_owner.terminateStep();
        return transitionTo(m_owner.m_terminating);
    default:
        return OMState::handle(event);
    }
}

CSubSystemRunner_Terminating::CSubSystemRunner_Terminating(CSubSystemRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Terminating", OMStateKind::Leaf)
{
}

void CSubSystemRunner_Terminating::enter()
{
    m_timeout = scheduleTimeout(kTerminatePauseMs);
}

void CSubSystemRunner_Terminating::exit()
{
    cancelTimeout(m_timeout);
}

bool CSubSystemRunner_Terminating::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        m_owner.reportTerminated();
        return true;
    }
    return OMState::handle(event);
}

}  // namespace SYM
