// The sewing controller's batched parameter publishing: the newest value of each id, broadcast once a period.
#pragma once

#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CReadParamSet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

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
    // The handled notice of a change request of `id`: kept until the batch
    // that holds the id went, let go at once when none of the id is queued.
    // At most `kMaxHeldNotices` are kept (publishing may be stopped long):
    // beyond that the oldest is let go first.
    void holdUntilPublished(std::int32_t id, PARI::CMsgPARChangeParameter::CHandledNotice notice);
    static constexpr std::size_t kMaxHeldNotices = 64;
    std::size_t getHeldCount() const { return m_held.size(); }
    void stopParameterPublishing();
    void restartParameterPublishing();
    // Takes the period from the configuration and restarts with it.
    void setPeriod(std::uint16_t periodMs);

    std::uint16_t getPeriod() const { return m_periodMs; }
    std::size_t getPendingCount() const { return m_pending.size(); }

    void onTimer(const MSGI::CMsgTimer& message) override;

private:
    PARI::CReadParamSet m_pending;
    // Let go after the batch they wait for, or with the queue.
    std::vector<PARI::CMsgPARChangeParameter::CHandledNotice> m_held;
    std::uint16_t m_periodMs;
};

}  // namespace SWC
