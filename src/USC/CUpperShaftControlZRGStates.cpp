/*
 * Runs the regulator's sewing, the kickback and the fading as one hierarchical state machine whose
 * states share a single class and differ by m_id. The controller's triggers arrive in handle(),
 * which sends them to one helper per activity; transitions then bring exit() and enter(), where
 * the controller is told to show LEDs, check conditions, run scripts or move. What a sub-state
 * declines is left to the state around it, so inner answers go before outer ones. kStop is the
 * resting place between the three activities.
 */
#include "USC/CUpperShaftControlZRGStates.h"

#include "USC/CCheckKickbackPosition.h"
#include "USC/CUpperShaftControlZRG.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstddef>
#include <iterator>

namespace USC {

// The table follows EZRGEventId entry by entry, so a new event needs its name at the same place:
// toZRGStopId is the first id plus 13 and gives "toStop". An id below the first wraps to a huge
// index and gets the class name.
const char* CZRGEvent::getClassName() const
{
    static constexpr const char* kNames[] = {"toASLStop",          "toConditionsFailed",
                                             "toConditionsOk",     "toKickBackNeedleDown",
                                             "toKickBackNeedleUp", "toMSSAbort",
                                             "toMSSKickback",      "toMSSKickbackEnd",
                                             "toMSSStart",         "toMSSStop",
                                             "toScriptFailed",     "toScriptOk",
                                             "toStartFading",      "toStop",
                                             "toUMSResultStop"};
    const auto index = static_cast<std::size_t>(getId() - OMFirstTriggeredOperationId);
    return index < std::size(kNames) ? kNames[index] : "CZRGEvent";
}

CZRGState::CZRGState(CUpperShaftControlZRG& owner, OMState& parent, const char* name, EId id, OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

// Called while a composite state is being entered, so each entry picks anew. A state waiting for a
// script result would wait in vain if no script had started, hence the direct way to the check.
void CZRGState::chooseDefault(bool started, EId script, EId check)
{
    setDefault(m_owner.stateOf(started ? script : check));
}

void CZRGState::enter()
{
    switch (m_id) {
    case kInit:
        // The machine's first step: the sensor learns that the control is there.
        m_owner.reportActivation();
        break;
    case kActive:
        m_owner.answerStop();
        break;
    case kStop:
        m_owner.showReadyLeds();
        break;
    case kMoving:
        m_owner.showNoLeds();
        break;
    case kWaitCondition:
        chooseDefault(m_owner.runStartScript(), kRunScript, kCheckStartConditions);
        break;
    case kFadingWaitCondition:
        chooseDefault(m_owner.runStartScript(), kFadingRunScript, kFadingCheckStartConditions);
        break;
    case kCheckStartConditions:
    case kFadingCheckStartConditions:
        m_owner.checkStartConditions();
        break;
    case kKickback:
    case kFading:
        m_owner.showStartRefusedLeds();
        break;
    case kWaitPos:
        m_owner.getKickbackPositionCheck()->start(m_owner);
        break;
    case kKbCondition:
        chooseDefault(m_owner.runKickbackScript(), kKbConditionRunScript, kCheckCondition);
        break;
    case kCheckCondition:
        m_owner.sendMsgCCVCheckConditionSet(m_owner.getKickbackCondition(), false);
        break;
    // The move's own stop result may still arrive within these 500 ms; kKickback then ends the
    // activity and exit() cancels the timer.
    case kWaitEnd:
        m_timeout = scheduleTimeout(kWaitMs);
        break;
    // The run conditions are asserted before the shaft is moved, since a failed one must be able
    // to send kFadingRun on to kFadingPos.
    case kFadingRun:
        m_owner.checkAndAssertRunConditions();
        m_owner.moveAtFadingSpeed("", 1);
        break;
    case kFadingPos:
        m_owner.moveAtFadingSpeed(CUpperShaftControl::kNeedleStopTop, 0);
        break;
    default:
        break;
    }
}

void CZRGState::exit()
{
    switch (m_id) {
    case kActive:
        m_owner.showStartRefusedLeds();
        break;
    // Placed on the outer state, so the condition is dropped however the kickback ends: move
    // result, failed condition or time-out.
    case kKickback:
        m_owner.sendMsgCCVIgnoreConditionSet(m_owner.getKickbackCondition());
        break;
    case kWaitPos:
        m_owner.getKickbackPositionCheck()->stopChecking();
        break;
    case kWaitEnd:
        cancelTimeout(m_timeout);
        break;
    case kFadingPos:
        m_owner.ignoreRunConditions();
        break;
    default:
        break;
    }
}

bool CZRGState::handle(const OMEvent& event)
{
    // The fired handle is forgotten before the transition, because exit() of kWaitEnd cancels
    // whatever m_timeout still holds.
    if (m_id == kWaitEnd && isTimeout(event, m_timeout)) {
        m_timeout = OMNoTimeout;
        return transitionTo(m_owner.stateOf(kStop), [this] {
            m_owner.answerStop();
            m_owner.showReadyLeds();
        });
    }
    const OMEventId id = event.getId();
    bool consumed = false;
    switch (m_id) {
    case kInit:
        if (id == toZRGMSSStopId) {
            consumed = transitionTo(m_owner.stateOf(kActive));
        } else if (id == toZRGMSSAbortId) {
            // After an abort no branch in this class leads out of kMSSFailed, so later start
            // requests find no answer here.
            consumed = transitionTo(m_owner.stateOf(kMSSFailed), [] {
                TCSI::trace(TCSI::Channel::USC, TCSI::kWarning, TCSI::kDefault, "could not start MSS");
            });
        }
        break;
    case kStop:
        if (id == toZRGMSSStartId) {
            consumed = transitionTo(m_owner.stateOf(kMoving), [this] { m_owner.answerStartFC(); });
        } else if (id == toZRGStartFadingId) {
            consumed = transitionTo(m_owner.stateOf(kFading), [this] { m_owner.ignoreRunConditions(); });
        } else if (id == toZRGMSSKickbackId) {
            consumed = transitionTo(m_owner.stateOf(kKickback));
        }
        break;
    case kMoving:
    case kWaitCondition:
    case kRunScript:
    case kSpeed:
    case kPosMSS:
        consumed = handleMoving(id);
        break;
    case kKickback:
    case kWaitPos:
    case kKbConditionRunScript:
    case kKbCondition:
    case kRunKickback:
        consumed = handleKickback(id);
        break;
    case kFading:
    case kFadingWaitCondition:
    case kFadingRunScript:
    case kFadingRun:
        consumed = handleFading(id);
        break;
    default:
        break;
    }
    return consumed || OMState::handle(event);
}

// A start goes through kWaitCondition to kSpeed, then to kPosSWC or kPosMSS by what ended the run,
// and back to kStop on toZRGASLStopId. False means the event was not used, and handle() passes it
// on.
bool CZRGState::handleMoving(OMEventId id)
{
    switch (m_id) {
    case kMoving:
        // Serves the sub-states too: in kPosSWC or kPosMSS a failed condition or toZRGASLStopId
        // ends the run.
        if (id == toZRGConditionsFailedId || id == toZRGASLStopId) {
            return transitionTo(m_owner.stateOf(kStop), [this] {
                m_owner.answerStop();
                m_owner.ignoreRunConditions();
            });
        }
        return false;
    case kWaitCondition:
        // The regulator has no start command yet, and the run conditions are not asserted until
        // the step to kSpeed, so answering is enough.
        if (id == toZRGMSSStopId || id == toZRGStopId) {
            return transitionTo(m_owner.stateOf(kStop), [this] { m_owner.answerStop(); });
        }
        if (id == toZRGConditionsOkId) {
            return transitionTo(m_owner.stateOf(kSpeed), [this] {
                m_owner.checkAndAssertRunConditions();
                m_owner.sendSewStart();
            });
        }
        return false;
    case kRunScript:
        // A failed script counts like a finished one here; the condition check that follows
        // decides about the start.
        return (id == toZRGScriptOkId || id == toZRGScriptFailedId) &&
               transitionTo(m_owner.stateOf(kCheckStartConditions));
    case kSpeed:
        if (id == toZRGConditionsFailedId) {
            return transitionTo(m_owner.stateOf(kPosSWC),
                                [this] { m_owner.sendSew(CUpperShaftControlZRG::kSewStopAfterFailedCondition); });
        }
        // The stop is answered at once and kPosMSS stays open for a new start during positioning,
        // which kPosSWC does not.
        if (id == toZRGMSSStopId) {
            return transitionTo(m_owner.stateOf(kPosMSS), [this] {
                m_owner.sendSew(CUpperShaftControlZRG::kSewStop);
                m_owner.answerStop();
            });
        }
        return id == toZRGStopId &&
               transitionTo(m_owner.stateOf(kPosSWC), [this] { m_owner.sendSew(CUpperShaftControlZRG::kSewStop); });
    case kPosMSS:
        return id == toZRGMSSStartId && transitionTo(m_owner.stateOf(kSpeed), [this] {
                   m_owner.answerStartFC();
                   m_owner.sendSewStart();
               });
    default:
        return false;
    }
}

bool CZRGState::handleKickback(OMEventId id)
{
    switch (m_id) {
    case kKickback:
        return (id == toZRGConditionsFailedId || id == toZRGUMSResultStopId) &&
               transitionTo(m_owner.stateOf(kStop), [this] { m_owner.answerStop(); });
    case kWaitPos:
        // With the needle up the move begins at once; with the needle down the script and the
        // kickback condition come first.
        if (id == toZRGKickBackNeedleUpId) {
            return transitionTo(m_owner.stateOf(kRunKickback), [this] { m_owner.moveForKickback(); });
        }
        return id == toZRGKickBackNeedleDownId && transitionTo(m_owner.stateOf(kKbCondition));
    case kKbConditionRunScript:
        return (id == toZRGScriptOkId || id == toZRGScriptFailedId) && transitionTo(m_owner.stateOf(kCheckCondition));
    case kKbCondition:
        return id == toZRGConditionsOkId && transitionTo(m_owner.stateOf(kRunKickback), [this] {
                   m_owner.checkAndAssertKickbackConditions();
                   m_owner.moveForKickback();
               });
    case kRunKickback:
        return id == toZRGMSSKickbackEndId && transitionTo(m_owner.stateOf(kWaitEnd));
    default:
        return false;
    }
}

bool CZRGState::handleFading(OMEventId id)
{
    switch (m_id) {
    case kFading:
        // In kFadingWaitCondition or kFadingPos these events end the fading. kFadingRun takes a
        // stop or a failed condition itself and positions first, so a second one is needed to cut
        // the positioning short.
        if (id == toZRGConditionsFailedId) {
            return transitionTo(m_owner.stateOf(kStop));
        }
        return (id == toZRGStopId || id == toZRGUMSResultStopId) &&
               transitionTo(m_owner.stateOf(kStop), [this] { m_owner.answerStop(); });
    case kFadingWaitCondition:
        return id == toZRGConditionsOkId && transitionTo(m_owner.stateOf(kFadingRun));
    case kFadingRunScript:
        return (id == toZRGScriptOkId || id == toZRGScriptFailedId) &&
               transitionTo(m_owner.stateOf(kFadingCheckStartConditions));
    case kFadingRun:
        return (id == toZRGConditionsFailedId || id == toZRGStopId) && transitionTo(m_owner.stateOf(kFadingPos));
    default:
        return false;
    }
}

}  // namespace USC
