#include "IOPI/CStepperRampStrategyStepRange.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <utility>

namespace IOPI {

namespace {
constexpr const char* kCStepperRampStrategyStepRangeSource = "CStepperRampStrategyStepRange";
}  // namespace

CStepperRampStrategyStepRange::CStepperRampStrategyStepRange(std::int32_t stepRange, Ptr lower, Ptr upper)
    : m_stepRange(stepRange), m_lower(std::move(lower)), m_upper(std::move(upper))
{
}

void CStepperRampStrategyStepRange::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StepRange", m_stepRange));
    describeEmbedded(context, "StrategyLowerEqualStepRange", m_lower);
    describeEmbedded(context, "StrategyUpperStepRange", m_upper);
}

void CStepperRampStrategyStepRange::generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink)
{
    if (!VXK_CHECK(!m_lower.isNull() && !m_upper.isNull(), kCStepperRampStrategyStepRangeSource, 71)) {
        return;
    }
    (steps > m_stepRange ? m_upper : m_lower)->generate(steps, timeUs, sink);
}

std::int32_t CStepperRampStrategyStepRange::getMinimumSteps()
{
    if (!VXK_CHECK(!m_lower.isNull() && !m_upper.isNull(), kCStepperRampStrategyStepRangeSource, 79)) {
        return 0;
    }
    return std::min(m_lower->getMinimumSteps(), m_upper->getMinimumSteps());
}

void CStepperRampStrategyStepRange::resolve(IStepperRampStrategy& root)
{
    for (const Ptr* embedded : {&m_lower, &m_upper}) {
        if (!embedded->isNull()) {
            (*embedded)->resolve(root);
        }
    }
}

IStepperRampStrategy::Ptr CStepperRampStrategyStepRange::findIn(const std::string& name,
                                                                std::vector<IStepperRampStrategy*>& visited)
{
    if (!visit(visited)) {
        return {};
    }
    if (name == getStrategyName()) {
        return Ptr(this);
    }
    for (const Ptr* embedded : {&m_lower, &m_upper}) {
        if (!embedded->isNull()) {
            Ptr found = (*embedded)->findIn(name, visited);
            if (found) {
                return found;
            }
        }
    }
    return {};
}

void CStepperRampStrategyStepRange::collectReachable(std::vector<IStepperRampStrategy*>& reachable)
{
    for (const Ptr* embedded : {&m_lower, &m_upper}) {
        if (!embedded->isNull()) {
            reachable.push_back(embedded->get());
        }
    }
}

void CStepperRampStrategyStepRange::dropReferences()
{
    for (const Ptr* embedded : {&m_lower, &m_upper}) {
        if (!embedded->isNull()) {
            (*embedded)->dropReferences();
        }
    }
}

std::string CStepperRampStrategyStepRange::checkModel() const
{
    if (m_lower.isNull() || m_upper.isNull()) {
        return "needs both \"StrategyLowerEqualStepRange\" and \"StrategyUpperStepRange\"";
    }
    return {};
}

}  // namespace IOPI
