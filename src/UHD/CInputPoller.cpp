#include "UHD/CInputPoller.h"

#include "UHD/UHDEvents.h"
#include "IOPI/IIOPoint.h"
#include "TCSI/Assert.h"

#include <algorithm>

namespace UHD {

CInputPoller::CInputPoller(const char* source, std::uint32_t pollingRateMs, UHDI::IInputPollerCB* callback,
                           IOPI::IIOPoint* input, OMThread* thread)
    : OMReactive(thread),
      m_source(source),
      m_pollingRateMs(pollingRateMs),
      m_callback(callback),
      m_input(input),
      m_working(getRootState(), m_deinitialized),
      m_idle(m_working, m_running),
      m_running(m_working, m_idle),
      m_deinitialized(getRootState())
{
    VXK_CHECK(thread != nullptr, source, 1);
    VXK_CHECK(input != nullptr, source, 2);
    VXK_CHECK(callback != nullptr, source, 3);
    getRootState().setDefault(m_working);
    m_working.setDefault(m_idle);
}

CInputPoller::~CInputPoller()
{
    VXK_CHECK(!isBehaviorStarted() || isIn(m_deinitialized), m_source, 4);
    stopTimer();
}

bool CInputPoller::checkSettings() const
{
    return VXK_CHECK(m_pollingRateMs != 0, m_source, 5);
}

void CInputPoller::initialize(SYMI::CTokenRef token)
{
    const bool valid = checkSettings();
    const bool available = valid && m_input != nullptr && m_input->isAvailable();
    const bool started = available && startBehavior();
    if (!started) {
        token.fail();
    }
}

void CInputPoller::start()
{
    VXK_CHECK(gen(new evUHDStart()), m_source, 6);
}

void CInputPoller::stop()
{
    VXK_CHECK(gen(new evUHDStop()), m_source, 7);
}

void CInputPoller::deinitialize()
{
    VXK_CHECK(gen(new evUHDDeinit()), m_source, 8);
}

void CInputPoller::deinitializeNow()
{
    if (isBehaviorStarted() && !isIn(m_deinitialized)) {
        evUHDDeinit event;
        takeTrigger(event);
    }
}

void CInputPoller::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    poll();
    // By index: a report may end a follower's polling at once, which takes
    // it out of the list; the next one then stands at the same index.
    for (std::size_t i = 0; i < m_followers.size();) {
        CInputPoller* const follower = m_followers[i];
        follower->poll();
        if (i < m_followers.size() && m_followers[i] == follower) {
            ++i;
        }
    }
}

std::int32_t CInputPoller::readChecked()
{
    std::int32_t value = 0;
    VXK_CHECK(readInput(value), m_source, 9);
    return value;
}

void CInputPoller::beginPolling()
{
    m_input->open();
    m_lastValue = readChecked();
    report(m_lastValue);
    // The lists of followers are kept without a lock: only a pacer on this
    // poller's thread may take it.
    if (m_pacer != nullptr && m_pacer != this && m_pacer->getThread() == getThread() && m_pacer->isTimerRunning() &&
        m_pacer->m_pollingRateMs == m_pollingRateMs) {
        follow(*m_pacer);
    } else {
        startOwnTimer();
    }
}

void CInputPoller::endPolling()
{
    if (m_pacedBy != nullptr) {
        std::vector<CInputPoller*>& followers = m_pacedBy->m_followers;
        followers.erase(std::remove(followers.begin(), followers.end(), this), followers.end());
        m_pacedBy = nullptr;
    }
    stopTimer();
    if (!m_followers.empty()) {
        std::vector<CInputPoller*> followers;
        followers.swap(m_followers);
        CInputPoller& next = *followers.front();
        next.m_pacedBy = nullptr;
        next.startOwnTimer();
        for (std::size_t i = 1; i < followers.size(); ++i) {
            followers[i]->m_pacedBy = nullptr;
            followers[i]->follow(next);
        }
    }
    m_input->close();
}

void CInputPoller::startOwnTimer()
{
    startTimerPeriodic(m_pollingRateMs);
}

void CInputPoller::follow(CInputPoller& pacer)
{
    pacer.m_followers.push_back(this);
    m_pacedBy = &pacer;
}

}  // namespace UHD
