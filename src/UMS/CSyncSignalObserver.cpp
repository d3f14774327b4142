/*
 * Carries sync signals from the producer's calls to the observer's thread in one preallocated
 * event. Both entry points end in post(), where m_queued decides who may touch the event: the
 * producer while it fills it, then the consumer until it clears the flag.
 */
#include "UMS/CSyncSignalObserver.h"

#include "UMS/CWindowEncoderManager.h"
#include "OSSI/IOSServiceMGR.h"

namespace UMS {

CSyncSignalObserver::CSyncSignalObserver(CWindowEncoderManager& manager, OMThread* thread)
    : OMReactive(thread),
      m_manager(manager),
      m_event(std::make_unique<evUMSEncoder>(static_cast<std::int32_t>(manager.getEncoderSize()), true))
{
    OSSI::getTimeStamp(m_event->m_timeStamp);
}

CSyncSignalObserver::~CSyncSignalObserver() = default;

void CSyncSignalObserver::onPosition(std::int32_t position, bool forward)
{
    post(position, forward);
}

void CSyncSignalObserver::onInterrupt()
{
    std::uint32_t position = 0;
    const bool read = m_manager.readPosition(position);
    // Positions are below the encoder's size, so the size itself can stand for an unread one.
    post(read ? static_cast<std::int32_t>(position) : static_cast<std::int32_t>(m_manager.getEncoderSize()),
         m_manager.isDirectionInputSet());
}

void CSyncSignalObserver::post(std::int32_t position, bool positive)
{
    // The exchange tests and claims in one step, so two signals cannot both fill the event.
    if (m_event->m_queued.exchange(true)) {
        return;
    }
    m_event->m_position = position;
    m_event->m_positive = positive;
    OSSI::getTimeStamp(m_event->m_timeStamp);
    // A refused event never reaches a state that could give it back; without this release every
    // later signal would be dropped.
    if (!gen(m_event.get())) {
        m_event->m_queued = false;
    }
}

}  // namespace UMS
