#include "IOPI/IStepperRampStrategy.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace IOPI {

namespace {
constexpr const char* kSource = "IStepperRampStrategy";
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
    VXK_CHECK(false, kSource, 143);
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
    if (!VXK_CHECK(m_nestingDepth >= 0, kSource, 212)) {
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
    if (name == m_strategyName) {
        return Ptr(this);
    }
    return {};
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

}  // namespace IOPI
