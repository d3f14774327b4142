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
    m_timeout = OMNoTimeout;
}

bool CSyncObserver_Unsynced::handle(const OMEvent& event)
{
    if (event.isTimeout() && static_cast<const OMTimeout&>(event).getHandle() == m_timeout) {
        auto& observer = static_cast<CSyncObserver&>(getReactive());
        return observer.poll() ? transitionTo(observer.m_synced) : transitionTo(*this);
    }
    return OMState::handle(event);
}

CSyncObserver_Synced::CSyncObserver_Synced(OMState& parent) : OMState(parent, "Synced")
{
}

CSyncObserver::CSyncObserver(CWindowEncoderManager& manager, OMThread* thread)
    : OMReactive(thread), m_unsynced(getRootState()), m_synced(getRootState()), m_manager(manager)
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
    stopDispatching();
}

bool CSyncObserver::poll()
{
    std::int32_t value = 0;
    if (m_syncInput == nullptr || !m_syncInput->read(value) || value != 1) {
        return false;
    }
    std::uint32_t position = 0;
    m_manager.readPosition(position);
    // The position read is the one to test: a standing shaft counts as forward.
    const bool positive = m_manager.getDirection() >= 0;
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UMS, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kInfo, TCSI::kIn,
                    "Sync Event on Edge " + std::to_string(position) + " Direction " + (positive ? "1" : "0"));
    }
    m_manager.synchronize(position, positive);
    return true;
}

}  // namespace UMS
