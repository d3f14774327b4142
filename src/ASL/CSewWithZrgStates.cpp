/*
 * Holds the entry actions and event handlers of the sewing run's states; most of the work they
 * trigger is done by methods of the owner, CSewWithZrg. A run goes from zrgSewingIdle through
 * optional start stitches into zrgSewing, where it changes between sewingActive and sewingPassive
 * as the fabric moves or rests. A stop leads through stopping into zrgStoppingSewing, which sews
 * securing stitches, positions the needle, waits for the stop command and reports the end. A
 * handler returning false leaves the event to the enclosing state, so groups such as zrgSewing
 * treat what their sub-states leave open.
 */
#include "ASL/CSewWithZrgStates.h"

#include "ASL/ASLEvents.h"
#include "ASL/CGetSensorData.h"
#include "ASL/CSewWithZrg.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ASL {

namespace {

void infoSewWithZrgStates(const char* text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

// The outcome a foot command's ending stands for (0 for other events).
std::uint8_t outcomeOf(OMEventId id)
{
    switch (id) {
    case ASLI::evASLCommandDoneId:
        return 1;
    case ASLI::evASLCommandFailedId:
        return 2;
    case ASLI::evASLCommandTimeoutId:
        return 3;
    default:
        return 0;
    }
}

}  // namespace

// Keeps the pointer and not a copy, so the text must live as long as the state; null makes the
// entry silent.
CSewWithZrg_plain::CSewWithZrg_plain(OMState& parent, const char* name, const char* line, OMStateKind kind)
    : OMState(parent, name, kind), m_line(line)
{
}

void CSewWithZrg_plain::enter()
{
    if (m_line != nullptr) {
        infoSewWithZrgStates(m_line);
    }
}

CSewWithZrg_working::CSewWithZrg_working(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "working", OMStateKind::Or)
{
}

bool CSewWithZrg_working::handle(const OMEvent& event)
{
    // Handled at this outer level so that the request works from whichever sub-state the run is
    // in.
    if (event.getId() == ASLI::evASLDoPrepareTerminateId) {
        return transitionTo(m_owner.m_terminationPrepared);
    }
    return false;
}

CSewWithZrg_zrgSewingIdle::CSewWithZrg_zrgSewingIdle(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "zrgSewingIdle")
{
}

void CSewWithZrg_zrgSewingIdle::enter()
{
    infoSewWithZrgStates("sewingStartStitch: zrgSewingIdle");
}

bool CSewWithZrg_zrgSewingIdle::handle(const OMEvent& event)
{
    if (event.getId() != ASLI::evASLDoStartId) {
        return false;
    }
    // The first stitch is sent without asking the counter, so shot mode sews one stitch even with
    // a count of 0. With 4 requested the count drops to 3 here, and
    // checkRemainingSecuringStitches() sends the other three. The test above 0 keeps the unsigned
    // counter from wrapping.
    if (m_owner.m_shotModeEnabled) {
        return transitionTo(m_owner.m_sewingStartStitches, [this] {
            m_owner.sendSingleStitch();
            if (m_owner.m_remainingSecuringStitches > 0) {
                --m_owner.m_remainingSecuringStitches;
            }
        });
    }
    return transitionTo(m_owner.m_startStitchDone, [this] { m_owner.sendEndlessRun(); });
}

CSewWithZrg_sewingStartStitches::CSewWithZrg_sewingStartStitches(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "sewingStartStitches")
{
}

void CSewWithZrg_sewingStartStitches::enter()
{
    infoSewWithZrgStates("sewingStartStitch: sewingStartStitches");
}

bool CSewWithZrg_sewingStartStitches::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // No measurement runs yet, so there is nothing to stop and the run is reported at once.
    case ASLI::evASLMainDriveBlockedId:
        return transitionTo(m_owner.m_zrgSewingIdle, [this] { m_owner.reportSewingDone(); });
    case ASLI::evASLOnRunToPositionDoneId:
        // A false guard has sent and counted the next stitch already.
        if (m_owner.checkRemainingSecuringStitches()) {
            return transitionTo(m_owner.m_startStitchesDone, [this] { m_owner.resetSecuringStitches(); });
        }
        return false;
    case ASLI::evASLStopSewingId:
        return transitionTo(m_owner.m_sewingStartStitchStopping, [this] { m_owner.positionNeedle(); });
    default:
        return false;
    }
}

