/*
 * Receives the sewing requests that arrive as messages and paces the refresh of the stitch
 * snapshot with a small state machine. The machine alternates between an enabled and a disabled
 * state, each with its own period, and calls back into the client to do the work. Handlers that
 * change the combination refuse while the machine runs, switch notification off around the change
 * and invalidate the snapshot or mark a new combination afterwards. The notification flag is
 * shared by both halves: handlers clear it and the states test it before they notify. Relations
 * and periods should be set before the behaviour starts, since the states read them when they arm
 * a time-out.
 */
#include "SWC/CSwcMsgBusClient.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/ControllerParts.h"
#include "SWC/ISewingController.h"
#include "SWC/SWCEvents.h"

#include "PARI/CVariant.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "USPI/IUniversalSewingProcessor.h"
#include "OSSI/Assert.h"
#include "TCSI/CObservableReactive.h"
#include "TCSI/CTraceScope.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMClock.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"
#include "oxf/OXF.h"

#include <algorithm>

namespace SWC {

namespace {

constexpr const char* kCSwcMsgBusClientSource = "CSwcMsgBusClient";

// Leaves a trace warning as the sole sign of the refusal; the sender gets no answer from here.
void warnRefused(const char* request)
{
    TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault,
                std::string(" << ") + request + " >>  NOT allowed in running mode --> ignored!!!");
}

}  // namespace

// ROOT > Listening (shallow history) > SnapshotEnabled | SnapshotDisabled.
class CSwcMsgBusClient::CMachine : public TCSI::CObservableReactive {
public:
    CMachine(CSwcMsgBusClient& owner, OMThread* thread)
        : TCSI::CObservableReactive(thread, "SwcMsgBusClient"),
          m_listening(owner, getRootState()),
          m_enabled(owner, m_listening, *this),
          m_disabled(owner, m_listening, *this)
    {
        // The defaults are set once all states exist. The first entry therefore goes through
        // Listening into SnapshotEnabled.
        getRootState().setDefault(m_listening);
        m_listening.setDefault(m_enabled);
        m_listening.setHistory(OMHistory::Shallow);
    }
    // The destructor body runs before the states are destroyed, so the object is withdrawn from
    // observation while it is still complete.
    ~CMachine() override { withdrawObservable(); }
    const char* getReactiveName() const override { return "CSwcMsgBusClient"; }

private:
    using State = OMOwnedState<CSwcMsgBusClient>;

    class CListening : public State {
    public:
        CListening(CSwcMsgBusClient& owner, OMState& parent) : State(owner, parent, "Listening", OMStateKind::Or) {}
        bool handle(const OMEvent& event) override
        {
            // Handled at the parent level so that the recalculation works the same in either
            // sub-state.
            if (event.getId() != evSwcReCalculateMaxDifferenceCoords::kId) {
                return State::handle(event);
            }
            // Left and entered again: the history takes back the sub-state.
            return transitionTo(*this, [this] { m_owner.recalculateMaxDifferenceCoords(); });
        }
    };

