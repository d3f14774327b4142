#include "IOPI/CStepperRampStrategyDynamicSymetric.h"

#include "SERI/CSimpleCollection.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"
#include "IOPI/StepperRampShape.h"

#include <algorithm>
#include <span>
#include <utility>

namespace IOPI {

CStepperRampStrategyDynamicSymetric::CStepperRampStrategyDynamicSymetric(std::vector<std::uint16_t> ramp,
                                                                         std::int32_t minTimeCount)
    : m_minTimeCount(minTimeCount), m_ramp(std::move(ramp))
{
}

void CStepperRampStrategyDynamicSymetric::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute("MinTimeCount", m_minTimeCount, 0));
    context.streamCollection(SERI::CSimpleCollection("Ramp", m_ramp));
}

void CStepperRampStrategyDynamicSymetric::generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink)
{
    if (m_ramp.empty()) {
        return;
    }
    std::int32_t reduced = 0;
    std::int32_t extra = 0;
    splitMinTimeCount(std::max(steps, 0), m_minTimeCount, reduced, extra);
    const auto length = static_cast<std::int32_t>(m_ramp.size());
    const std::int32_t half = std::min(reduced / 2, length);
    const std::size_t top = half > 0 ? static_cast<std::size_t>(half - 1) : 0;
    const auto ramp = std::span<const std::uint16_t>(m_ramp).first(static_cast<std::size_t>(half));
    emitRampShape(ramp, m_ramp[top], reduced + extra - 2 * half, ramp, steps, timeUs, sink);
}

std::string CStepperRampStrategyDynamicSymetric::checkModel() const
{
    if (m_ramp.empty() || m_ramp.size() > kMaxRampLength) {
        return "\"Ramp\" needs 1 to 256 step times";
    }
    return {};
}

}  // namespace IOPI
