/*
 * Binds a named digital input, reads it on a 20 ms timer and passes the first value and later
 * changes straight into the safety object. bind() has to come before startPolling(), which reports
 * once and then joins the pacer's timer or starts its own. Companions are held by plain pointer,
 * so the owner has to stop the pollers before it destroys one of them.
 */
#include "USSOM2/CInputPollerContext.h"

#include "USSOM2/CUpperShaftSecurity.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace USSOM2 {

CInputPollerContext::CInputPollerContext(std::string pointName, EKind kind, CUpperShaftSecurity& security)
    : m_pointName(std::move(pointName)), m_kind(kind), m_security(security)
{
}

CInputPollerContext::~CInputPollerContext()
{
    stopTimer();
}

bool CInputPollerContext::bind()
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr || !points->existsIOPoint(m_pointName)) {
        if (m_kind == kMotorControl) {
            // Without the motor's signal the clock must not run.
            TCSI::trace(TCSI::Channel::USS, TCSI::kError, TCSI::kDefault,
                        "CInputPollerContext: no input \"" + m_pointName + "\": the main motor counts as not released");
            m_lastValue = false;
        }
        // A missing point is no failure, but m_input stays null, so startPolling() will return
        // false for it.
        return true;
    }
    m_input = IOPI::toDigitalInput(points->getIOPoint(m_pointName));
    if (m_input == nullptr) {
        TCSI::trace(TCSI::Channel::USS, TCSI::kError, TCSI::kDefault,
                    "CInputPollerContext: \"" + m_pointName + "\" is no digital input");
        if (m_kind == kMotorControl) {
            m_lastValue = false;
        }
        return false;
    }
    m_input->isAvailable();
    m_input->open();
    return true;
}

bool CInputPollerContext::startPolling(CInputPollerContext* pacer)
{
    if (m_input == nullptr) {
        return false;
    }
    std::int32_t value = 0;
    m_input->read(value);
    report(value != 0);
    // A pacer without a running timer would never tick its companions, so this input then tries a
    // timer of its own.
    if (pacer != nullptr && pacer != this && pacer->isTimerRunning()) {
        pacer->m_companions.push_back(this);
    } else if (!startTimerPeriodic(kPollingMs)) {
        TCSI::trace(TCSI::Channel::USS, TCSI::kError, TCSI::kDefault,
                    "CInputPollerContext: \"" + m_pointName + "\" cannot be polled");
    }
    return true;
}

void CInputPollerContext::stopPolling()
{
    stopTimer();
    m_companions.clear();
}

void CInputPollerContext::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    poll();
    for (CInputPollerContext* companion : m_companions) {
        companion->poll();
    }
}

void CInputPollerContext::poll()
{
    std::int32_t value = 0;
    // A failed read keeps the last value. Any nonzero value counts as on, so a change from 1 to 2
    // is not reported.
    if (m_input != nullptr && m_input->read(value) && (value != 0) != m_lastValue) {
        report(value != 0);
    }
}

void CInputPollerContext::report(bool value)
{
    // Stored before the call, because the safety object asks the pollers for their last value
    // while it handles events.
    m_lastValue = value;
    if (m_kind == kMotorControl) {
        m_security.onMotorControl(value);
    } else {
        m_security.onKey(value);
    }
}

}  // namespace USSOM2