    // The two notification states: a period of their own, whether the
    // snapshot is refreshed, and the event that leads to the other one.
    class CNotifying : public State {
    public:
        // The machine is kept by reference because each state needs its sibling as a transition
        // target. SnapshotDisabled is not constructed yet when SnapshotEnabled is, so the
        // reference must not be used to reach it here.
        CNotifying(CSwcMsgBusClient& owner, OMState& parent, const char* name, CMachine& machine, bool enabled)
            : State(owner, parent, name), m_machine(machine), m_enabled(enabled)
        {
        }
        void enter() override
        {
            // Recorded even when no time-out is armed: armForRestOfPeriod later counts the periods
            // from this moment.
            m_periodStartMs = OMClock::nowMillis();
            // With nothing to refresh, the enabled state sleeps instead of waking every period;
            // evSwcStitchSnapshotPending wakes it. The disabled state arms in any case.
            if (m_enabled && !m_owner.hasSnapshotWork()) {
                m_timeout = OMTimeoutHandle{};
                return;
            }
            m_timeout = scheduleTimeout(period());
        }
        // Cancelling on every way out keeps a time-out of the old period from running on into the
        // next entry.
        void exit() override { cancelTimeout(m_timeout); }
        bool handle(const OMEvent& event) override
        {
            if (event.getId() == evSwcStitchSnapshotPending::kId) {
                // Arms when the state is asleep and there really is work. If a time-out is already
                // running, it will pick up the work, and a second one would break the rhythm.
                if (m_enabled && m_timeout == OMTimeoutHandle{} && m_owner.hasSnapshotWork()) {
                    armForRestOfPeriod();
                }
                // Consumed in both states, even when there was nothing to arm.
                return true;
            }
            // The empty handle is ruled out first, so that a sleeping state does not match a
            // time-out against it.
            if (m_timeout != OMTimeoutHandle{} && isTimeout(event, m_timeout)) {
                if (!m_owner.isNotificationEnabled()) {
                    // Discarded: the state stays without a time-out until it is entered again.
                    m_timeout = OMTimeoutHandle{};
                    return false;
                }
                // A transition to itself leaves the state, notifies and enters again; the new
                // entry then restarts the period and decides afresh whether to arm.
                return transitionTo(*this, [this] { m_owner.notify(m_enabled); });
            }
            switch (event.getId()) {
            case kForceNotificationId:
                // Restarts the period even if notification is off. In the disabled state notify
                // gets false and refreshes nothing, so the restart is the whole effect.
                return transitionTo(*this, [this] {
                    if (m_owner.isNotificationEnabled()) {
                        m_owner.notify(m_enabled);
                    }
                });
            case evSWCDisableSnapshot::kId:
                // Each of the two switching events matters in one state; in the other it falls
                // through to the base class.
                if (m_enabled) {
                    return transitionTo(m_machine.m_disabled);
                }
                break;
            case evSWCEnableSnapshot::kId:
                if (!m_enabled) {
                    return transitionTo(m_machine.m_enabled);
                }
                break;
            case evSwcEnterAbsoluteCoordsActive::kId:
                // The hot notification gives the disabled state a refresh out of turn. The enabled
                // state needs none, as it refreshes by its own period.
                if (!m_enabled && m_owner.isHotSnapShotNotification()) {
                    return transitionTo(*this, [this] {
                        // Tested in the action, not in the guard: a blocked refresh still
                        // re-enters the state and restarts its period.
                        if (m_owner.isHotSnapShotAllowed() && m_owner.isNotificationEnabled()) {
                            // Passes true although the state is the disabled one, because this is
                            // the case in which it does refresh the snapshot.
                            m_owner.notify(true);
                        }
                    });
                }
                break;
            default:
                break;
            }
            return State::handle(event);
        }

    private:
        // Read at each arming, so values changed by connect take effect with the next time-out and
        // leave a running one as it is.
        std::uint32_t period() const
        {
            return m_enabled ? m_owner.getTimeOutSnapShotEnabled() : m_owner.getTimeOutSnapShotDisabled();
        }
        // The periods run on from the state's entry as if each had been
        // armed (a time-out lasts whole ticks): the time-out falls where the
        // next one would have fallen.
        void armForRestOfPeriod()
        {
            // At least 1, so a tick length of zero cannot wipe out the period.
            const std::uint32_t tick = std::max<std::uint32_t>(OXF::getTickMs(), 1);
            // Widened to 64 bits before the multiplication so that long periods do not overflow.
            const std::uint64_t length = std::uint64_t{OMMillisToTicks(period(), tick)} * tick;
            const std::uint64_t now = OMClock::nowMillis();
            // A clock that reads earlier than the entry counts as no time elapsed, which avoids a
            // huge unsigned difference.
            const std::uint64_t elapsed = now >= m_periodStartMs ? now - m_periodStartMs : 0;
            // With a length of 200 ms and 450 ms elapsed, 450 % 200 = 50, so 150 ms remain and the
            // time-out falls at 600 ms. At exactly 400 ms the remainder is 0 and a full 200 ms is
            // armed.
            m_timeout = scheduleTimeout(static_cast<std::uint32_t>(length - elapsed % length));
        }

        CMachine& m_machine;
        bool m_enabled;
        OMTimeoutHandle m_timeout{};
        std::uint64_t m_periodStartMs{0};
    };

    class CSnapshotEnabled : public CNotifying {
    public:
        CSnapshotEnabled(CSwcMsgBusClient& owner, OMState& parent, CMachine& machine)
            : CNotifying(owner, parent, "SnapshotEnabled", machine, true)
        {
        }
    };

