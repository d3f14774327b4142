// A ramp strategy made of child strategies that run in list order.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace IOPI {

// Children: "Strategies", a collection of "Element" items created by class
// name through the global factory; only ramp strategies are taken. Reading
// appends to the children it holds already.
class CStepperRampStrategyWithChildren : public IStepperRampStrategy {
public:
    CStepperRampStrategyWithChildren() = default;
    ~CStepperRampStrategyWithChildren() override;

    void describe(SERI::ISerContext& context) override;
    // Each child sees the steps still to go minus the minimum steps of the
    // children after it.
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    // The sum of the children's.
    std::int32_t getMinimumSteps() override;
    void resolve(IStepperRampStrategy& root) override;
    // Itself, else the first match of the children in list order, depth-first.
    Ptr findIn(const std::string& name, std::vector<IStepperRampStrategy*>& visited) override;
    void collectReachable(std::vector<IStepperRampStrategy*>& reachable) override;
    void dropReferences() override;
    std::string checkModel() const override;

    void addChild(const Ptr& child);
    const std::vector<Ptr>& getChildren() const { return m_children; }

protected:
    void describeChildren(SERI::ISerContext& context);
    void releaseChildren() { m_children.clear(); }

private:
    std::vector<Ptr> m_children;
};

}  // namespace IOPI
