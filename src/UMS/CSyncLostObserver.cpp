#include "UMS/CSyncLostObserver.h"

#include "UMS/CWindowEncoderManager.h"
#include "OSSI/IOSServiceMGR.h"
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
    : OMReactive(thread),
      m_manager(manager),
      m_event(std::make_unique<evUMSEncoder>(static_cast<std::int32_t>(manager.getEncoderSize()), true)),
      m_watching(getRootState())
{
    OSSI::getTimeStamp(m_event->m_timeStamp);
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
    const std::int32_t position = event.m_position;
    const bool positive = event.m_positive;
    event.m_queued = false;
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UMS, TCSI::kFatalError)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kFatalError, TCSI::kDefault,
                    "Sync Lost on Edge " + std::to_string(position) + " Direction " + (positive ? "1" : "0"));
    }
    m_manager.raiseSyncError();
}

void CSyncLostObserver::post(std::int32_t position, bool positive)
{
    // A loss while the last one waits says nothing new.
    if (m_event->m_queued.exchange(true)) {
        return;
    }
    m_event->m_position = position;
    m_event->m_positive = positive;
    OSSI::getTimeStamp(m_event->m_timeStamp);
    if (!gen(m_event.get())) {
        m_event->m_queued = false;
    }
}

void CSyncLostObserver::onPosition(std::int32_t position, bool forward)
{
    post(position, forward);
}

void CSyncLostObserver::onInterrupt()
{
    std::uint32_t position = 0;
    const bool read = m_manager.readPosition(position);
    post(read ? static_cast<std::int32_t>(position) : static_cast<std::int32_t>(m_manager.getEncoderSize()),
         m_manager.isDirectionInputSet());
}

}  // namespace UMS