CSewWithZrg_sewingStartStitch_stopping::CSewWithZrg_sewingStartStitch_stopping(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "sewingStartStitch_stopping")
{
}

void CSewWithZrg_sewingStartStitch_stopping::enter()
{
    infoSewWithZrgStates("sewingStartStitch: stopping");
    // Two moves are commanded on the way into this state. The result of the latest one is what
    // counts, so a single arrival ends the run.
    m_owner.sendBigWindow();
}

bool CSewWithZrg_sewingStartStitch_stopping::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLMainDriveBlockedId:
        return transitionTo(m_owner.m_zrgSewingIdle, [this] { m_owner.reportSewingDone(); });
    case ASLI::evASLOnRunToPositionDoneId:
        return transitionTo(m_owner.m_zrgSewingIdle, [this] { m_owner.reportSewingEnd(); });
    default:
        return false;
    }
}

CSewWithZrg_zrgSewing::CSewWithZrg_zrgSewing(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "zrgSewing", OMStateKind::Or)
{
}

void CSewWithZrg_zrgSewing::enter()
{
    infoSewWithZrgStates("zrgSewing");
    // Requested in the entry of the enclosing state, so it happens once per run and not again when
    // the sub-states change.
    m_owner.requestStartMeasurement();
}

bool CSewWithZrg_zrgSewing::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Reached when starting or reading fails. The stopping sub-state keeps these two events for
    // itself, because there they tell how the stop command ended.
    case ASLI::evASLCommandFailedId:
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_zrgSewingCancelled);
    default:
        return false;
    }
}

CSewWithZrg_startingMeasurement::CSewWithZrg_startingMeasurement(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "startingMeasurement")
{
}

void CSewWithZrg_startingMeasurement::enter()
{
    infoSewWithZrgStates("startingMeasurement");
}

bool CSewWithZrg_startingMeasurement::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLMainDriveBlockedId:
        // StartMeasurement may already run: the foot would stream on after the run.
        return transitionTo(m_owner.m_startingBlocked, [this] {
            m_owner.disableRegulation();
            m_owner.stopMeasurement();
        });
    case ASLI::evASLStopSewingId:
        return transitionTo(m_owner.m_stopping, [this] {
            // A plain stop drops the securing stitches; with the count at 0 the stop phase goes
            // straight to waiting for the stop command.
            m_owner.m_remainingSecuringStitches = 0;
            m_owner.positionNeedle();
        });
    case ASLI::evASLCommandDoneId:
        return transitionTo(m_owner.m_sewingActive, [this] {
            m_owner.enableRegulation();
            m_owner.requestSensorData();
        });
    default:
        return false;
    }
}

CSewWithZrg_sewingActive::CSewWithZrg_sewingActive(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "sewingActive")
{
}

void CSewWithZrg_sewingActive::enter()
{
    infoSewWithZrgStates("sewingActive");
}

bool CSewWithZrg_sewingActive::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Both answers to a read ask for the next one; without that the chain of reads would break off
    // here.
    case ASLI::evASLFabricNotMovedId:
        return transitionTo(m_owner.m_sewingPassive, [this] { m_owner.requestSensorData(); });
    case ASLI::evASLMainDriveBlockedId:
        return transitionTo(m_owner.m_activeBlocked, [this] {
            m_owner.disableRegulation();
            m_owner.stopMeasurement();
        });
    case ASLI::evASLStopSewingId:
        return transitionTo(m_owner.m_stopping, [this] {
            m_owner.m_remainingSecuringStitches = 0;
            m_owner.positionNeedle();
        });
    case ASLI::evASLCommandDoneId:
        m_owner.requestSensorData();
        return true;
    // Unlike a stop request this leaves the count alone, so that the stop phase sews the stitches.
    case ASLI::evASLSetSecuringStitchesId:
        return transitionTo(m_owner.m_stopping, [this] { m_owner.positionNeedle(); });
    default:
        return false;
    }
}

CSewWithZrg_sewingPassive::CSewWithZrg_sewingPassive(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "sewingPassive")
{
}

void CSewWithZrg_sewingPassive::enter()
{
    infoSewWithZrgStates("sewingPassive");
    m_owner.startSwitchOffTimer();
}

