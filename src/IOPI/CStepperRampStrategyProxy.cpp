#include "IOPI/CStepperRampStrategyProxy.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <utility>

namespace IOPI {

namespace {
constexpr const char* kCStepperRampStrategyProxySource = "CStepperRampStrategyProxy";
}  // namespace

CStepperRampStrategyProxy::CStepperRampStrategyProxy(std::string realStrategyName)
    : m_realStrategyName(std::move(realStrategyName))
{
}

void CStepperRampStrategyProxy::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RealStrategyName", m_realStrategyName));
}

void CStepperRampStrategyProxy::generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink)
{
    if (VXK_CHECK(!m_target.isNull(), kCStepperRampStrategyProxySource, 61)) {
        m_target->generate(steps, timeUs, sink);
    }
}

std::int32_t CStepperRampStrategyProxy::getMinimumSteps()
{
    if (!VXK_CHECK(!m_target.isNull(), kCStepperRampStrategyProxySource, 53)) {
        return 0;
    }
    return m_target->getMinimumSteps();
}

void CStepperRampStrategyProxy::resolve(IStepperRampStrategy& root)
{
    if (m_target.isNull()) {
        m_target = root.findByName(m_realStrategyName);
    }
}

IStepperRampStrategy::Ptr CStepperRampStrategyProxy::findIn(const std::string& name,
                                                            std::vector<IStepperRampStrategy*>& visited)
{
    if (!visit(visited)) {
        return {};
    }
    if (name == getStrategyName()) {
        return Ptr(this);
    }
    return m_target.isNull() ? Ptr() : m_target->findIn(name, visited);
}

void CStepperRampStrategyProxy::collectReachable(std::vector<IStepperRampStrategy*>& reachable)
{
    if (!m_target.isNull()) {
        reachable.push_back(m_target.get());
    }
}

void CStepperRampStrategyProxy::dropReferences()
{
    m_target.reset();
}

std::string CStepperRampStrategyProxy::checkResolved() const
{
    if (m_target.isNull()) {
        return "names the unknown strategy '" + m_realStrategyName + "'";
    }
    return {};
}

}  // namespace IOPI