    class CSnapshotDisabled : public CNotifying {
    public:
        CSnapshotDisabled(CSwcMsgBusClient& owner, OMState& parent, CMachine& machine)
            : CNotifying(owner, parent, "SnapshotDisabled", machine, false)
        {
        }
    };

public:
    // Public because the client builds the trigger with it, while the states compare against it.
    static constexpr OMEventId kForceNotificationId = OMFirstTriggeredOperationId;

private:
    // Must be declared before the two sub-states: members are built in this order, and both take
    // it as their parent.
    CListening m_listening;
    CSnapshotEnabled m_enabled;
    CSnapshotDisabled m_disabled;
};

CSwcMsgBusClient::CSwcMsgBusClient(ISewingController* controller, OMThread* thread)
    : m_controller(controller), m_thread(thread), m_machine(std::make_unique<CMachine>(*this, thread))
{
}

CSwcMsgBusClient::~CSwcMsgBusClient()
{
    // The owner is expected to call disconnect before destruction; the destructor reports a missed
    // call but does not disconnect by itself.
    if (m_connected) {
        ::assertionFailed(kCSwcMsgBusClientSource, 65);
    }
    // Stops the machine's dispatch before the client it calls goes.
    m_machine.reset();
}

OMReactive& CSwcMsgBusClient::getMachine()
{
    return *m_machine;
}

bool CSwcMsgBusClient::startBehavior()
{
    // Set before the machine starts, so that its first time-outs are not discarded.
    m_notificationEnabled = true;
    if (m_controller != nullptr) {
        m_controller->restartParameterPublishing();
    }
    return m_machine->startBehavior();
}

// Replaces all three partners at once, including the controller given at construction. The
// snapshot's pacing reads the controller at each use, so the new one counts from the next call on.
void CSwcMsgBusClient::setRelations(CSwcOperations* operations, CStitchManager* stitchManager,
                                    ISewingController* controller)
{
    m_operations = operations;
    m_stitchManager = stitchManager;
    m_controller = controller;
}

// Stops the controller's parameter publishing together with the snapshot refresh. The machine
// itself goes on running; a time-out that falls meanwhile is dropped.
void CSwcMsgBusClient::disableNotification()
{
    m_notificationEnabled = false;
    if (m_controller != nullptr) {
        m_controller->stopParameterPublishing();
    }
}

// Sets the flag and restarts publishing but sends the machine no event, so it does not re-arm a
// state whose time-out was dropped.
void CSwcMsgBusClient::enableNotification()
{
    m_notificationEnabled = true;
    if (m_controller != nullptr) {
        m_controller->restartParameterPublishing();
    }
}

bool CSwcMsgBusClient::forceNotification()
{
    if (!m_notificationEnabled) {
        return false;
    }
    // Taken as a trigger and not queued, so the event can live on the stack and the result is
    // known on return.
    OMEvent trigger(CMachine::kForceNotificationId);
    return m_machine->takeTrigger(trigger);
}

// Ignores its argument and drops the result, so the caller cannot tell whether notification was
// off.
void CSwcMsgBusClient::forceNotification(std::int32_t /*value*/)
{
    forceNotification();
}

// Stores the two periods in milliseconds and the hot flag, then turns on parameter observation. It
// does not touch the machine: a time-out already armed keeps its old length.
void CSwcMsgBusClient::connect(std::uint16_t timeOutEnabled, std::uint16_t timeOutDisabled, bool hotNotification)
{
    m_timeOutSnapShotEnabled = timeOutEnabled;
    m_timeOutSnapShotDisabled = timeOutDisabled;
    m_hotSnapShotNotification = hotNotification;
    if (m_operations != nullptr) {
        m_operations->enableParameterObservation(true);
    }
    m_connected = true;
}

// Undoes the observation and the connected mark, while the periods and the hot flag stay as they
// were.
void CSwcMsgBusClient::disconnect()
{
    if (m_operations != nullptr) {
        m_operations->enableParameterObservation(false);
    }
    m_connected = false;
}

bool CSwcMsgBusClient::isConnected()
{
    return m_connected;
}

// Sent regardless of the settings; the state decides whether a hot refresh is wanted.
void CSwcMsgBusClient::enterAbsoluteCoordsActive()
{
    genEvent<evSwcEnterAbsoluteCoordsActive>(*m_machine, kCSwcMsgBusClientSource, 569);
}