void CSewWithZrg_sewingPassive::exit()
{
    // Runs on whichever way the state is left, so the periodic timer does not go on into sewing or
    // stopping.
    m_owner.stopTimer();
}

bool CSewWithZrg_sewingPassive::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLFabricNotMovedId:
        // The timer runs on.
        m_owner.requestSensorData();
        // A transition to the same state would run exit and entry again and restart the time, and
        // the switch-off would not come while such events keep arriving.
        return true;
    case ASLI::evASLMainDriveBlockedId:
        return transitionTo(m_owner.m_passiveBlocked, [this] {
            m_owner.disableRegulation();
            m_owner.stopMeasurement();
        });
    case ASLI::evASLStopSewingId:
        return transitionTo(m_owner.m_stopping, [this] {
            m_owner.m_remainingSecuringStitches = 0;
            m_owner.positionNeedle();
        });
    case ASLI::evASLTimeElapsedId:
        return transitionTo(m_owner.m_stopping, [this] {
            infoSewWithZrgStates("switchOffTime");
            if (!m_owner.m_mainDriveBlocked) {
                m_owner.sendSwitchOffStop();
            }
            // A run that ends because the fabric rested gets no securing stitches.
            m_owner.m_remainingSecuringStitches = 0;
        });
    case ASLI::evASLSetSecuringStitchesId:
        return transitionTo(m_owner.m_stopping, [this] { m_owner.positionNeedle(); });
    case ASLI::evASLCommandDoneId:
        return transitionTo(m_owner.m_sewingActive, [this] { m_owner.requestSensorData(); });
    default:
        return false;
    }
}

CSewWithZrg_stopping::CSewWithZrg_stopping(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "stopping")
{
}

void CSewWithZrg_stopping::enter()
{
    infoSewWithZrgStates("stopping");
    // Placed in the entry so that a stop request, a call for securing stitches and the switch-off
    // time share it.
    m_owner.disableRegulation();
    m_owner.stopMeasurement();
}

// Needle move and stop command run side by side and may end in either order. Arrival leaves the
// state; an ending of the command is just noted, and waitingForStopMeasurementExecution takes it
// up later.
bool CSewWithZrg_stopping::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLMainDriveBlockedId:
        return transitionTo(m_owner.m_stoppingBlocked);
    case ASLI::evASLOnRunToPositionDoneId:
        return transitionTo(m_owner.m_stoppingPositioned);
    case ASLI::evASLCommandDoneId:
    case ASLI::evASLCommandFailedId:
    case ASLI::evASLCommandTimeoutId:
        m_owner.m_outcome = outcomeOf(event.getId());
        return true;
    default:
        return false;
    }
}

CSewWithZrg_zrgStoppingSewing::CSewWithZrg_zrgStoppingSewing(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "zrgStoppingSewing", OMStateKind::Or)
{
}

// Choosing has an effect: with stitches left and the drive free, the first one is already
// commanded when sewingSecuringStitches is entered.
void CSewWithZrg_zrgStoppingSewing::enter()
{
    // The framework enters the default sub-state after this entry.
    setDefault(m_owner.chooseStoppingStart());
}

bool CSewWithZrg_zrgStoppingSewing::handle(const OMEvent& event)
{
    // Stitches and needle positioning can outlast the stop command, so its ending is stored here
    // for the sub-states that do not handle it. Otherwise the event would be lost and the run
    // would go on waiting for it.
    switch (event.getId()) {
    case ASLI::evASLCommandDoneId:
    case ASLI::evASLCommandFailedId:
    case ASLI::evASLCommandTimeoutId:
        m_owner.m_outcome = outcomeOf(event.getId());
        return true;
    default:
        return false;
    }
}

CSewWithZrg_sewingSecuringStitches::CSewWithZrg_sewingSecuringStitches(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "sewingSecuringStitches")
{
}

void CSewWithZrg_sewingSecuringStitches::enter()
{
    infoSewWithZrgStates("sewingSecuringStitches");
}

bool CSewWithZrg_sewingSecuringStitches::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLMainDriveBlockedId:
        return transitionTo(m_owner.m_waitingForStopMeasurementExecution);
    case ASLI::evASLOnRunToPositionDoneId:
        // A false guard has sent and counted the next stitch already.
        if (m_owner.checkRemainingSecuringStitches()) {
            return transitionTo(m_owner.m_positioningNeedle);
        }
        return false;
    case ASLI::evASLStopSewingId:
        return transitionTo(m_owner.m_positioningNeedle);
    default:
        return false;
    }
}

