// A ramp strategy that chooses by the request: the lower strategy up to "StepRange" steps, the upper one beyond.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>

namespace IOPI {

// Both embedded strategies must be present in a file (refused otherwise).
class CStepperRampStrategyStepRange : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyStepRange";

    CStepperRampStrategyStepRange() = default;
    CStepperRampStrategyStepRange(std::int32_t stepRange, Ptr lower, Ptr upper);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    // The smaller of the two.
    std::int32_t getMinimumSteps() override;
    void resolve(IStepperRampStrategy& root) override;
    // Itself, else the lower's search, else the upper's.
    Ptr findIn(const std::string& name, std::vector<IStepperRampStrategy*>& visited) override;
    void collectReachable(std::vector<IStepperRampStrategy*>& reachable) override;
    void dropReferences() override;
    std::string checkModel() const override;

private:
    std::int32_t m_stepRange{0};
    Ptr m_lower;
    Ptr m_upper;
};

}  // namespace IOPI
