#include "IOPI/CStepperRampStrategyScale.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <utility>

namespace IOPI {

namespace {

constexpr const char* kCStepperRampStrategyScaleSource = "CStepperRampStrategyScale";

std::uint32_t scaled(std::uint16_t timeUs, double factor)
{
    const double product = static_cast<double>(timeUs) * factor;
    if (!(product > 0.0)) {
        return 0;
    }
    return product >= 4294967295.0 ? 0xFFFFFFFFU : static_cast<std::uint32_t>(product);
}

}  // namespace

CStepperRampStrategyScale::CStepperRampScale::CStepperRampScale(double factor, std::int32_t remainingUs,
                                                                IStepperRampCB* outer)
    : m_factor(factor), m_remainingUs(remainingUs), m_outer(outer)
{
}

std::int32_t CStepperRampStrategyScale::CStepperRampScale::getMaxRepeatCount()
{
    return m_outer != nullptr ? m_outer->getMaxRepeatCount() : 255;
}

void CStepperRampStrategyScale::CStepperRampScale::onBlockEnd()
{
    if (m_outer != nullptr) {
        m_outer->endBlock();
    }
}

void CStepperRampStrategyScale::CStepperRampScale::addDelay(std::uint16_t delayUs)
{
    const auto delay = static_cast<std::uint16_t>(scaled(delayUs, m_factor));
    if (m_outer != nullptr) {
        m_outer->addDelay(delay);
    }
    m_remainingUs -= delay;
}

void CStepperRampStrategyScale::CStepperRampScale::invertDirection()
{
    if (m_outer != nullptr) {
        m_outer->invertDirection();
    }
}

void CStepperRampStrategyScale::CStepperRampScale::onBlockBegin(std::int32_t repeatCount)
{
    m_repeatCount = repeatCount;
    if (m_outer != nullptr) {
        m_outer->beginBlock(repeatCount);
    }
}

void CStepperRampStrategyScale::CStepperRampScale::setCurrentTable(const std::vector<std::int32_t>& table,
                                                                   std::uint16_t tableIndex,
                                                                   IStepperRampStrategy& owner)
{
    if (m_outer != nullptr) {
        m_outer->setCurrentTable(table, tableIndex, owner);
    }
}

void CStepperRampStrategyScale::CStepperRampScale::addStep(std::uint16_t stepTimeUs)
{
    const auto step = static_cast<std::uint16_t>(scaled(stepTimeUs, m_factor));
    if (m_outer != nullptr) {
        m_outer->addStep(step);
    }
    m_remainingUs -= static_cast<std::int32_t>(step) * m_repeatCount;
}

void CStepperRampStrategyScale::CStepperRampScale::selectCurrentTable(std::uint16_t tableIndex)
{
    if (m_outer != nullptr) {
        m_outer->selectCurrentTable(tableIndex);
    }
}

void CStepperRampStrategyScale::CStepperRampScale::setTableItemIndex(std::int32_t& itemIndex)
{
    if (m_outer != nullptr) {
        m_outer->setTableItemIndex(itemIndex);
    }
}

void CStepperRampStrategyScale::CStepperRampScale::setStepDivisor(std::uint16_t divisor)
{
    if (m_outer != nullptr) {
        m_outer->setStepDivisor(divisor);
    }
}

CStepperRampStrategyScale::CStepperRampStrategyScale(double factor, Ptr strategy)
    : m_factor(factor), m_strategy(std::move(strategy))
{
}

void CStepperRampStrategyScale::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    double factor = m_factor.load();
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Factor", factor));
    m_factor.store(factor);
    describeEmbedded(context, "Strategy", m_strategy);
}

void CStepperRampStrategyScale::generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink)
{
    if (!VXK_CHECK(!m_strategy.isNull(), kCStepperRampStrategyScaleSource, 88)) {
        return;
    }
    CStepperRampScale wrapper(m_factor.load(), timeUs, sink);
    m_strategy->generate(steps, timeUs, &wrapper);
    timeUs = wrapper.getRemainingUs();
}

double CStepperRampStrategyScale::getCurrentFactor()
{
    return m_strategy.isNull() ? 1.0 : m_strategy->getCurrentFactor();
}

std::int32_t CStepperRampStrategyScale::getMinimumSteps()
{
    if (!VXK_CHECK(!m_strategy.isNull(), kCStepperRampStrategyScaleSource, 73)) {
        return 0;
    }
    return m_strategy->getMinimumSteps();
}

bool CStepperRampStrategyScale::isReverseOrder()
{
    return !m_strategy.isNull() && m_strategy->isReverseOrder();
}

void CStepperRampStrategyScale::resolve(IStepperRampStrategy& root)
{
    if (!m_strategy.isNull()) {
        m_strategy->resolve(root);
    }
}

IStepperRampStrategy::Ptr CStepperRampStrategyScale::findIn(const std::string& name,
                                                            std::vector<IStepperRampStrategy*>& visited)
{
    if (!visit(visited)) {
        return {};
    }
    if (name == getStrategyName()) {
        return Ptr(this);
    }
    return m_strategy.isNull() ? Ptr() : m_strategy->findIn(name, visited);
}

void CStepperRampStrategyScale::collectReachable(std::vector<IStepperRampStrategy*>& reachable)
{
    if (!m_strategy.isNull()) {
        reachable.push_back(m_strategy.get());
    }
}

void CStepperRampStrategyScale::dropReferences()
{
    if (!m_strategy.isNull()) {
        m_strategy->dropReferences();
    }
}

std::string CStepperRampStrategyScale::checkModel() const
{
    return m_strategy.isNull() ? "needs its \"Strategy\"" : std::string();
}

}  // namespace IOPI
