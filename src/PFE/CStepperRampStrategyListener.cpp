#include "PFE/CStepperRampStrategyListener.h"

#include "PFE/CStepperOutputPoint.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace PFE {

CStepperRampStrategyListener::CStepperRampStrategyListener(CStepperOutputPoint& point)
    : m_point(point), m_recorder(std::make_unique<IOPI::CStepperRampSingleStep>())
{
}

CStepperRampStrategyListener::~CStepperRampStrategyListener() = default;

void CStepperRampStrategyListener::prepare(const IOPI::IStepperRampStrategy::Ptr& strategy, std::int32_t steps,
                                           std::int32_t maxTimeUs)
{
    m_strategy = strategy;
    m_forward = steps > 0;
    m_steps = steps == INT32_MIN ? INT32_MAX : (steps < 0 ? -steps : steps);
    m_timeUs = maxTimeUs;
}

void CStepperRampStrategyListener::startMotion(bool apply)
{
    m_pendingItemIndex = -1;
    m_repeatCount = 0;
    m_apply = apply;
    m_defaultDivisorTraced = false;
    if (apply) {
        m_divisor = 0;
    }
}

bool CStepperRampStrategyListener::generate()
{
    if (!m_strategy) {
        return false;
    }
    // The strategy is kept while it runs, whatever the point is told meanwhile.
    const IOPI::IStepperRampStrategy::Ptr strategy = m_strategy;
    strategy->generate(m_steps, m_timeUs, this);
    return m_steps == 0;
}

std::int32_t CStepperRampStrategyListener::getStepDelta() const
{
    std::int32_t delta = 1;
    switch (m_divisor) {
    case 1:
        delta = 4;
        break;
    case 2:
        delta = 2;
        break;
    default:
        break;
    }
    return m_forward ? delta : -delta;
}

void CStepperRampStrategyListener::onBlockEnd()
{
    m_repeatCount = 0;
    m_pendingItemIndex = -1;
}

void CStepperRampStrategyListener::addStep(std::uint16_t /*stepTimeUs*/)
{
    if (!m_apply) {
        return;
    }
    if (m_pendingItemIndex >= 0) {
        m_point.setPhase(m_pendingItemIndex);
        m_pendingItemIndex = -1;
        return;
    }
    if (m_divisor != 1 && m_divisor != 2 && m_divisor != 4 && !m_defaultDivisorTraced) {
        // Once per motion: every step of it moves by the same default.
        m_defaultDivisorTraced = true;
        TCSI::trace(TCSI::Channel::PFE, TCSI::kInfo, TCSI::kDefault, "Stepdivisor not set. Default 4");
    }
    const std::int32_t delta = getStepDelta();
    for (std::int32_t repeat = 0; repeat < m_repeatCount; ++repeat) {
        m_point.moveByPhaseUnits(delta);
    }
}

}  // namespace PFE