void CSwcMsgBusClient::requestMaxDifferenceCoordsRecalculation(std::int32_t flags)
{
    // Requests made before the machine gets to the event are merged: flags 1 and 4 are passed on
    // together as 5. The low eight bits are kept, so a flag of 256 adds nothing.
    m_maxDifferenceCoordsFlags =
        static_cast<std::uint8_t>(m_maxDifferenceCoordsFlags | static_cast<std::uint8_t>(flags));
    genOnePending<evSwcReCalculateMaxDifferenceCoords>(*m_machine, kCSwcMsgBusClientSource, 578);
}

void CSwcMsgBusClient::stitchSnapshotPending()
{
    // One notice per send at most: the snapshot tells only when work begins.
    // A machine that is ending takes no event and has nothing left to pace.
    static_cast<void>(m_machine->gen(new evSwcStitchSnapshotPending()));
}

void CSwcMsgBusClient::disableSnapshot()
{
    genEvent<evSWCDisableSnapshot>(*m_machine, kCSwcMsgBusClientSource, 143);
}

void CSwcMsgBusClient::enableSnapshot()
{
    genEvent<evSWCEnableSnapshot>(*m_machine, kCSwcMsgBusClientSource, 149);
}

// Actions of the states

void CSwcMsgBusClient::notify(bool refreshSnapshot)
{
    // Changed parameters are published by the controller's own queue; the
    // client publishes none of its own.
    if (refreshSnapshot && m_controller != nullptr) {
        // Reached from the period, from a forced notification or from the hot notification, and in
        // each case after the notification flag was tested.
        m_controller->updateStitchSnapshot(-1, 1.0);
    }
}

bool CSwcMsgBusClient::hasSnapshotWork()
{
    CSwcStitchSnapShot* snapshot = m_controller == nullptr ? nullptr : m_controller->getSwcStitchSnapShot();
    // Without a snapshot to ask, the answer is yes, which keeps the enabled state on its regular
    // period instead of letting it sleep with nothing to wake it.
    return snapshot == nullptr || snapshot->hasWork();
}

// Answers no without a controller but yes without a configuration, since then no blocking rule is
// set.
bool CSwcMsgBusClient::isHotSnapShotAllowed()
{
    if (m_controller == nullptr) {
        return false;
    }
    const CSwcConfiguration* configuration = m_controller->getConfiguration();
    if (configuration == nullptr) {
        return true;
    }
    // Each rule enabled in the configuration can turn the answer to false, and no later rule turns
    // it back. A controller state whose rule is off does not matter.
    bool allowed = true;
    if (configuration->getHotSnapShotNotificationBlockedInCombinationMode()) {
        allowed = allowed && !m_controller->isCombinationMode();
    }
    if (configuration->getHotSnapShotNotificationBlockedDuringNeedleBarClutchInvolved()) {
        allowed = allowed && !m_controller->isCombinationTransformed();
    }
    if (configuration->getHotSnapShotNotificationBlockedDuringTaperingActive()) {
        allowed = allowed && !m_controller->isTaperingActive();
    }
    if (configuration->getHotSnapShotNotificationBlockedDuringLmsActive()) {
        allowed = allowed && !m_controller->isLmsActive();
    }
    return allowed;
}

void CSwcMsgBusClient::recalculateMaxDifferenceCoords()
{
    if (m_controller != nullptr) {
        m_controller->notifyMaxDifferenceCoords(m_maxDifferenceCoordsFlags);
    }
    // Cleared after the hand-over so that the next request starts from an empty set. Without a
    // controller the collected flags are dropped too.
    m_maxDifferenceCoordsFlags = 0;
}

// Message handlers

bool CSwcMsgBusClient::isRunning(const char* request)
{
    // A missing controller counts as not running.
    if (m_controller == nullptr || !m_controller->isMachineRunning()) {
        return false;
    }
    // Callers that want a silent test pass null; a name makes the refusal visible in the trace.
    if (request != nullptr) {
        warnRefused(request);
    }
    return true;
}

void CSwcMsgBusClient::invalidateSnapshot()
{
    if (m_controller != nullptr) {
        // Does nothing when there is no controller or no snapshot, so handlers can call it without
        // a test.
        if (CSwcStitchSnapShot* snapshot = m_controller->getSwcStitchSnapShot()) {
            snapshot->invalidateSnapShot();
        }
    }
}

