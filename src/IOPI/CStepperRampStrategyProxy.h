// A ramp strategy that stands for another strategy of the same file, named by "RealStrategyName".
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <string>

namespace IOPI {

// Resolved after reading through the root's `findByName`. A file whose proxy
// names no strategy, or whose proxies refer to each other in a loop, is
// refused when it is loaded.
class CStepperRampStrategyProxy : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyProxy";

    CStepperRampStrategyProxy() = default;
    explicit CStepperRampStrategyProxy(std::string realStrategyName);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    // The target's (asserts when unresolved).
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    std::int32_t getMinimumSteps() override;
    void resolve(IStepperRampStrategy& root) override;
    // Itself, else the target's search.
    Ptr findIn(const std::string& name, std::vector<IStepperRampStrategy*>& visited) override;
    void collectReachable(std::vector<IStepperRampStrategy*>& reachable) override;
    void dropReferences() override;
    std::string checkResolved() const override;

private:
    std::string m_realStrategyName;
    Ptr m_target;
};

}  // namespace IOPI