CSewWithZrg_positioningNeedle::CSewWithZrg_positioningNeedle(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "positioningNeedle")
{
}

void CSewWithZrg_positioningNeedle::enter()
{
    infoSewWithZrgStates("positioningNeedle");
    m_owner.positionNeedle();
}

bool CSewWithZrg_positioningNeedle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // positionNeedle() sends nothing when the drive is already blocked; the queued blocked event
    // then leads out of the state.
    case ASLI::evASLMainDriveBlockedId:
    case ASLI::evASLOnRunToPositionDoneId:
        return transitionTo(m_owner.m_waitingForStopMeasurementExecution);
    default:
        return false;
    }
}

CSewWithZrg_waitingForStopMeasurementExecution::CSewWithZrg_waitingForStopMeasurementExecution(CSewWithZrg& owner,
                                                                                               OMState& parent)
    : CSewWithZrg_State(owner, parent, "waitingForStopMeasurementExecution")
{
}

void CSewWithZrg_waitingForStopMeasurementExecution::enter()
{
    infoSewWithZrgStates("waitingForStopMeasurementExecution");
    m_owner.resetSecuringStitches();
    // An outcome other than 0 means the stop command ended before this state was reached, so its
    // event has already been used up. The state then sends itself a stop event to go on. Example:
    // the command succeeds during stopping, m_outcome is 1, and the posted event leads to
    // disablingSecurityCircuit.
    if (m_owner.m_outcome != 0) {
        m_owner.postSelf(new evASLStopSewing());
    }
}

bool CSewWithZrg_waitingForStopMeasurementExecution::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandDoneId:
    case ASLI::evASLCommandFailedId:
    case ASLI::evASLCommandTimeoutId: {
        const std::uint8_t outcome = outcomeOf(event.getId());
        return transitionTo(m_owner.m_disablingSecurityCircuit, [this, outcome] { m_owner.m_outcome = outcome; });
    }
    // Serves the event posted on entry and a further stop request alike; m_outcome stays as it is.
    case ASLI::evASLStopSewingId:
        return transitionTo(m_owner.m_disablingSecurityCircuit);
    default:
        return false;
    }
}

CSewWithZrg_disablingSecurityCircuit::CSewWithZrg_disablingSecurityCircuit(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "disablingSecurityCircuit")
{
}

void CSewWithZrg_disablingSecurityCircuit::enter()
{
    infoSewWithZrgStates("disablingSecurityCircuit");
    // Sent even with m_mainDriveBlocked set: the result of this move, arrival or blocked, is what
    // ends the state.
    m_owner.sendBigWindow();
}

bool CSewWithZrg_disablingSecurityCircuit::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLOnRunToPositionDoneId:
    // A blocked shaft never reaches the window: the run ends all the same.
    case ASLI::evASLMainDriveBlockedId:
        return transitionTo(m_owner.m_stopped, [this] { m_owner.reportSewingEnd(); });
    default:
        return false;
    }
}

CSewWithZrg_ZRGSewingCancelled::CSewWithZrg_ZRGSewingCancelled(CSewWithZrg& owner, OMState& parent)
    : CSewWithZrg_State(owner, parent, "ZRGSewingCancelled")
{
}

void CSewWithZrg_ZRGSewingCancelled::enter()
{
    // The drive may still be turning when a foot command fails, so this move is what brings it to
    // rest.
    m_owner.positionNeedle();
    m_owner.disableRegulation();
    m_owner.stopMeasurement();
}

bool CSewWithZrg_ZRGSewingCancelled::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandDoneId:
    case ASLI::evASLCommandFailedId:
    case ASLI::evASLCommandTimeoutId:
        // The ending of the stop command is kept for the stop phase, which would otherwise wait
        // for it.
        m_owner.m_outcome = outcomeOf(event.getId());
        return true;
    case ASLI::evASLOnRunToPositionDoneId:
    // A blocked shaft never reaches the needle window: the stop phase goes on without it.
    case ASLI::evASLMainDriveBlockedId:
        return transitionTo(m_owner.m_zrgStoppingSewing);
    default:
        return false;
    }
}

}  // namespace ASL