void CSwcMsgBusClient::onMsgSWCLoadNewCombination(const SWCI::CMsgSWCLoadNewCombination& message)
{
    TCSI::CTraceScope scope(TCSI::Channel::SWC_Time, TCSI::kInfo, TCSI::kDefault, "onMsgSWCLoadNewCombination()");
    if (isRunning("LoadNewCombination")) {
        return;
    }
    SDDI::CDeviceCatalogReaderRef reader = message.getReader();
    if (reader.isNull()) {
        ::assertionFailed(kCSwcMsgBusClientSource, 331);
        return;
    }
    // Off before loading, so that no snapshot or parameter is published from a half-loaded
    // combination.
    disableNotification();
    // A missing stitch manager is treated as a failed load.
    const bool loaded = m_stitchManager != nullptr && m_stitchManager->loadNewCombination(*reader);
    // Gives up this handler's hold on the reader as soon as reading is over, before notification
    // comes back on.
    reader.reset();
    if (loaded) {
        // The old snapshot describes the previous combination, so it is invalidated before
        // notification can use it again.
        invalidateSnapshot();
        m_controller->setNewCombinationLoaded(true);
        enableNotification();
        m_controller->enableStart();
        return;
    }
    // A failed load leaves the start as it was but notification on: the
    // controller would otherwise publish no parameter any more.
    enableNotification();
}

// Holds back the start and notification for the length of the insertion. Both come back whether or
// not it worked; the new-combination mark is set on success alone.
void CSwcMsgBusClient::onMsgSewLoadAndInsertCombination(const SWCI::CMsgSWCLoadAndInsertCombination& message)
{
    TCSI::CTraceScope scope(TCSI::Channel::SWC_Time, TCSI::kInfo, TCSI::kDefault,
                            "SWC::CSwcMsgBusClient::onMsgSewLoadAndInsertCombination()");
    if (isRunning("LoadAndInsertCombination")) {
        return;
    }
    SDDI::CDeviceCatalogReaderRef reader = message.getReader();
    if (reader.isNull()) {
        ::assertionFailed(kCSwcMsgBusClientSource, 266);
        return;
    }
    // Comes after the running and reader tests, so their early returns cannot leave the start
    // disabled.
    m_controller->disableStart();
    disableNotification();
    const bool inserted = m_stitchManager != nullptr &&
                          m_stitchManager->loadAndInsertPattern(*reader, message.getPosition(), m_controller);
    reader.reset();
    if (inserted) {
        m_controller->setNewCombinationLoaded(true);
    }
    enableNotification();
    m_controller->enableStart();
}

// Follows the same sequence as the insertion, with the pattern at the message's position being
// replaced.
void CSwcMsgBusClient::onMsgSewLoadCombinationAndReplacePattern(
    const SWCI::CMsgSWCLoadCombinationAndReplacePattern& message)
{
    TCSI::CTraceScope scope(TCSI::Channel::SWC_Time, TCSI::kInfo, TCSI::kDefault,
                            "SWC::CSwcMsgBusClient::onMsgSewLoadCombinationAndReplacePattern()");
    if (isRunning("LoadAndReplacePattern")) {
        return;
    }
    SDDI::CDeviceCatalogReaderRef reader = message.getReader();
    if (reader.isNull()) {
        ::assertionFailed(kCSwcMsgBusClientSource, 301);
        return;
    }
    m_controller->disableStart();
    disableNotification();
    const bool replaced = m_stitchManager != nullptr && m_stitchManager->loadCombinationAndReplacePattern(
                                                            *reader, message.getPosition(), m_controller);
    reader.reset();
    if (replaced) {
        m_controller->setNewCombinationLoaded(true);
    }
    enableNotification();
    m_controller->enableStart();
}

// Needs no reader, as nothing is loaded; the position in the message is enough. Otherwise it keeps
// the same order of holding back and releasing as the loading handlers.
void CSwcMsgBusClient::onMsgSewRemovePatternFromCombination(const SWCI::CMsgSWCRemovePatternFromCombination& message)
{
    TCSI::CTraceScope scope(TCSI::Channel::SWC_Time, TCSI::kInfo, TCSI::kDefault,
                            "SWC::CSwcMsgBusClient::onMsgSewRemovePatternFromCombination()");
    if (isRunning("RemovePatternFromCombination")) {
        return;
    }
    m_controller->disableStart();
    disableNotification();
    if (m_stitchManager != nullptr &&
        m_stitchManager->removePatternFromCombination(message.getPosition(), m_controller)) {
        m_controller->setNewCombinationLoaded(true);
    }
    enableNotification();
    m_controller->enableStart();
}

