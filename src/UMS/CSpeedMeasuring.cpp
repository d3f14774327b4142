#include "UMS/CSpeedMeasuring.h"

#include "UMS/CManager2Encoder.h"
#include "UMS/CWindowEncoderManager.h"
#include "UMS/ISpeedMeasureCB.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace UMS {

CSpeedMeasuring::CSpeedMeasuring(CWindowEncoderManager& manager, std::int32_t intervalMs, ISpeedMeasureCB& callback)
    : m_intervalMs(intervalMs), m_manager(manager), m_callback(callback)
{
    m_window = manager.findWindow(kWindowName);
    m_encoderSize = manager.getEncoderSize();
    m_lastDirection = manager.getDirection();
    manager.readPosition(m_lastPosition);
    OSSI::getTimeStamp(m_stamps[0]);
    if (m_window == nullptr) {
        return;
    }
    m_window->addReceiver(this, false);
    m_stampIndex = 1;
    if (!startTimerOnBeat(kTimerPeriodMs)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kError, TCSI::kDefault,
                    "CSpeedMeasuring: no timer: the shaft's speed is not measured");
    }
}

CSpeedMeasuring::~CSpeedMeasuring()
{
    if (m_window != nullptr) {
        m_window->removeReceiver(this);
    }
    stopTimer();
}

void CSpeedMeasuring::onWindowReached(const std::string& /*name*/, bool inWindow, std::int32_t /*direction*/,
                                      std::uint32_t /*windowTimeUs*/, const void* /*clientData*/)
{
    if (inWindow) {
        ++m_revolutions;
    }
}

void CSpeedMeasuring::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    if (m_accumulatorMs >= m_intervalMs) {
        measure();
        m_accumulatorMs = 0;
    } else {
        m_accumulatorMs += kTimerPeriodMs;
    }
}

void CSpeedMeasuring::measure()
{
    const std::int32_t direction = m_manager.getDirection();
    std::uint32_t readPosition = m_lastPosition;
    m_manager.readPosition(readPosition);
    auto position = static_cast<std::int64_t>(readPosition);

    std::uint64_t& stamp = m_stamps[m_stampIndex % 2];
    OSSI::getTimeStamp(stamp);
    ++m_stampIndex;
    const std::int64_t elapsedUs = OSSI::getElapsedMicros(m_stamps[m_stampIndex % 2], stamp);

    const auto size = static_cast<std::int64_t>(m_encoderSize);
    const std::int64_t stop = m_window != nullptr ? m_window->getStop() : 0;
    const bool windowIn = m_window != nullptr && m_window->isInWindow();
    std::int64_t revolutions = m_revolutions;
    std::int32_t carry = 0;
    std::int64_t distance = 0;
    const bool forward = (m_lastDirection == 1 && direction == 1) || (m_lastDirection == 0 && direction == 1) ||
                         (m_lastDirection == 1 && direction == 0);
    const bool backward = (m_lastDirection == -1 && direction == -1) || (m_lastDirection == 0 && direction == -1) ||
                          (m_lastDirection == -1 && direction == 0);
    if (forward) {
        // Past position 0, but the window's entry has not been told yet.
        if (position <= stop && !windowIn) {
            ++revolutions;
            carry = -1;
        }
        distance = size * revolutions + position - static_cast<std::int64_t>(m_lastPosition);
    } else if (backward) {
        if (position <= stop) {
            --revolutions;
            carry = 1;
        }
        if (position == 0 && revolutions > 0) {
            position = size;
        }
        distance = size * revolutions - position + static_cast<std::int64_t>(m_lastPosition);
    }
    const std::int64_t speed = elapsedUs > 0 && size > 0 ? distance * 60000000 / (size * elapsedUs) : 0;
    if (speed > kHighestSpeed) {
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::UMS, TCSI::kInfo)) {
            TCSI::trace(TCSI::Channel::UMS, TCSI::kInfo, TCSI::kDefault, "Wrong Speed value: " + std::to_string(speed));
        }
    } else {
        m_lastSpeed = static_cast<std::int32_t>(speed);
        m_callback.onSpeedMeasured(m_lastSpeed);
    }
    m_lastDirection = direction;
    m_lastPosition = static_cast<std::uint32_t>(position);
    m_revolutions = carry;
}

}  // namespace UMS
