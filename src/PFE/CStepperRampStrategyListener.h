// The ramp sink of one emulated stepper: turns every generated step into a move of the point, and keeps the prepared motion.
#pragma once

#include "IOPI/CStepperRampSingleStep.h"
#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <memory>

namespace PFE {

class CStepperOutputPoint;

// While the apply flag is on, each step (repeat count times) moves the point
// by the phase units of the step divisor; with the flag off the listener
// only collects the divisor and the direction of a ramp.
class CStepperRampStrategyListener : public IOPI::IStepperRampStrategy::IStepperRampCB {
public:
    explicit CStepperRampStrategyListener(CStepperOutputPoint& point);
    ~CStepperRampStrategyListener() override;
    CStepperRampStrategyListener(const CStepperRampStrategyListener&) = delete;
    CStepperRampStrategyListener& operator=(const CStepperRampStrategyListener&) = delete;

    // Keeps the motion: `strategy`, the direction of `steps`, |steps| and the budget.
    void prepare(const IOPI::IStepperRampStrategy::Ptr& strategy, std::int32_t steps, std::int32_t maxTimeUs);
    // Before a motion: no pending item, no divisor, repeat count 0.
    void startMotion(bool apply);
    // Runs the prepared strategy into this listener; true when it used up
    // exactly the prepared steps.
    bool generate();

    // The phase units one step moves with the collected divisor and
    // direction (1 for a divisor other than 1, 2 or 4).
    std::int32_t getStepDelta() const;

    IOPI::CStepperRampSingleStep& getRecorder() { return *m_recorder; }
    const IOPI::IStepperRampStrategy::Ptr& getStrategy() const { return m_strategy; }
    bool isForward() const { return m_forward; }
    std::int32_t getSteps() const { return m_steps; }
    std::int32_t getTimeUs() const { return m_timeUs; }
    std::uint16_t getStepDivisor() const { return m_divisor; }

    std::int32_t getMaxRepeatCount() override { return 255; }
    void onBlockBegin(std::int32_t repeatCount) override { m_repeatCount = repeatCount; }
    void onBlockEnd() override;
    void invertDirection() override { m_forward = !m_forward; }
    void addStep(std::uint16_t stepTimeUs) override;
    void setTableItemIndex(std::int32_t& itemIndex) override { m_pendingItemIndex = itemIndex; }
    void setStepDivisor(std::uint16_t divisor) override { m_divisor = divisor; }

private:
    CStepperOutputPoint& m_point;
    std::unique_ptr<IOPI::CStepperRampSingleStep> m_recorder;
    IOPI::IStepperRampStrategy::Ptr m_strategy;
    std::int32_t m_steps{0};
    std::int32_t m_timeUs{0};
    std::int32_t m_repeatCount{1};
    std::int32_t m_pendingItemIndex{-1};
    std::uint16_t m_divisor{0};
    bool m_forward{true};
    bool m_apply{true};
    bool m_defaultDivisorTraced{false};
};

}  // namespace PFE
