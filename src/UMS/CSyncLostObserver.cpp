/*
 * Turns a posted sync-lost event into the manager's sync error, on the observer's thread. The base
 * class posts the event, the single state hands it to onSyncLost(), and that gives it back for
 * reuse before raising the error.
 */
#include "UMS/CSyncLostObserver.h"

#include "UMS/CWindowEncoderManager.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace UMS {

CSyncLostObserver_Watching::CSyncLostObserver_Watching(OMState& parent) : OMState(parent, "Watching")
{
}

bool CSyncLostObserver_Watching::handle(const OMEvent& event)
{
    if (event.getId() == evUMSEncoderId) {
        static_cast<CSyncLostObserver&>(getReactive()).onSyncLost(static_cast<const evUMSEncoder&>(event));
        return true;
    }
    return OMState::handle(event);
}

CSyncLostObserver::CSyncLostObserver(CWindowEncoderManager& manager, OMThread* thread)
    : CSyncSignalObserver(manager, thread), m_watching(getRootState())
{
    // The default state has to be set before startBehavior() enters it.
    getRootState().setDefault(m_watching);
    startBehavior();
}

CSyncLostObserver::~CSyncLostObserver()
{
    // The pre-built event may still wait in the queue: nothing is taken
    // after this.
    stopDispatching();
}

void CSyncLostObserver::onSyncLost(const evUMSEncoder& event)
{
    // Copied first: once m_queued is false, the producer may overwrite the event with the next
    // signal.
    const std::int32_t position = event.m_position;
    const bool positive = event.m_positive;
    event.m_queued = false;
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UMS, TCSI::kFatalError)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kFatalError, TCSI::kDefault,
                    "Sync Lost on Edge " + std::to_string(position) + " Direction " + (positive ? "1" : "0"));
    }
    // Outside the trace check, so the error is raised whatever the trace level is.
    manager().raiseSyncError();
}

}  // namespace UMS
