#include "IOPI/CStepperRampStrategySimpleRamp.h"

#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"

#include <string>
#include <utility>

namespace IOPI {

CStepperRampStrategySimpleRamp::CStepperRampStrategySimpleRamp(std::vector<std::uint16_t> ramp)
    : m_ramp(std::move(ramp))
{
}

void CStepperRampStrategySimpleRamp::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamCollection(SERI::CSimpleCollection("Ramp", m_ramp));
}

void CStepperRampStrategySimpleRamp::generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink)
{
    if (sink == nullptr) {
        steps -= getRampLength();
        timeUs -= getRampTimeUs();
        return;
    }
    sink->beginBlock(1);
    for (const std::uint16_t stepTimeUs : m_ramp) {
        --steps;
        timeUs -= stepTimeUs;
        sink->addStep(stepTimeUs);
    }
    sink->endBlock();
}

std::int32_t CStepperRampStrategySimpleRamp::getMinimumSteps()
{
    return getRampLength();
}

std::string CStepperRampStrategySimpleRamp::checkModel() const
{
    if (m_ramp.size() > kMaxListLength) {
        return "more than " + std::to_string(kMaxListLength) + " step times in \"Ramp\"";
    }
    return {};
}

std::int32_t CStepperRampStrategySimpleRamp::getRampTimeUs() const
{
    std::int32_t sum = 0;
    for (const std::uint16_t stepTimeUs : m_ramp) {
        sum += stepTimeUs;
    }
    return sum;
}

}  // namespace IOPI
