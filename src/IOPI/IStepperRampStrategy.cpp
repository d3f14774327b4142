#include "IOPI/IStepperRampStrategy.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>

namespace IOPI {

namespace {
constexpr const char* kIStepperRampStrategySource = "IStepperRampStrategy";
}  // namespace

IStepperRampStrategy::IStepperRampCB::~IStepperRampCB() = default;

std::int32_t IStepperRampStrategy::IStepperRampCB::getMaxRepeatCount()
{
    return 255;
}

void IStepperRampStrategy::IStepperRampCB::onBlockEnd()
{
}

void IStepperRampStrategy::IStepperRampCB::addDelay(std::uint16_t /*delayUs*/)
{
}

void IStepperRampStrategy::IStepperRampCB::enableStallGuard()
{
}

void IStepperRampStrategy::IStepperRampCB::invertDirection()
{
    VXK_CHECK(false, kIStepperRampStrategySource, 143);
}

void IStepperRampStrategy::IStepperRampCB::onBlockBegin(std::int32_t /*repeatCount*/)
{
}

void IStepperRampStrategy::IStepperRampCB::setCurrentTable(const std::vector<std::int32_t>& /*table*/,
                                                           std::uint16_t /*tableIndex*/,
                                                           IStepperRampStrategy& /*owner*/)
{
}

void IStepperRampStrategy::IStepperRampCB::addStep(std::uint16_t /*stepTimeUs*/)
{
}

void IStepperRampStrategy::IStepperRampCB::selectCurrentTable(std::uint16_t /*tableIndex*/)
{
}

void IStepperRampStrategy::IStepperRampCB::setTableItemIndex(std::int32_t& /*itemIndex*/)
{
}

void IStepperRampStrategy::IStepperRampCB::setStepDivisor(std::uint16_t /*divisor*/)
{
}

void IStepperRampStrategy::IStepperRampCB::beginBlock(std::int32_t repeatCount)
{
    ++m_nestingDepth;
    if (m_nestingDepth == 1) {
        onBlockBegin(repeatCount);
    }
}

void IStepperRampStrategy::IStepperRampCB::endBlock()
{
    --m_nestingDepth;
    if (!VXK_CHECK(m_nestingDepth >= 0, kIStepperRampStrategySource, 212)) {
        m_nestingDepth = 0;
        return;
    }
    if (m_nestingDepth == 0) {
        onBlockEnd();
    }
}

IStepperRampStrategy::~IStepperRampStrategy() = default;

SERI::IInputStreamer& IStepperRampStrategy::read(SERI::IInputStreamer& in)
{
    m_reading = true;
    SERI::IComplexType::read(in);
    const std::string problem = checkModel();
    if (!problem.empty()) {
        TCSI::trace(TCSI::Channel::IOPI, TCSI::kError, TCSI::kDefault,
                    std::string("Stepper strategy '") + m_strategyName + "' refused: " + problem);
        in.setFormatError(getClassName());
    }
    resolve(*this);
    return in;
}

SERI::IOutputStreamer& IStepperRampStrategy::write(SERI::IOutputStreamer& out)
{
    m_reading = false;
    return SERI::IComplexType::write(out);
}

void IStepperRampStrategy::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StrategyName", m_strategyName));
}

double IStepperRampStrategy::getCurrentFactor()
{
    return 1.0;
}

bool IStepperRampStrategy::isReverseOrder()
{
    return false;
}

void IStepperRampStrategy::resolve(IStepperRampStrategy& /*root*/)
{
}

IStepperRampStrategy::Ptr IStepperRampStrategy::findByName(const std::string& name)
{
    std::vector<IStepperRampStrategy*> visited;
    return findIn(name, visited);
}

IStepperRampStrategy::Ptr IStepperRampStrategy::findIn(const std::string& name,
                                                       std::vector<IStepperRampStrategy*>& visited)
{
    if (visit(visited) && name == m_strategyName) {
        return Ptr(this);
    }
    return {};
}

bool IStepperRampStrategy::visit(std::vector<IStepperRampStrategy*>& visited)
{
    if (std::find(visited.begin(), visited.end(), this) != visited.end()) {
        return false;
    }
    visited.push_back(this);
    return true;
}

void IStepperRampStrategy::describeEmbedded(SERI::ISerContext& context, const char* name, Ptr& strategy)
{
    if (isReading()) {
        IStepperRampStrategy* read = nullptr;
        context.streamComplexAttribute(SERI::CComplexAttribute(name, read, &SERI::CGlobalFactory::instance()));
        strategy.reset(read);
    } else {
        IStepperRampStrategy* written = strategy.isNull() ? nullptr : strategy.get();
        context.streamComplexAttribute(SERI::CComplexAttribute(name, written, &SERI::CGlobalFactory::instance()));
    }
}

void IStepperRampStrategy::addDelays(IStepperRampCB& sink, std::int32_t delayUs)
{
    constexpr std::int32_t kPortionUs = 10000;
    while (delayUs > kPortionUs) {
        sink.addDelay(static_cast<std::uint16_t>(kPortionUs));
        delayUs -= kPortionUs;
    }
    if (delayUs > 0) {
        sink.addDelay(static_cast<std::uint16_t>(delayUs));
    }
}

void IStepperRampStrategy::collectReachable(std::vector<IStepperRampStrategy*>& /*reachable*/)
{
}

void IStepperRampStrategy::dropReferences()
{
}

std::string IStepperRampStrategy::checkModel() const
{
    return {};
}

std::string IStepperRampStrategy::checkResolved() const
{
    return {};
}

}  // namespace IOPI
