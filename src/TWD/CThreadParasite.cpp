#include "TWD/CThreadParasite.h"

#include "TCSI/Assert.h"

namespace TWD {

CThreadParasite::CThreadParasite(OMThread* thread, std::uint32_t deadlineMs)
    : OMReactive(thread),
      m_deadlineMs(deadlineMs),
      m_thread(thread),
      m_stopped(getRootState()),
      m_working(getRootState(), *this, m_stopped)
{
    VXK_CHECK(thread != nullptr, "CThreadParasite", 34);
    if (thread != nullptr) {
        moveToThread(thread);
    }
    getRootState().setDefault(m_working);
    startTimerPeriodic(deadlineMs / 2);
    VXK_CHECK(startBehavior(), "CThreadParasite", 42);
}

CThreadParasite::~CThreadParasite()
{
    // The watchdog deletes it from its own thread while the supervised
    // thread may be taking an expiry: that ends first.
    stopDelivery();
    stopTimer();
}

void CThreadParasite::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    const auto lateMs = static_cast<std::uint32_t>(getTimeSincePost() / 1000);
    if (lateMs > m_deadlineMs) {
        m_alive.store(false);
    }
}

}  // namespace TWD
