#include "IOPI/CStepperRampStrategyDynamicSymetric.h"

#include "SERI/CSimpleCollection.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>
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
    const std::int32_t count = std::max(steps, 0);
    const std::int32_t minTime = m_minTimeCount;
    std::int32_t reduced = count;
    std::int32_t extra = 0;
    if (minTime >= 2 && count != 0) {
        if (count > minTime) {
            extra = minTime - 2;
            reduced = count - extra;
        } else {
            extra = count - 1;
            reduced = 1;
        }
    }
    const auto length = static_cast<std::int32_t>(m_ramp.size());
    const std::int32_t half = std::min(reduced / 2, length);
    std::int32_t plateau = reduced + extra - 2 * half;
    const std::size_t top = half > 0 ? static_cast<std::size_t>(half - 1) : 0;
    std::int32_t blocks = 0;
    std::int32_t maxRepeat = 0;
    if (sink != nullptr) {
        maxRepeat = sink->getMaxRepeatCount();
        if (maxRepeat > 0) {
            blocks = plateau / maxRepeat;
            plateau -= blocks * maxRepeat;
        }
    }
    if (half > 0) {
        if (sink != nullptr) {
            sink->beginBlock(1);
        }
        for (std::int32_t index = 0; index < half; ++index) {
            emitStep(static_cast<std::size_t>(index), steps, timeUs, sink);
        }
        if (sink != nullptr) {
            sink->endBlock();
        }
    }
    const auto runBlock = [&](std::int32_t repeat) {
        if (sink != nullptr) {
            sink->beginBlock(repeat);
        }
        emitStep(top, steps, timeUs, sink);
        for (std::int32_t i = 1; i < repeat; ++i) {
            emitStep(top, steps, timeUs, nullptr);
        }
        if (sink != nullptr) {
            sink->endBlock();
        }
    };
    for (std::int32_t block = 0; block < blocks; ++block) {
        runBlock(maxRepeat);
    }
    if (plateau != 0) {
        runBlock(plateau);
    }
    if (half > 0) {
        if (sink != nullptr) {
            sink->beginBlock(1);
        }
        for (std::int32_t index = half - 1; index >= 0; --index) {
            emitStep(static_cast<std::size_t>(index), steps, timeUs, sink);
        }
        if (sink != nullptr) {
            sink->endBlock();
        }
    }
}

std::string CStepperRampStrategyDynamicSymetric::checkModel() const
{
    if (m_ramp.empty() || m_ramp.size() > kMaxRampLength) {
        return "\"Ramp\" needs 1 to 256 step times";
    }
    return {};
}

void CStepperRampStrategyDynamicSymetric::emitStep(std::size_t index, std::int32_t& steps, std::int32_t& timeUs,
                                                   IStepperRampCB* sink) const
{
    const std::uint16_t stepUs = m_ramp[std::min(index, m_ramp.size() - 1)];
    timeUs -= stepUs;
    --steps;
    if (sink != nullptr) {
        sink->addStep(stepUs);
    }
}

}  // namespace IOPI
