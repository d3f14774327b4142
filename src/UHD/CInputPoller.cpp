#include "UHD/CInputPoller.h"

#include "UHD/UHDEvents.h"
#include "IOPI/IIOPoint.h"
#include "TCSI/Assert.h"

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
    startTimerPeriodic(m_pollingRateMs);
}

void CInputPoller::endPolling()
{
    stopTimer();
    m_input->close();
}

}  // namespace UHD
