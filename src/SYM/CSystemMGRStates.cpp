/*
 * Moves the subsystems from registration through boot and run-mode changes to shut-down, driven by
 * events. The phases share the owner's `m_list`: entering or starting a phase asks one subsystem,
 * its `evSYMDone` moves on to the next, and when none is left the state changes. A termination
 * request that comes while the system is busy is held by the owner and taken up in the next
 * resting state.
 */
#include "SYM/CSystemMGRStates.h"

#include "SYM/CSystemMGR.h"
#include "SYM/SYMEvents.h"
#include "SYMI/SYMEventIds.h"
#include "OSSI/IOSServiceMGR.h"

namespace SYM {

bool CSystemMGR_RestingState::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case OMNullEventId:
        // A held request sends no second event, so the null event is where it is found. Without
        // this case it would wait for another `evSYMTerminate`. With nothing held, false leaves
        // the state as it is.
        if (m_owner.isTerminationHeld()) {
            return transitionTo(m_owner.m_terminate);
        }
        return false;
    case SYMI::evSYMTerminateId:
        return transitionTo(m_owner.m_terminate);
    default:
        return OMState::handle(event);
    }
}

// Both callers answer true when this returns false, so an ignored request counts as handled and
// does not reach the base handler.
bool CSystemMGR_RestingState::isFromModeMaster(const evSYMChangeRunMode& change) const
{
    if (m_owner.isModeMaster(change.getRequester())) {
        return true;
    }
    m_owner.traceIgnoredRequester();
    return false;
}

bool CSystemMGR_WaitOnFirstSubSystemRegister::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMRegisterSubSystemId:
        // Only the first registration does this, and it does so before the first runner is
        // appended. Later registrations arrive in the next state, which just appends.
        m_owner.registerSystemThread();
        m_owner.appendRunner(static_cast<const evSYMRegisterSubSystem&>(event).getManager());
        return transitionTo(m_owner.m_waitOnSubSystemRegister);
    case SYMI::evSYMSubSystemsRegisteredId:
        // Nobody registered: there is nothing to run.
        return transitionTo(m_owner.m_fatalErrorOccured);
    case SYMI::evSYMTerminateId:
        // The state does not change here. If nobody registers, `FatalErrorOccured` follows, and as
        // a resting state it takes up the held request.
        m_owner.holdTermination();
        return true;
    default:
        return OMState::handle(event);
    }
}

bool CSystemMGR_WaitOnSubSystemRegister::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMRegisterSubSystemId:
        m_owner.appendRunner(static_cast<const evSYMRegisterSubSystem&>(event).getManager());
        return true;
    case SYMI::evSYMTerminateId:
        m_owner.holdTermination();
        return true;
    case SYMI::evSYMSubSystemsRegisteredId:
        // Boot begins only with at least one runner in the list.
        if (m_owner.m_list.isEmpty()) {
            return transitionTo(m_owner.m_fatalErrorOccured);
        }
        return transitionTo(m_owner.m_bootingSubSystems);
    default:
        return OMState::handle(event);
    }
}

void CSystemMGR_BootingSubSystems::enter()
{
    // A phase writes the banner of its successor when it ends. The first phase has no predecessor,
    // so its banner is written here.
    m_owner.traceInfo("***** Create SubSystem *****");
}

bool CSystemMGR_BootingSubSystems::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMTerminateId:
        // A step is outstanding or runners are still booting (they would not
        // take the request): the resting states take it up.
        m_owner.holdTermination();
        return true;
    case SYMI::evSYMFatalErrorId:
        // The action comes before the transition, so it runs while this state is still active.
        m_owner.fatalErrorAction();
        return transitionTo(m_owner.m_fatalErrorOccured);
    default:
        return OMState::handle(event);
    }
}

