// A stepper command without motion: it passes the runner and its trigger and leaves the axis where it is.
#pragma once

#include "UHDI/IStepperCmd.h"

#include <cstdint>

namespace UHD {

class CStepperCmdNoMove : public UHDI::IStepperCmd {
public:
    CStepperCmdNoMove(UHDI::IStepperCmdTrigger* trigger, UHDI::IStepperCmdExecutor* executor,
                      IOPI::IStepperRampStrategy::Ptr strategy, const std::int32_t* position);

    // Never.
    bool absorb(UHDI::IStepperCmd* other) override;
    // The current position.
    std::int32_t getTargetPosition() override;
    std::int32_t getExpectedDurationUs() override { return 0; }
    std::int32_t getSteps() override { return 0; }
    IOPI::IStepperRampStrategy::Ptr getRampStrategy() override { return m_strategy; }

private:
    IOPI::IStepperRampStrategy::Ptr m_strategy;
    const std::int32_t* m_position{nullptr};
};

}  // namespace UHD
