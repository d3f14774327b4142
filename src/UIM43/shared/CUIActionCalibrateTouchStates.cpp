/*
 * Sequences a touch calibration by events, while the owner does the actual work. A request leads
 * from idle through three points to the wait for the verdict, and either verdict leads back to
 * idle. Events a state does not know go to OMState::handle.
 */
#include "UIM43/shared/CUIActionCalibrateTouchStates.h"

#include "UIM43/shared/CUIActionCalibrateTouch.h"
#include "UIM43/shared/UIM43EventIds.h"

namespace UIM43 {

CUIActionCalibrateTouch_initialized::CUIActionCalibrateTouch_initialized(CUIActionCalibrateTouch& owner,
                                                                         OMState& parent)
    : CUIActionCalibrateTouch_State(owner, parent, "initialized", OMStateKind::Or)
{
}

bool CUIActionCalibrateTouch_initialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICTerminateId:
        m_owner.endCalibrationMachine();
        return true;
    default:
        return OMState::handle(event);
    }
}

CUIActionCalibrateTouch_idle::CUIActionCalibrateTouch_idle(CUIActionCalibrateTouch& owner, OMState& parent)
    : CUIActionCalibrateTouch_State(owner, parent, "idle")
{
}

bool CUIActionCalibrateTouch_idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICPerformActionId:
        // Without a service the request counts as handled and the machine stays idle, ready for
        // the next one.
        if (!m_owner.hasCalibrationService()) {
            m_owner.refuseCalibration();
            return true;
        }
        // Targets point 1 itself and not calibrate, whose history could resume at point 3 of an
        // earlier run. The window action must come before point 1 is entered, because it fills the
        // coordinates.
        return transitionTo(m_owner.m_point1, [this] { m_owner.openCalibrationWindow(); });
    default:
        return OMState::handle(event);
    }
}

CUIActionCalibrateTouch_calibrate::CUIActionCalibrateTouch_calibrate(CUIActionCalibrateTouch& owner, OMState& parent)
    : CUIActionCalibrateTouch_State(owner, parent, "calibrate", OMStateKind::Or)
{
}

bool CUIActionCalibrateTouch_calibrate::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICCalibratePointFailedId:
        // Re-entry does not open the window again: after a failure at point 2, enter() simply
        // calls showPoint(2) once more.
        return transitionTo(*this);
    default:
        return OMState::handle(event);
    }
}

CUIActionCalibrateTouch_point::CUIActionCalibrateTouch_point(CUIActionCalibrateTouch& owner, OMState& parent,
                                                             const char* name, std::int32_t n)
    : CUIActionCalibrateTouch_State(owner, parent, name), m_n(n)
{
}

void CUIActionCalibrateTouch_point::enter()
{
    m_owner.showPoint(m_n);
}

bool CUIActionCalibrateTouch_point::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICCalibratePointDoneId:
        // Tested first because point 3 has a null m_next, which the transition below would
        // dereference.
        if (m_n == CUIActionCalibrateTouch::kPointCount) {
            return transitionTo(m_owner.m_waitForConfirmation, [this] {
                m_owner.playKeyFeedback();
                m_owner.askForVerdict();
            });
        }
        return transitionTo(*m_next, [this] { m_owner.playKeyFeedback(); });
    default:
        return OMState::handle(event);
    }
}

CUIActionCalibrateTouch_waitForConfirmation::CUIActionCalibrateTouch_waitForConfirmation(CUIActionCalibrateTouch& owner,
                                                                                         OMState& parent)
    : CUIActionCalibrateTouch_State(owner, parent, "waitForConfirmation")
{
}

bool CUIActionCalibrateTouch_waitForConfirmation::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICCalibrateDoneId:
        // Back in idle, the machine accepts a new request, even while a failure box is still open.
        return transitionTo(m_owner.m_idle, [this] { m_owner.finishCalibration(true); });
    case evUICCalibrateFailedId:
        return transitionTo(m_owner.m_idle, [this] { m_owner.finishCalibration(false); });
    default:
        return OMState::handle(event);
    }
}

}  // namespace UIM43
