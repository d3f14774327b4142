// A ramp computed from the slowest and the fastest step time, with a plateau at the fastest.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <string>

namespace IOPI {

// Emits exactly the requested steps: an acceleration from MaxStepUs by the
// recurrence c(n) = c(n-1) - 2 c(n-1) / (4n + 1) in 24.8 fixed point, a
// plateau at MinStepUs when it is reached, and a deceleration by the same
// recurrence with negative denominators. The strategies named by
// "StrategyNameAfterAcceleration" and "StrategyNameBeforeDecceleration" run
// (with a sink only) around the plateau.
class CStepperRampStrategyCalculatedRamp : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyCalculatedRamp";

    CStepperRampStrategyCalculatedRamp() = default;
    CStepperRampStrategyCalculatedRamp(std::uint16_t maxStepUs, std::uint16_t minStepUs);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    // 1.
    std::int32_t getMinimumSteps() override;
    void resolve(IStepperRampStrategy& root) override;
    void collectReachable(std::vector<IStepperRampStrategy*>& reachable) override;
    void dropReferences() override;

    void setHookNames(const std::string& afterAcceleration, const std::string& beforeDeceleration);

private:
    enum class EPhase { kAccelerating, kPlateau, kDecelerating, kDone };

    // Runs a hook with counters of its own.
    static void runHook(const Ptr& hook, IStepperRampCB* sink);

    std::uint16_t m_minStepUs{1};
    std::uint16_t m_maxStepUs{1};
    std::string m_afterAccelerationName;
    std::string m_beforeDecelerationName;
    Ptr m_afterAcceleration;
    Ptr m_beforeDeceleration;
};

}  // namespace IOPI
