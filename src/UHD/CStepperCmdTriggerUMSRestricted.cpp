#include "UHD/CStepperCmdTriggerUMSRestricted.h"

#include "UHDI/IStepperCmd.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>

namespace UHD {

namespace {

void traceStepperCmdTriggerUMSRestricted(std::int32_t level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::UHD, level, TCSI::kDefault, text);
}

}  // namespace

CStepperCmdTriggerUMSRestricted::CStepperCmdTriggerUMSRestricted(const std::string& windowName,
                                                                 bool /*receiverThreadFlag*/)
    : m_windowName(windowName)
{
    registerWindow(m_windowName, 0);
}

void CStepperCmdTriggerUMSRestricted::disarm()
{
    m_active = false;
    m_waiting = nullptr;
    if (m_requestedUs != 0) {
        if (m_minWindowTimeUs < m_requestedUs) {
            sendMsgUMSPositionSetMinWindowTime(m_minWindowTimeUs, m_windowName);
        }
        m_requestedUs = 0;
    }
    if (!m_pendingName.empty()) {
        unregisterWindow(m_windowName);
        m_windowName = m_pendingName;
        m_inside = m_pendingInside;
        m_windowTimeUs = m_pendingWindowTimeUs;
        m_pendingName.clear();
    }
}

void CStepperCmdTriggerUMSRestricted::finished(UHDI::IStepperCmd* /*cmd*/)
{
    if (!m_inside && m_active) {
        traceStepperCmdTriggerUMSRestricted(
            TCSI::kError, "Stepper used " +
                              std::to_string(static_cast<std::int64_t>(getTimeStampUs() - m_releaseTime)) +
                              " us and finished out of Window: " + m_windowName);
    }
    m_waiting = nullptr;
    disarm();
}

bool CStepperCmdTriggerUMSRestricted::canStartNow()
{
    return m_inside && UMSI::CMsgUMSDriveState::getLastDriveState() != kDriveStateMoving;
}

void CStepperCmdTriggerUMSRestricted::arm(UHDI::IStepperCmd* cmd, UHDI::IStepperCmdTriggerCB* callback)
{
    if (!VXK_CHECK(callback != nullptr, "CStepperCmdTriggerUMSRestricted", 112)) {
        return;
    }
    m_requestedUs = cmd != nullptr ? cmd->getExpectedDurationUs() : 0;
    if (m_requestedUs != 0 && m_requestedUs > m_minWindowTimeUs) {
        sendMsgUMSPositionSetMinWindowTime(m_requestedUs, m_windowName);
    }
    if (canStartNow()) {
        m_waiting = callback;
        release(callback);
    } else {
        m_waiting = callback;
    }
}

void CStepperCmdTriggerUMSRestricted::setWindowName(const std::string& name)
{
    if (name == m_windowName) {
        return;
    }
    if (!m_pendingName.empty() && m_pendingName != name) {
        unregisterWindow(m_pendingName);
    }
    if (name == m_pendingName) {
        return;
    }
    m_pendingName = name;
    if (!name.empty()) {
        m_pendingInside = false;
        m_pendingWindowTimeUs = 0;
        registerWindow(name, m_minWindowTimeUs);
    }
}

void CStepperCmdTriggerUMSRestricted::setMinWindowTime(std::int32_t minTimeUs)
{
    if (minTimeUs == m_minWindowTimeUs) {
        return;
    }
    m_minWindowTimeUs = minTimeUs;
    sendMsgUMSPositionSetMinWindowTime(std::max(minTimeUs, m_requestedUs), m_windowName);
}

void CStepperCmdTriggerUMSRestricted::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    const std::string& name = message.getWindowName();
    if (!m_pendingName.empty() && name == m_pendingName) {
        if (m_waiting == nullptr && !m_active) {
            unregisterWindow(m_windowName);
            m_windowName = m_pendingName;
            m_pendingName.clear();
        } else {
            m_pendingInside = message.getInWindow();
            if (message.getWindowTimeUs() >= 0) {
                m_pendingWindowTimeUs = clampWindowTime(message.getWindowTimeUs());
            }
            return;
        }
    }
    if (name != m_windowName) {
        return;
    }
    if (message.getWindowTimeUs() >= 0) {
        m_windowTimeUs = clampWindowTime(message.getWindowTimeUs());
    }
    m_inside = message.getInWindow();
    if (m_inside) {
        if (m_waiting != nullptr && !m_active) {
            release(m_waiting);
        }
        return;
    }
    if (m_active && (m_waiting == nullptr || !m_waiting->isMotionFinished())) {
        traceStepperCmdTriggerUMSRestricted(
            TCSI::kError, "Stepper is still moving since " +
                              std::to_string(static_cast<std::int64_t>(getTimeStampUs() - m_releaseTime)) + "(" +
                              std::to_string(m_requestedUs) + ")" + "us BUT window has been left! Window: " + name);
    }
}

std::uint64_t CStepperCmdTriggerUMSRestricted::getTimeStampUs()
{
    std::uint64_t stamp = 0;
    OSSI::getTimeStamp(stamp);
    return stamp;
}

void CStepperCmdTriggerUMSRestricted::release(UHDI::IStepperCmdTriggerCB* callback)
{
    m_active = true;
    m_releaseTime = getTimeStampUs();
    callback->triggered();
}

std::int32_t CStepperCmdTriggerUMSRestricted::clampWindowTime(std::int32_t windowTimeUs)
{
    return std::min(windowTimeUs, kMaxWindowTimeUs);
}

}  // namespace UHD
