#include "TWD/CThreadParasite.h"

#include "TWD/TWDEventIds.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"

namespace TWD {

CThreadParasite::CThreadParasite(OMThread* thread, std::uint32_t deadlineMs)
    : OMReactive(thread),
      m_deadlineMs(deadlineMs),
      m_thread(thread),
      m_stopped(getRootState()),
      m_working(getRootState(), m_stopped),
      m_resting(m_working, *this, m_watching),
      m_watching(m_working, *this, m_resting)
{
    VXK_CHECK(thread != nullptr, "CThreadParasite", 34);
    if (thread != nullptr) {
        moveToThread(thread);
    }
    getRootState().setDefault(m_working);
    m_working.setDefault(m_resting);
    VXK_CHECK(startBehavior(), "CThreadParasite", 42);
}

CThreadParasite::~CThreadParasite()
{
    // The watchdog deletes it from its own thread while the supervised
    // thread may be taking an expiry: that ends first.
    stopDelivery();
    stopTimer();
}

void CThreadParasite::setWatching(bool watching)
{
    if (watching) {
        std::uint64_t now = 0;
        OSSI::getTimeStamp(now);
        m_watchAskedAt.store(now);
    }
    m_watchWanted.store(watching);
    // One request waits at most; it carries the newest wish when it is taken.
    if (!m_requestWaiting.exchange(true) && !gen(new evTWDWatchChanged())) {
        m_requestWaiting.store(false);
    }
}

bool CThreadParasite::takeWatchRequest()
{
    // Cleared before the wish is read: a wish made after the read posts a
    // request of its own.
    m_requestWaiting.store(false);
    return m_watchWanted.load();
}

void CThreadParasite::beginWatching()
{
    // Read before the clock: a newer request may come meanwhile.
    const std::uint64_t askedAt = m_watchAskedAt.load();
    std::uint64_t now = 0;
    OSSI::getTimeStamp(now);
    const std::int32_t lateMicros = OSSI::getElapsedMicros(askedAt, now);
    if (lateMicros > 0 && static_cast<std::uint32_t>(lateMicros / 1000) > m_deadlineMs) {
        m_alive.store(false);
    }
    startTimerPeriodic(m_deadlineMs / 2);
}

void CThreadParasite::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    const auto lateMs = static_cast<std::uint32_t>(getTimeSincePost() / 1000);
    if (lateMs > m_deadlineMs) {
        m_alive.store(false);
    }
}

}  // namespace TWD
