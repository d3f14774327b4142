/*
 * Holds the speed limit at 0 for a window's minimal time, through a two-state machine. An entry
 * reported by the window triggers the stop and starts the wait; the timeout lifts the stop and has
 * the manager update its speed limit. setTempStop() and resetTempStop() keep the m_tempStop flag
 * in step with that limit. The constructor picks the first state by whether the window is occupied
 * at that moment, and must do so before the behaviour starts.
 */
#include "UMS/CTempStopControl.h"

#include "UMS/CManager2Encoder.h"
#include "OSSI/Assert.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"
#include "oxf/OMEvent.h"
#include "oxf/OMThread.h"

namespace UMS {

namespace {

constexpr const char* kCTempStopControlSource = "CMinTimeManager";

TCSI::CTraceChannel g_channelTempStopControl("UMS_CTempStopControl", TCSI::kWarning);

void traceInfoTempStopControl(const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(g_channelTempStopControl, TCSI::kInfo)) {
        TCSI::trace(g_channelTempStopControl, TCSI::kInfo, TCSI::kDefault, text);
    }
}

}  // namespace

void CTempStopState::enter()
{
    // Also runs when waitMinTime is the default state, so a stop begun in the constructor gets its
    // timeout too.
    if (m_id == kWaitMinTime) {
        m_timeout = scheduleTimeout(m_owner.m_minTimeMs);
    }
}

bool CTempStopState::handle(const OMEvent& event)
{
    switch (m_id) {
    case kWaitForWindow:
        if (event.getId() == toWindowReachedId) {
            m_owner.setTempStop();
            return transitionTo(m_owner.m_waitMinTime);
        }
        break;
    // A further entry during the wait has no case here, so it neither restarts nor lengthens the
    // time.
    case kWaitMinTime:
        if (isTimeout(event, m_timeout)) {
            transitionTo(m_owner.m_waitForWindow);
            m_owner.resetTempStop();
            return true;
        }
        break;
    }
    return OMState::handle(event);
}

// The window's time is in microseconds and the wait in milliseconds: 250000 gives 250, and a rest
// below 1000 is dropped.
CMinTimeManager::CTempStopControl::CTempStopControl(CMinTimeManager& manager, CManager2Encoder& window,
                                                    OMThread* thread)
    : OMReactive(thread),
      m_manager(manager),
      m_window(window),
      m_minTimeMs(window.getMinWindowTimeUs() / 1000),
      m_waitForWindow(*this, getRootState(), "waitForWindow", CTempStopState::kWaitForWindow),
      m_waitMinTime(*this, getRootState(), "waitMinTime", CTempStopState::kWaitMinTime)
{
    traceInfoTempStopControl("Register TempStop Window: " + window.getWindowName());
    registerAt(&window, true, false, nullptr);
    const bool onMainThread = thread == OMThread::getMainThread();
    // The control needs a thread other than the main one; on the main thread startBehavior() is
    // left out below.
    VXK_CHECK(!onMainThread, kCTempStopControlSource, 90);
    if (window.isInWindow()) {
        setTempStop();
        getRootState().setDefault(m_waitMinTime);
    } else {
        resetTempStop();
        getRootState().setDefault(m_waitForWindow);
    }
    if (!onMainThread) {
        startBehavior();
    }
}

CMinTimeManager::CTempStopControl::~CTempStopControl()
{
    traceInfoTempStopControl("Unregister TempStop Window: " + m_window.getWindowName());
    // Deregistered first, so that the window reports no entry to an object whose dispatching has
    // ended.
    m_window.removeReceiver(this);
    stopDispatching();
}

void CMinTimeManager::CTempStopControl::onWindowReached(const std::string& /*name*/, bool inWindow,
                                                        std::int32_t /*direction*/, std::uint32_t /*windowTimeUs*/,
                                                        const void* /*clientData*/)
{
    // Leaving the window is ignored: the stop lasts its full time even if the shaft is already
    // outside.
    if (inWindow) {
        OMEvent event(toWindowReachedId);
        takeTrigger(event);
    }
}

bool CMinTimeManager::CTempStopControl::isTempStopActive() const
{
    traceInfoTempStopControl(std::string("Get TempStop ") + (m_tempStop ? "1" : "0") +
                             " Window: " + m_window.getWindowName());
    return m_tempStop;
}

void CMinTimeManager::CTempStopControl::setTempStop()
{
    traceInfoTempStopControl("Set TempStop Window: " + m_window.getWindowName());
    // Without a client no limit is sent, but the stop still counts as active.
    if (m_manager.m_client != nullptr) {
        m_manager.m_client->setMaxSpeedLimit(0, true);
    }
    m_tempStop = true;
}

void CMinTimeManager::CTempStopControl::resetTempStop()
{
    traceInfoTempStopControl("Reset TempStop Window: " + m_window.getWindowName());
    // Cleared before the update, so a manager that asks isTempStopActive() while it updates the
    // limit gets false.
    m_tempStop = false;
    m_manager.updateSpeedLimit();
}

}  // namespace UMS
