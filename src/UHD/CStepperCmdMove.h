// A stepper command that moves the axis to a target position.
#pragma once

#include "UHDI/IStepperCmd.h"
#include "IOPI/CStepperRampTraversingTimeCalculator.h"
#include "MMU/PooledClass.h"

#include <cstdint>

namespace UHD {

// A newer move of the same trigger and executor is absorbed: this command
// takes its target and strategy. The axis's current position belongs to
// the owner, who updates it.
class CStepperCmdMove : public UHDI::IStepperCmd {
public:
    MMU_POOLED_CLASS();

    // Without trigger a dry run of the strategy gets this budget (µs).
    static constexpr std::int32_t kBudgetWithoutTriggerUs = 3000;

    CStepperCmdMove(UHDI::IStepperCmdTrigger* trigger, UHDI::IStepperCmdExecutor* executor,
                    IOPI::IStepperRampStrategy::Ptr strategy, std::int32_t targetPosition,
                    const std::int32_t* currentPosition,
                    IOPI::CStepperRampTraversingTimeCalculator* timeCalculator = nullptr);

    bool absorb(UHDI::IStepperCmd* other) override;
    std::int32_t getTargetPosition() override { return m_targetPosition; }
    // The calculator's ramp time for the steps; without calculator the time
    // a dry run of the strategy takes for them within the trigger's window
    // time (3000 µs without trigger); 0 without strategy.
    std::int32_t getExpectedDurationUs() override;
    // Target minus current position, limited to ±(2^31 - 1).
    std::int32_t getSteps() override;
    IOPI::IStepperRampStrategy::Ptr getRampStrategy() override { return m_strategy; }

private:
    IOPI::IStepperRampStrategy::Ptr m_strategy;
    std::int32_t m_targetPosition{0};
    const std::int32_t* m_currentPosition{nullptr};
    IOPI::CStepperRampTraversingTimeCalculator* m_timeCalculator{nullptr};
};

}  // namespace UHD
