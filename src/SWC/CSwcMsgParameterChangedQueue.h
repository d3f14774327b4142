// The sewing controller's batched parameter publishing: the newest value of each id, broadcast once a period.
#pragma once

#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CReadParamSet.h"

#include <cstdint>

namespace SWC {

// Bound to the thread that makes it (the component's). The timer runs from
// construction on, except between `stopParameterPublishing` and the next
// restart; what is queued meanwhile stays for the first batch after it.
// While nothing is pending the timer is quiet: it wakes nobody, and the
// batch of a parameter queued then comes at the next beat of the period.
class CSwcMsgParameterChangedQueue : public MSGI::CMsgTimer::CMsgTimerReceiver,
                                     public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    explicit CSwcMsgParameterChangedQueue(std::uint16_t periodMs);
    ~CSwcMsgParameterChangedQueue() override = default;
    CSwcMsgParameterChangedQueue(const CSwcMsgParameterChangedQueue&) = delete;
    CSwcMsgParameterChangedQueue& operator=(const CSwcMsgParameterChangedQueue&) = delete;

    // Replaces a queued parameter of the same id; null is ignored.
    void queueParameterChanged(const PARI::CParameterRef& parameter);
    void stopParameterPublishing();
    void restartParameterPublishing();
    // Takes the period from the configuration and restarts with it.
    void setPeriod(std::uint16_t periodMs);

    std::uint16_t getPeriod() const { return m_periodMs; }
    std::size_t getPendingCount() const { return m_pending.size(); }

    void onTimer(const MSGI::CMsgTimer& message) override;

private:
    PARI::CReadParamSet m_pending;
    std::uint16_t m_periodMs;
};

}  // namespace SWC
