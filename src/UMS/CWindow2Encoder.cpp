#include "UMS/CWindow2Encoder.h"

#include "UMS/CWindowEncoderManager.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UMS {

namespace {

// A minimal time below this leaves the speed unlimited.
constexpr std::uint32_t kShortestLimitingTimeUs = 10;

}  // namespace

CWindow2Encoder::CWindow2Encoder(std::uint32_t start, std::uint32_t stop)
{
    m_start = start;
    m_stop = stop;
}

void CWindow2Encoder::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Start", m_start));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Stop", m_stop));
}

std::uint32_t CWindow2Encoder::windowTimeAtSpeed(std::int32_t rpm) const
{
    return timeOrSpeed(m_length, getEncoderSize(), static_cast<std::uint32_t>(rpm));
}

std::uint32_t CWindow2Encoder::getWindowTimeUs(std::int32_t commandedRpm) const
{
    return m_minWindowTimeUs != 0 ? windowTimeAtSpeed(commandedRpm) : 0;
}

void CWindow2Encoder::setMinWindowTime(std::uint32_t us, bool useBrake, bool absolute)
{
    if (!absolute && us != 0 && m_manager != nullptr) {
        us += m_manager->getReactionTimeUs();
    }
    m_useBrake = useBrake;
    m_pendingMinWindowTimeUs = us;
    if (m_active) {
        applyMinWindowTime();
    }
}

void CWindow2Encoder::setMaxSpeed(std::int32_t rpm, bool useBrake)
{
    setMinWindowTime(windowTimeAtSpeed(rpm), useBrake, true);
}

void CWindow2Encoder::setActive(bool active)
{
    m_active = active;
    if (active) {
        applyMinWindowTime();
    }
}

void CWindow2Encoder::applyMinWindowTime()
{
    m_minWindowTimeUs = m_pendingMinWindowTimeUs;
    m_speedLimit = m_minWindowTimeUs < kShortestLimitingTimeUs
                       ? kUnlimitedSpeed
                       : static_cast<std::int32_t>(timeOrSpeed(m_length, getEncoderSize(), m_minWindowTimeUs));
}

}  // namespace UMS
