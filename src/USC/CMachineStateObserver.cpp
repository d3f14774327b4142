/*
 * Runs a three-state machine that reports a start, soft stop or stop to the controller only when
 * the state really changes. Each trigger goes to CState::handle, which compares it with the
 * state's own kind.
 */
#include "USC/CMachineStateObserver.h"

namespace USC {

CUpperShaftControl::CMachineStateObserver::CMachineStateObserver(CUpperShaftControl& control, OMThread* thread)
    : OMReactive(thread),
      m_stop(control, *this, "stop", CState::kStop),
      m_softStop(control, *this, "softStop", CState::kSoftStop),
      m_run(control, *this, "run", CState::kRun)
{
    getRootState().setDefault(m_stop);
}

CUpperShaftControl::CMachineStateObserver::~CMachineStateObserver()
{
    // Done in the destructor body, while the three member states still exist.
    stopDispatching();
}

void CUpperShaftControl::CMachineStateObserver::take(EEventId id)
{
    OMEvent event(id);
    takeTrigger(event);
}

CUpperShaftControl::CMachineStateObserver::CState::CState(CUpperShaftControl& owner, CMachineStateObserver& observer,
                                                          const char* name, EKind kind)
    : OMOwnedState(owner, observer.getRootState(), name), m_observer(observer), m_kind(kind)
{
}

bool CUpperShaftControl::CMachineStateObserver::CState::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toRunId:
        if (m_kind == kRun) {
            return false;
        }
        // The controller is told before the transition, so during this call the observer is still
        // in the old state.
        m_owner.onMachineStarted();
        return transitionTo(m_observer.m_run);
    case toSoftStopId:
        // A soft stop counts only from run. The sequence run, run, soft stop, stop gives one
        // report each of started, soft stopped and stopped.
        if (m_kind != kRun) {
            return false;
        }
        m_owner.onMachineSoftStopped();
        return transitionTo(m_observer.m_softStop);
    case toStopId:
        if (m_kind == kStop) {
            return false;
        }
        m_owner.onMachineStopped();
        return transitionTo(m_observer.m_stop);
    default:
        return OMState::handle(event);
    }
}

}  // namespace USC
