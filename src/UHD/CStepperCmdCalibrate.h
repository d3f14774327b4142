// A stepper command that calibrates the axis: a motion of a step count, after which the axis is at the calibration position.
#pragma once

#include "UHDI/IStepperCmd.h"
#include "MMU/PooledClass.h"

#include <cstdint>
#include <memory>

namespace UHD {

class CStepperCmdSettling;

// When the executor reports the end (done or failed), the command lets the
// axis settle for 10 ms, sets the axis's position to the calibration
// position and then reports on. The settling time is a framework time-out
// on the thread that prepared the command (`CStepperCmdSettling`): that
// thread takes its events meanwhile instead of sleeping inside the report.
// A command never prepared on a framework thread reports at once.
class CStepperCmdCalibrate : public UHDI::IStepperCmd {
public:
    MMU_POOLED_CLASS();

    // `executor` must be given (asserted).
    CStepperCmdCalibrate(UHDI::IStepperCmdTrigger* trigger, UHDI::IStepperCmdExecutor* executor,
                         IOPI::IStepperRampStrategy::Ptr strategy, std::int32_t calibrationPosition,
                         std::int32_t stepCount, std::int32_t* position);
    ~CStepperCmdCalibrate() override;

    // A newer calibration of the same trigger and executor: takes its
    // strategy, calibration position and step count.
    bool absorb(UHDI::IStepperCmd* other) override;
    std::int32_t getTargetPosition() override { return m_calibrationPosition; }
    // 0 without strategy, else 10000 µs and the ramp time of the steps.
    std::int32_t getExpectedDurationUs() override;
    std::int32_t getSteps() override { return m_stepCount; }
    IOPI::IStepperRampStrategy::Ptr getRampStrategy() override { return m_strategy; }

    // Binds the settling time to the calling (the runner's) thread, then prepares.
    void prepare() override;
    void onExecutionDone() override;
    void onExecutionFailed() override;

private:
    // Sets the position and reports the end on.
    void reportEnd(bool failed);

    IOPI::IStepperRampStrategy::Ptr m_strategy;
    std::int32_t m_calibrationPosition{0};
    std::int32_t m_stepCount{0};
    std::int32_t* m_position{nullptr};
    std::unique_ptr<CStepperCmdSettling> m_settling;
};

}  // namespace UHD