// Notification stays on, since saving does not go through the steps that change the combination.
// There is no running test here; the start is held back until the writer is released.
void CSwcMsgBusClient::onMsgSWCSaveCombination(const SWCI::CMsgSWCSaveCombination& message)
{
    SDDI::CDeviceCatalogWriterRef writer = message.getWriter();
    if (writer.isNull()) {
        ::assertionFailed(kCSwcMsgBusClientSource, 451);
        return;
    }
    m_controller->disableStart();
    if (m_stitchManager != nullptr) {
        m_stitchManager->saveCombination(*writer);
    }
    // Released before the start is enabled again, so this handler no longer holds the writer when
    // sewing can begin.
    writer.reset();
    m_controller->enableStart();
}

void CSwcMsgBusClient::onMsgSWCRewindToStart(const SWCI::CMsgSWCRewindToStart& /*message*/)
{
    if (m_stitchManager != nullptr) {
        m_stitchManager->rewindToStart();
    }
}

// Brackets the save with the start lock, as saving a combination does.
void CSwcMsgBusClient::onMsgSWCSaveStitchSettings(const SWCI::CMsgSWCSaveStitchSettings& /*message*/)
{
    m_controller->disableStart();
    if (m_stitchManager != nullptr) {
        m_stitchManager->saveStitchSettings();
    }
    m_controller->enableStart();
}

void CSwcMsgBusClient::onMsgSWCResetStitchSettings(const SWCI::CMsgSWCResetStitchSettings& message)
{
    // Null is passed, so a reset during running is dropped without a warning.
    if (isRunning(nullptr)) {
        return;
    }
    // -1 means that there is nothing to restore. The mode is read before the reset, because
    // afterwards the earlier value might be gone.
    std::int32_t restoredMode = -1;
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    // The mode is carried over just for patterns with counters; for others the reset value stands.
    if (processor != nullptr && CSWCHelper::patternHasCounters()) {
        const PARI::CParameterRef mode = processor->getControlLinkParameter(Param::SEW_LENGTH_CONTROL_MODE, -1, -1, -1);
        // Three things can be missing in turn: the parameter, its value object and the content of
        // that value. Each is tested before the next is used.
        if (!mode.isNull() && mode->getValue() != nullptr && !mode->getValue()->isNull()) {
            restoredMode = mode->getValue()->getLong();
        }
    }
    if (m_stitchManager != nullptr) {
        // Level 1 includes level 2: it resets 1 first and then 2. A level other than these two
        // resets nothing, but the steps below still run.
        if (message.getLevel() == 1) {
            m_stitchManager->resetStitchSettings(1, message.getArgument());
            m_stitchManager->resetStitchSettings(2, message.getArgument());
        } else if (message.getLevel() == 2) {
            m_stitchManager->resetStitchSettings(2, message.getArgument());
        }
    }
    // Mode 0 is a valid mode and is restored too; only the -1 from above is left out.
    if (restoredMode >= 0 && m_operations != nullptr) {
        m_operations->restoreLengthControlMode(restoredMode);
    }
    // Done after the reset and the restored mode, so that the stitch is updated from the final
    // settings.
    m_controller->updateCurrentStitch(-1, false);
    invalidateSnapshot();
}

void CSwcMsgBusClient::onMsgPARResetParameterToFactory(const PARI::CMsgPARResetParameterToFactory& message)
{
    // True when the callbacks were not registered on entry, meaning that this call has to register
    // them for the reset and remove them afterwards.
    const bool registered = !m_controller->areCallbacksRegistered();
    if (registered) {
        m_controller->registerCallbacks();
    }
    if (USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor()) {
        // Runs while the callbacks are in place and is limited to the application scope named in
        // the message.
        processor->resetToFactory(message.getAppScope());
    }
    m_controller->updateCurrentStitch(-1, false);
    invalidateSnapshot();
    // Undoes just this call's own registration; callbacks that were there before stay registered.
    if (registered) {
        m_controller->unregisterCallbacks();
    }
}

}  // namespace SWC
