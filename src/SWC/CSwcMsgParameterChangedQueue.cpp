/*
 * Collects changed parameters between timer beats and broadcasts them as one batch. Queuing wakes
 * the quiet timer; onTimer sends and empties the set, then releases the notices held for it. A
 * notice is accepted only while its id is pending, so the parameter must be queued before
 * holdUntilPublished is called for it.
 */
#include "SWC/CSwcMsgParameterChangedQueue.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace SWC {

CSwcMsgParameterChangedQueue::CSwcMsgParameterChangedQueue(std::uint16_t periodMs) : m_periodMs(periodMs)
{
    restartParameterPublishing();
}

void CSwcMsgParameterChangedQueue::queueParameterChanged(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        return;
    }
    m_pending.remove(parameter->getId());
    m_pending.addParameter(parameter);
    setTimerQuiet(false);
}

void CSwcMsgParameterChangedQueue::holdUntilPublished(std::int32_t id,
                                                      PARI::CMsgPARChangeParameter::CHandledNotice notice)
{
    if (!notice.isHeld() || !m_pending.contains(id)) {
        return;
    }
    // With 64 notices held, the oldest goes and the new one brings the count back to 64.
    if (m_held.size() >= kMaxHeldNotices) {
        m_held.erase(m_held.begin());
    }
    m_held.push_back(std::move(notice));
}

void CSwcMsgParameterChangedQueue::stopParameterPublishing()
{
    stopTimer();
}

void CSwcMsgParameterChangedQueue::restartParameterPublishing()
{
    stopTimer();
    startTimerPeriodic(m_periodMs);
}

void CSwcMsgParameterChangedQueue::setPeriod(std::uint16_t periodMs)
{
    m_periodMs = periodMs;
    restartParameterPublishing();
}

void CSwcMsgParameterChangedQueue::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    const std::size_t count = m_pending.size();
    if (count == 0) {
        // Nothing to publish until something is queued; the batches keep
        // their beat.
        setTimerQuiet(true);
        return;
    }
    sendMsgPARParameterChanged(m_pending);
    m_pending.clear();
    // After the broadcasts: the requests told in this batch are handled now.
    std::vector<PARI::CMsgPARChangeParameter::CHandledNotice> held;
    // Swapped out first, so m_held is already empty if letting a notice go leads back into this
    // queue.
    held.swap(m_held);
    held.clear();
    TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault,
                "CMsgPARParameterChanged ---> parameter queue published with " + std::to_string(count) + " elements");
}

}  // namespace SWC
