/*
 * Runs a chart of two states on the controller's thread: the event queued by start() moves it from
 * stopped to started, whose entry sets the time-out, and the time-out moves it back and runs
 * onDelayed. Nothing here ends the delay early.
 */
#include "UICSew/CDriveStartDelayer.h"

#include "UICSew/CUICSewControl.h"
#include "UICSew/UICSewEvents.h"

namespace UICSew {

CDriveStartDelayer_stopped::CDriveStartDelayer_stopped(CDriveStartDelayer& owner, OMState& parent)
    : OMOwnedState(owner, parent, "stopped")
{
}

bool CDriveStartDelayer_stopped::handle(const OMEvent& event)
{
    if (event.getId() == evUICSewEscapeId) {
        return transitionTo(m_owner.m_started);
    }
    return OMState::handle(event);
}

CDriveStartDelayer_started::CDriveStartDelayer_started(CDriveStartDelayer& owner, OMState& parent)
    : OMOwnedState(owner, parent, "started")
{
}

void CDriveStartDelayer_started::enter()
{
    // Bound to this state: leaving it cancels the time-out.
    m_owner.scheduleTimeout(CDriveStartDelayer::kDelayMs, this);
}

bool CDriveStartDelayer_started::handle(const OMEvent& event)
{
    if (event.isTimeout()) {
        return transitionTo(m_owner.m_stopped, [this] { m_owner.onDelayed(); });
    }
    if (event.getId() == evUICSewEscapeId) {
        // Consumed without a transition, so enter() does not run again: starts at 0 ms and 400 ms
        // give one time-out, at 600 ms.
        return true;
    }
    return OMState::handle(event);
}

CDriveStartDelayer::CDriveStartDelayer(CUICSewControl& controller, OMThread* thread)
    : OMReactive(thread), m_stopped(*this, getRootState()), m_started(*this, getRootState()), m_controller(controller)
{
    // The default state must be known before the behaviour starts.
    getRootState().setDefault(m_stopped);
    startBehavior();
}

CDriveStartDelayer::~CDriveStartDelayer()
{
    stopDispatching();
}

bool CDriveStartDelayer::start()
{
    return gen(new evUICSewEscape);
}

void CDriveStartDelayer::onDelayed()
{
    // The machine may have stopped during the delay, so its state is asked only now.
    if (!m_controller.isNotRunning()) {
        m_controller.notifyPatternSelectionType();
    }
}

}  // namespace UICSew
