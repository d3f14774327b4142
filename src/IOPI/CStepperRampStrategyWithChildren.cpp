#include "IOPI/CStepperRampStrategyWithChildren.h"

#include "SERI/CComplexCollection.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/ISerContext.h"

#include <memory>

namespace IOPI {

CStepperRampStrategyWithChildren::~CStepperRampStrategyWithChildren() = default;

void CStepperRampStrategyWithChildren::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    describeChildren(context);
}

void CStepperRampStrategyWithChildren::describeChildren(SERI::ISerContext& context)
{
    SERI::IComplexTypeFactory* factory = &SERI::CGlobalFactory::instance();
    if (isReading()) {
        std::vector<std::unique_ptr<IStepperRampStrategy>> read;
        context.streamCollection(SERI::CComplexCollection("Strategies", read, factory));
        for (auto& child : read) {
            m_children.emplace_back(child.release());
        }
    } else {
        std::vector<IStepperRampStrategy*> written;
        written.reserve(m_children.size());
        for (const Ptr& child : m_children) {
            written.push_back(child.get());
        }
        context.streamCollection(SERI::CComplexCollection("Strategies", written, factory));
    }
}

void CStepperRampStrategyWithChildren::generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink)
{
    steps -= getMinimumSteps();
    for (const Ptr& child : m_children) {
        steps += child->getMinimumSteps();
        child->generate(steps, timeUs, sink);
    }
}

std::int32_t CStepperRampStrategyWithChildren::getMinimumSteps()
{
    std::int32_t sum = 0;
    for (const Ptr& child : m_children) {
        sum += child->getMinimumSteps();
    }
    return sum;
}

void CStepperRampStrategyWithChildren::resolve(IStepperRampStrategy& root)
{
    for (const Ptr& child : m_children) {
        child->resolve(root);
    }
}

IStepperRampStrategy::Ptr CStepperRampStrategyWithChildren::findIn(const std::string& name,
                                                                   std::vector<IStepperRampStrategy*>& visited)
{
    if (!visit(visited)) {
        return {};
    }
    if (name == getStrategyName()) {
        return Ptr(this);
    }
    for (const Ptr& child : m_children) {
        Ptr found = child->findIn(name, visited);
        if (found) {
            return found;
        }
    }
    return {};
}

void CStepperRampStrategyWithChildren::collectReachable(std::vector<IStepperRampStrategy*>& reachable)
{
    for (const Ptr& child : m_children) {
        reachable.push_back(child.get());
    }
}

void CStepperRampStrategyWithChildren::dropReferences()
{
    for (const Ptr& child : m_children) {
        child->dropReferences();
    }
}

std::string CStepperRampStrategyWithChildren::checkModel() const
{
    if (m_children.size() > kMaxListLength) {
        return "more than " + std::to_string(kMaxListLength) + " strategies in \"Strategies\"";
    }
    return {};
}

void CStepperRampStrategyWithChildren::addChild(const Ptr& child)
{
    if (child) {
        m_children.push_back(child);
    }
}

}  // namespace IOPI
