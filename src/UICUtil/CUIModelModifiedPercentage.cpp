/*
 * Turns the source's value into a signed percentage, scaled separately on each side of the
 * default. A notice from the source sets the target in modelChanged(); if animated, the timer then
 * walks the shown value there and stops.
 */
#include "UICUtil/CUIModelModifiedPercentage.h"

#include "OSSI/Assert.h"

#include <cmath>

namespace UICUtil {

namespace {

constexpr const char* kCUIModelModifiedPercentageSource = "CUIModelModifiedPercentage";

}  // namespace

CUIModelModifiedPercentage::CUIModelModifiedPercentage(UIF::CUIFValueModel* source, bool animate) : m_animate(animate)
{
    if (!VXK_CHECK(source != nullptr, kCUIModelModifiedPercentageSource, kAssertNoSource)) {
        return;
    }
    UIF::replaceHeld(m_source, source);
    m_source->addObserver(this);
    // The first value is shown at once, even when animation is on.
    m_target = percentage(*m_source);
    m_shown = m_target;
}

CUIModelModifiedPercentage::~CUIModelModifiedPercentage()
{
    stopTimer();
    // The observer is removed while the held reference still keeps the source alive.
    if (m_source != nullptr) {
        m_source->removeObserver(this);
        UIF::replaceHeld(m_source, static_cast<UIF::CUIFValueModel*>(nullptr));
    }
}

float CUIModelModifiedPercentage::percentage(UIF::CUIFValueModel& source)
{
    const float reference = source.defaultValue();
    const float current = source.value();
    // A default at a limit leaves no way to that side: 0, not a division by 0.
    if (current > reference) {
        // With limits 0 and 200 and default 50, a value of 125 gives 75 * 100 / 150 = 50, and 25
        // gives -50.
        const float span = source.maximum() - reference;
        return span > 0.0f ? (current - reference) * 100.0f / span : 0.0f;
    }
    if (current < reference) {
        const float span = reference - source.minimum();
        return span > 0.0f ? (reference - current) * -100.0f / span : 0.0f;
    }
    return 0.0f;
}

bool CUIModelModifiedPercentage::isSelected()
{
    return m_source != nullptr && m_source->isSelected();
}

bool CUIModelModifiedPercentage::isVisible()
{
    return m_source == nullptr || m_source->isVisible();
}

void CUIModelModifiedPercentage::modelChanged()
{
    if (m_source == nullptr) {
        return;
    }
    m_target = percentage(*m_source);
    m_shown = m_target;
    // A notice during a running count does not restart it: the new target shows at once, and the
    // next tick stops the timer.
    if (m_animate && !isTimerRunning()) {
        m_shown = 0.0f;
        startTimerPeriodic(kStepMs);
    }
    notifyObservers();
}

void CUIModelModifiedPercentage::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    const float distance = m_target - m_shown;
    // A target of 12 is reached as 5, 10, 12; the last short step avoids swinging around it.
    if (std::fabs(distance) <= kStep) {
        m_shown = m_target;
        stopTimer();
    } else {
        m_shown += distance > 0.0f ? kStep : -kStep;
    }
    notifyObservers();
}

}  // namespace UICUtil
