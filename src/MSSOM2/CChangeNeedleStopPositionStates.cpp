/*
 * Runs both states of the toggle with one class: m_pressed selects which events count, and m_other
 * is the state to change to, so setOther has to link the pair before the first event arrives.
 */
#include "MSSOM2/CChangeNeedleStopPositionStates.h"

#include "MSSOM2/CChangeNeedleStopPosition.h"
#include "MSSOM2/MSSEvents.h"

namespace MSSOM2 {

CToggleState::CToggleState(CManualSpeedSensor::CChangeNeedleStopPosition& owner, OMState& parent, const char* name,
                           bool pressed)
    : OMOwnedState(owner, parent, name), m_pressed(pressed)
{
}

void CToggleState::enter()
{
    if (m_pressed) {
        m_owner.startHold();
    }
}

void CToggleState::exit()
{
    if (m_pressed) {
        m_owner.stopHold();
    }
}

bool CToggleState::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    if (!m_pressed && id == toToggleButtonPressedId) {
        return transitionTo(*m_other);
    }
    if (m_pressed && id == toToggleButtonReleasedId) {
        return transitionTo(*m_other);
    }
    if (m_pressed && id == toToggleStopPositionId) {
        m_owner.sendToggle();
        return transitionTo(*m_other);
    }
    // Any other event, such as a release while idle, is left to the base state.
    return OMState::handle(event);
}

}  // namespace MSSOM2