// `end` is copied, but the names, the banner and `next` are held by pointer or reference, so they
// must outlive this state.
CSystemMGR_SteppedPhase::CSystemMGR_SteppedPhase(CSystemMGR& owner, OMState& parent, const char* name,
                                                 const char* elapsedName, bool takesModeMaster, const SPhaseEnd& end)
    : CSystemMGR_State(owner, parent, name), m_elapsedName(elapsedName), m_takesModeMaster(takesModeMaster), m_end(end)
{
}

void CSystemMGR_SteppedPhase::enter()
{
    // `handle` calls `nextStep` only after an `evSYMDone`, so the first step has to be set off
    // from here.
    m_owner.startPhase();
}

void CSystemMGR_SteppedPhase::exit()
{
    m_owner.tracePhaseElapsed(m_elapsedName);
}

bool CSystemMGR_SteppedPhase::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMDoneId:
        // With three runners, the first two done events advance to the second and third runner;
        // the third event finds no successor and ends the phase.
        if (m_owner.m_list.advance()) {
            m_owner.nextStep();
            return true;
        }
        return endPhase();
    case SYMI::evSYMRegisterModeMasterId:
        if (!m_takesModeMaster) {
            return OMState::handle(event);
        }
        m_owner.registerModeMasterAction(static_cast<const evSYMRegisterModeMaster&>(event).getModeMaster());
        return true;
    default:
        return OMState::handle(event);
    }
}

// A null action is skipped; the banner and the transition are unconditional. `after` still runs
// before the next state is entered.
bool CSystemMGR_SteppedPhase::endPhase()
{
    if (m_end.before != nullptr) {
        m_end.before(m_owner);
    }
    m_owner.traceInfo(m_end.banner);
    if (m_end.after != nullptr) {
        m_end.after(m_owner);
    }
    return transitionTo(m_end.next);
}

void CSystemMGR_ResolvingRelations::enter()
{
    // Taken before the first subsystem is asked, so that the time traced on exit includes it.
    m_owner.takePhaseStart();
    m_owner.traceStartBanner();
    m_owner.resolveNextSubSystem();
}

void CSystemMGR_ResolvingRelations::exit()
{
    m_owner.tracePhaseElapsed("ResolvingRelations");
}

bool CSystemMGR_ResolvingRelations::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMResolveRelationId:
        // This does not end the current subsystem's turn. It may report several used managers
        // before its `evSYMDone`.
        m_owner.m_list.resolveRelation(static_cast<const evSYMResolveRelation&>(event).getUsedManager());
        return true;
    case SYMI::evSYMDoneId:
        // Relations can reorder the list during this phase, so the next subsystem comes from
        // `resolveNextSubSystem` and not from a plain `advance`.
        if (m_owner.resolveNextSubSystem()) {
            return true;
        }
        m_owner.setRelationsFinal();
        m_owner.traceInfo("**** Read Configuration ****");
        return transitionTo(m_owner.m_readingConfiguration);
    default:
        return OMState::handle(event);
    }
}

bool CSystemMGR_Started::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMChangeRunModeId: {
        const auto& change = static_cast<const evSYMChangeRunMode&>(event);
        if (!isFromModeMaster(change)) {
            return true;
        }
        // `SettingRunMode` has no enter action, so the owner must start the round before the
        // transition. `PrepareModeChange` does the same.
        m_owner.enterRunModeStart(change.getRunMode(), change.getSubMode());
        return transitionTo(m_owner.m_settingRunMode);
    }
    default:
        return CSystemMGR_RestingState::handle(event);
    }
}

void CSystemMGR_SettingRunMode::exit()
{
    m_owner.tracePhaseElapsed("EnteringRunMode");
}

bool CSystemMGR_SettingRunMode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMDoneId:
        if (m_owner.m_list.advance()) {
            m_owner.sendEnterRunModeToCurrent();
            return true;
        }
        m_owner.traceInfo("********** Start ***********");
        m_owner.m_list.sendNextStepToAll();
        // This end is reached after each completed mode change, not just after boot, so the call
        // is repeated and must have its effect only once.
        m_owner.releaseStartHeapOnce();
        return transitionTo(m_owner.m_runModeSet);
    case SYMI::evSYMChangeRunModeId:
        // A request during a running change is refused, not queued, whoever sent it.
        m_owner.refuseChange(static_cast<const evSYMChangeRunMode&>(event).getRequester(), 731);
        return true;
    default:
        return OMState::handle(event);
    }
}

