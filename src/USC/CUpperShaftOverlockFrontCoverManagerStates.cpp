/*
 * Drives the overlock machine while its front cover is open: a start turns the shaft once slowly,
 * or runs the air threader's pump when the threader is active. Both activities hang below
 * kFrontCoverIsOpen, which takes the closing of the cover and failed conditions for them. enter()
 * and exit() hold the pump, the timer and the condition sets, so an outer transition out of a
 * running activity also ends what it had switched on.
 */
#include "USC/CUpperShaftOverlockFrontCoverManagerStates.h"

#include "USC/CUpperShaftOverlockFrontCoverManager.h"

#include <iterator>

namespace USC {

const char* COverlockEvent::getClassName() const
{
    // Names stand in the order of the event ids, counted from toMSSAirThreaderActiveId; an id
    // outside the table gets the class name.
    static constexpr const char* kNames[] = {"toMSSAirThreaderActive", "toMSSAirThreaderInactive",
                                             "toMSSFrontCoverClosed", "toMSSFrontCoverOpened",
                                             "toUpperLooperStateChanged"};
    const auto index = static_cast<std::size_t>(getId() - toMSSAirThreaderActiveId);
    return index < std::size(kNames) ? kNames[index] : "COverlockEvent";
}

COverlockState::COverlockState(CUpperShaftOverlockFrontCoverManager& owner, OMState& parent, const char* name, EId id,
                               OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

void COverlockState::enter()
{
    switch (m_id) {
    case kFrontCoverIsOpen:
        m_owner.useConditionSets(CUpperShaftOverlockFrontCoverManager::kSlowMotionSets);
        break;
    // Stop is answered on entry, so each way back to these states reports it, self-transitions
    // included.
    case kIdle:
    case kAirThreaderIsActive:
        m_owner.answerStop();
        break;
    case kSlowSpeedIsActive:
        m_owner.turnOnceSlowly();
        break;
    case kAirThreaderIsRunning:
        m_owner.switchPumpOn();
        m_timeout = scheduleTimeout(kThreadingMs);
        break;
    }
}

void COverlockState::exit()
{
    switch (m_id) {
    case kFrontCoverIsOpen:
        m_owner.useConditionSets(CUpperShaftOverlockFrontCoverManager::kSewingSets);
        break;
    // Closing the cover or a failed condition during threading also comes through here, so the
    // timer and the pump do not outlive the state.
    case kAirThreaderIsRunning:
        cancelTimeout(m_timeout);
        m_owner.switchPumpOff();
        break;
    default:
        break;
    }
}

// Shared end for stop and time-out. Entering kAirThreaderIsActive answers Stop, and a new start
// may follow from there.
bool COverlockState::endThreading(const char* line)
{
    // The pump is off before the shaft is sent anywhere.
    m_owner.switchPumpOff();
    m_owner.moveToBigWindow();
    m_owner.runStopScript();
    m_owner.traceInfo(line);
    return transitionTo(m_owner.m_airThreaderIsActive);
}

bool COverlockState::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kFrontCoverIsOpen:
        if (id == toMSSFrontCoverClosedId) {
            return transitionTo(m_owner.getStopState());
        }
        // Unlike the closing of the cover, a failed condition also commands a move to the window
        // before going to stop.
        if (id == toConditionsFailedId) {
            m_owner.moveToBigWindow();
            m_owner.traceInfo("Transition 55 - conditions failed");
            return transitionTo(m_owner.getStopState());
        }
        break;
    case kIdle:
        if (id == toMSSStartId) {
            m_owner.answerStartFC();
            m_owner.ignoreRunConditions();
            m_owner.traceInfo("Transition 5 Start");
            return transitionTo(m_owner.m_slowSpeedIsActive);
        }
        if (id == toMSSKickbackId) {
            // Left and entered again: the kickback is answered Stop.
            return transitionTo(m_owner.m_idle);
        }
        if (id == toMSSAirThreaderActiveId) {
            return transitionTo(m_owner.m_airThreaderIsActive);
        }
        break;
    case kSlowSpeedIsActive:
        if (id == toUMSResultStopId) {
            return transitionTo(m_owner.m_idle);
        }
        // The turn is cut short here; without a stop request the move's result leads to kIdle by
        // itself.
        if (id == toMSSStopId) {
            m_owner.moveToBigWindow();
            m_owner.traceInfo("Transition 6, stop");
            return transitionTo(m_owner.m_idle);
        }
        break;
    case kAirThreaderIsActive:
        if (id == toMSSStartId) {
            m_owner.answerStartFC();
            m_owner.ignoreRunConditions();
            m_owner.traceInfo("Transition 4 Start");
            return transitionTo(m_owner.m_airThreaderIsRunning);
        }
        if (id == toMSSKickbackId) {
            return transitionTo(m_owner.m_airThreaderIsActive);
        }
        if (id == toMSSAirThreaderInactiveId) {
            return transitionTo(m_owner.m_idle);
        }
        break;
    case kAirThreaderIsRunning:
        // The handle is cleared first, since the transition's exit() would otherwise cancel a
        // timer that has already fired.
        if (isTimeout(event, m_timeout)) {
            m_timeout = OMNoTimeout;
            return endThreading("Threading Timeout");
        }
        if (id == toMSSStopId) {
            return endThreading("Transition 4, stop");
        }
        break;
    }
    return OMState::handle(event);
}

}  // namespace USC
