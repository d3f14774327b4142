// A stepper point for handler tests: it records the step counts of its motions, and each motion ends when the test says so.
#pragma once

#include "IOPI/IInterruptCB.h"
#include "IOPI/IStepper.h"
#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

class CFakeStepper : public IOPI::IStepper {
public:
    std::int32_t getMaxRange() override { return 0; }
    std::int32_t getMinRange() override { return 0; }
    bool prepareMove(std::int32_t steps, std::int32_t /*maxTimeUs*/) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lastPrepared = steps;
        return true;
    }
    void setMotionStrategy(const IOPI::IStepperRampStrategy::Ptr& strategy) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_strategy = strategy ? strategy->getStrategyName() : std::string();
    }
    bool executeMotion(IOPI::IInterruptCB* callback) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_motions.push_back(m_lastPrepared);
        m_strategies.push_back(m_strategy);
        m_motionDone = callback;
        return true;
    }
    bool isMotionFailed() override { return false; }

    // Ends the running motion; false when none runs.
    bool endMotion()
    {
        IOPI::IInterruptCB* callback = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            callback = m_motionDone;
            m_motionDone = nullptr;
        }
        if (callback == nullptr) {
            return false;
        }
        callback->onInterrupt();
        return true;
    }
    // The step counts of the motions executed since the last call.
    std::vector<std::int32_t> takeMotions()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::int32_t> motions;
        motions.swap(m_motions);
        return motions;
    }
    // The strategy names of the motions executed since the last call.
    std::vector<std::string> takeStrategies()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::string> strategies;
        strategies.swap(m_strategies);
        return strategies;
    }

private:
    std::mutex m_mutex;
    std::int32_t m_lastPrepared{0};
    std::string m_strategy;
    std::vector<std::int32_t> m_motions;
    std::vector<std::string> m_strategies;
    IOPI::IInterruptCB* m_motionDone{nullptr};
};

}  // namespace testsupport
