/*
 * Synchronises the position windows from one of two sources: a polled digital input or a posted
 * sync event. Unsynced calls poll() at each timeout, while events in either state go to
 * onSyncEvent(); both ways end in the manager's synchronize(). The constructor has to look up the
 * input before the behaviour starts, because entering Unsynced decides from it whether to poll at
 * all. Polling ends with the change to Synced, but events are still taken there.
 */
#include "UMS/CSyncObserver.h"

#include "UMS/CWindowEncoderManager.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace UMS {

CSyncObserver_Unsynced::CSyncObserver_Unsynced(OMState& parent) : OMState(parent, "Unsynced")
{
}

void CSyncObserver_Unsynced::enter()
{
    auto& observer = static_cast<CSyncObserver&>(getReactive());
    m_timeout = observer.hasSyncInput() ? observer.scheduleTimeout(CSyncObserver::kPollMs, this) : OMNoTimeout;
}

void CSyncObserver_Unsynced::exit()
{
    // With the handle forgotten, a timeout still on its way no longer matches in handle().
    m_timeout = OMNoTimeout;
}

bool CSyncObserver_Unsynced::handle(const OMEvent& event)
{
    auto& observer = static_cast<CSyncObserver&>(getReactive());
    if (event.getId() == evUMSEncoderId) {
        observer.onSyncEvent(static_cast<const evUMSEncoder&>(event));
        return transitionTo(observer.m_synced);
    }
    if (event.isTimeout() && static_cast<const OMTimeout&>(event).getHandle() == m_timeout) {
        // Each timeout is scheduled for one poll, so the self-transition is needed: entering the
        // state again schedules the next one.
        return observer.poll() ? transitionTo(observer.m_synced) : transitionTo(*this);
    }
    return OMState::handle(event);
}

CSyncObserver_Synced::CSyncObserver_Synced(OMState& parent) : OMState(parent, "Synced")
{
}

bool CSyncObserver_Synced::handle(const OMEvent& event)
{
    if (event.getId() == evUMSEncoderId) {
        auto& observer = static_cast<CSyncObserver&>(getReactive());
        observer.onSyncEvent(static_cast<const evUMSEncoder&>(event));
        // A later event synchronises again and enters this state anew; the input is not polled
        // here.
        return transitionTo(*this);
    }
    return OMState::handle(event);
}

CSyncObserver::CSyncObserver(CWindowEncoderManager& manager, OMThread* thread)
    : CSyncSignalObserver(manager, thread), m_unsynced(getRootState()), m_synced(getRootState())
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points != nullptr && points->existsIOPoint("diSyncState")) {
        m_syncInput = IOPI::toDigitalInput(points->getIOPoint("diSyncState"));
        if (m_syncInput != nullptr) {
            m_syncInput->open();
        }
    }
    getRootState().setDefault(m_unsynced);
    startBehavior();
}

CSyncObserver::~CSyncObserver()
{
    // The pre-built event may still wait in the queue: nothing is taken
    // after this.
    stopDispatching();
}

// Leaves m_hadSyncEvent alone, so the first event after a synchronisation through the input does
// not count as a second one.
bool CSyncObserver::poll()
{
    std::int32_t value = 0;
    // A failed read or a value other than 1 counts as not yet synchronised, and Unsynced polls
    // again.
    if (m_syncInput == nullptr || !m_syncInput->read(value) || value != 1) {
        return false;
    }
    std::uint32_t position = 0;
    manager().readPosition(position);
    // The position read is the one to test: a standing shaft counts as forward.
    const bool positive = manager().getDirection() >= 0;
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UMS, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kInfo, TCSI::kIn,
                    "Sync Event on Edge " + std::to_string(position) + " Direction " + (positive ? "1" : "0"));
    }
    manager().synchronize(position, positive);
    return true;
}

// An event position at or beyond the encoder's size is not used: with a size of 1024,
// onInterrupt() posts 1024 for a failed read, and the position is read again here, with 0 as the
// fallback. A negative position becomes a large unsigned value and goes the same way.
void CSyncObserver::onSyncEvent(const evUMSEncoder& event)
{
    // Read before the event is given back to the producer.
    std::uint32_t position = static_cast<std::uint32_t>(event.m_position);
    const bool positive = event.m_positive;
    event.m_queued = false;
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UMS, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kInfo, TCSI::kIn,
                    "Sync Event on Edge " + std::to_string(position) + " Direction " + (positive ? "1" : "0"));
    }
    // Tested before the flag is set below, so the first event gives no warning.
    if (m_hadSyncEvent && TCSI::isTraceLevelEnabled(TCSI::Channel::UMS, TCSI::kWarning)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kWarning, TCSI::kDefault, "Second Sync Event!");
    }
    m_hadSyncEvent = true;
    // A position the point could not read is taken as it is now.
    if (position >= manager().getEncoderSize() && !manager().readPosition(position)) {
        position = 0;
    }
    manager().synchronize(position, positive);
}

}  // namespace UMS
