#include "UHD/CStepperCmdMove.h"

#include "TCSI/Assert.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

MMU_DEFINE_POOLED_CLASS(UHD::CStepperCmdMove, "CStepperCmdMove", 32);

namespace UHD {

CStepperCmdMove::CStepperCmdMove(UHDI::IStepperCmdTrigger* trigger, UHDI::IStepperCmdExecutor* executor,
                                 IOPI::IStepperRampStrategy::Ptr strategy, std::int32_t targetPosition,
                                 const std::int32_t* currentPosition,
                                 IOPI::CStepperRampTraversingTimeCalculator* timeCalculator)
    : IStepperCmd(trigger, executor),
      m_strategy(std::move(strategy)),
      m_targetPosition(targetPosition),
      m_currentPosition(currentPosition),
      m_timeCalculator(timeCalculator)
{
    VXK_CHECK(currentPosition != nullptr, "CStepperCmdMove", 44);
}

bool CStepperCmdMove::absorb(UHDI::IStepperCmd* other)
{
    auto* move = dynamic_cast<CStepperCmdMove*>(other);
    if (move == nullptr || move->getTrigger() != getTrigger() || move->getExecutor() != getExecutor()) {
        return false;
    }
    m_strategy = move->m_strategy;
    m_targetPosition = move->m_targetPosition;
    return true;
}

std::int32_t CStepperCmdMove::getExpectedDurationUs()
{
    if (m_timeCalculator != nullptr) {
        // The ramp alone: a dry run within the window would also count the
        // pause of a strategy that starts as late as possible, and the
        // window asked for would never get shorter than the last one.
        return m_timeCalculator->getRampTime(getSteps());
    }
    if (!m_strategy) {
        return 0;
    }
    const std::int32_t budgetUs = getTrigger() != nullptr ? getWindowTimeUs() : kBudgetWithoutTriggerUs;
    std::int32_t steps = std::abs(getSteps());
    std::int32_t timeUs = budgetUs;
    m_strategy->generate(steps, timeUs, nullptr);
    return budgetUs - timeUs;
}

std::int32_t CStepperCmdMove::getSteps()
{
    // Worked out in 64 bits: a target and a position at opposite ends of the
    // 32-bit range are a distance beyond every axis, never a wrapped one.
    const std::int64_t steps =
        std::int64_t{m_targetPosition} - (m_currentPosition != nullptr ? std::int64_t{*m_currentPosition} : 0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(steps, -std::numeric_limits<std::int32_t>::max(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace UHD