void CSystemMGR_RunModeSet::enter()
{
    m_owner.announceRunModeSet();
}

void CSystemMGR_RunModeSet::exit()
{
    // `PrepareModeChange` has no enter action, so the start of its time is taken as this state is
    // left. Leaving for termination takes it too.
    m_owner.takePhaseStart();
}

bool CSystemMGR_RunModeSet::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMChangeRunModeId: {
        const auto& change = static_cast<const evSYMChangeRunMode&>(event);
        if (!isFromModeMaster(change)) {
            return true;
        }
        m_owner.traceInfo("*** Preparing Mode Change **");
        m_owner.prepareModeChangeStart(change.getRunMode(), change.getSubMode());
        return transitionTo(m_owner.m_prepareModeChange);
    }
    default:
        return CSystemMGR_RestingState::handle(event);
    }
}

void CSystemMGR_PrepareModeChange::exit()
{
    m_owner.tracePhaseElapsed("PreparingModeChange");
}

bool CSystemMGR_PrepareModeChange::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMDoneId:
        // The walk runs backwards: with three subsystems, two done events step back to the second
        // and the first, and the third ends the round.
        if (m_owner.m_list.stepBack()) {
            m_owner.sendPrepareModeChangeToCurrent();
            return true;
        }
        // The request event is long gone by now, so the wanted mode is read from the owner, which
        // must have kept it since the change began.
        m_owner.enterRunModeStart(m_owner.m_runMode, m_owner.m_subMode);
        return transitionTo(m_owner.m_settingRunMode);
    case SYMI::evSYMChangeRunModeId:
        m_owner.refuseChange(static_cast<const evSYMChangeRunMode&>(event).getRequester(), 905);
        return true;
    default:
        return OMState::handle(event);
    }
}

void CSystemMGR_Terminate::enter()
{
    // From here on the subsystems stop one after the other.
    OSSI::removeAbortHandler();
    m_owner.traceInfo("**** Prepare Terminate *****");
    // This runs before `PrepareTermination` tests for an empty list, so the call is made even when
    // nothing is registered.
    m_owner.sendTerminateToLast();
}

bool CSystemMGR_PrepareTermination::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case OMNullEventId:
        // Nothing registered, so nothing to terminate.
        if (m_owner.m_list.isEmpty()) {
            m_owner.traceInfo("*********** Bye ************");
            return transitionTo(m_owner.m_pause);
        }
        return false;
    case SYMI::evSYMDoneId:
        // Termination takes two backward rounds. Three subsystems answer with three done events in
        // this round and three more in `Terminating`.
        if (m_owner.sendTerminateToPrevious()) {
            return true;
        }
        m_owner.traceInfo("******** Terminate *********");
        // `Terminating` has no enter action and only reacts to done events, so its round must be
        // started here.
        m_owner.sendTerminateToLast();
        return transitionTo(m_owner.m_terminating);
    default:
        return OMState::handle(event);
    }
}

bool CSystemMGR_Terminating::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMDoneId:
        if (m_owner.sendTerminateToPrevious()) {
            return true;
        }
        m_owner.traceInfo("*********** Bye ************");
        return transitionTo(m_owner.m_pause);
    default:
        return OMState::handle(event);
    }
}

void CSystemMGR_Pause::enter()
{
    // The handle is kept so that `handle` can tell this timeout from other events and `exit` can
    // cancel it.
    m_timeout = scheduleTimeout(kPauseMs);
}

void CSystemMGR_Pause::exit()
{
    cancelTimeout(m_timeout);
}

bool CSystemMGR_Pause::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        // No transition follows, as `finish` ends the machine's work.
        m_owner.finish();
        return true;
    }
    return OMState::handle(event);
}

}  // namespace SYM
