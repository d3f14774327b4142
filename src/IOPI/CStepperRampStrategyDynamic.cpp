#include "IOPI/CStepperRampStrategyDynamic.h"

#include "SERI/CSimpleCollection.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>
#include <utility>

namespace IOPI {

CStepperRampStrategyDynamic::CStepperRampStrategyDynamic(std::vector<std::uint16_t> acceleration,
                                                         std::vector<std::uint16_t> deceleration,
                                                         std::int32_t minTimeCount)
    : m_minTimeCount(minTimeCount), m_acceleration(std::move(acceleration)), m_deceleration(std::move(deceleration))
{
}

void CStepperRampStrategyDynamic::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute("MinTimeCount", m_minTimeCount, 0));
    context.streamCollection(SERI::CSimpleCollection("AccelerationRamp", m_acceleration));
    context.streamCollection(SERI::CSimpleCollection("DecelerationRamp", m_deceleration));
}

void CStepperRampStrategyDynamic::generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink)
{
    if (m_acceleration.empty() || m_deceleration.empty()) {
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
    std::vector<std::uint16_t> accelerationSteps;
    std::vector<std::uint16_t> decelerationSteps;
    std::int32_t plateau = 0;
    std::uint16_t plateauUs = m_deceleration.front();
    std::size_t ia = 0;
    std::size_t id = 0;
    while (reduced > 0 &&
           static_cast<std::int32_t>(accelerationSteps.size() + decelerationSteps.size()) + plateau < reduced) {
        const bool accelerationDone = ia >= m_acceleration.size();
        const bool decelerationDone = id >= m_deceleration.size();
        const std::uint16_t a = m_acceleration[std::min(ia, m_acceleration.size() - 1)];
        const std::uint16_t d = m_deceleration[std::min(id, m_deceleration.size() - 1)];
        plateauUs = d;
        if (accelerationDone && decelerationDone) {
            // Only the plateau grows from here.
            plateau = reduced - static_cast<std::int32_t>(accelerationSteps.size() + decelerationSteps.size());
            break;
        }
        if (a >= d) {
            if (!accelerationDone) {
                accelerationSteps.push_back(a);
                ++ia;
            } else {
                ++plateau;
            }
        } else if (decelerationDone) {
            ++plateau;
        } else {
            decelerationSteps.push_back(d);
            ++id;
        }
    }
    plateau += extra;
    std::int32_t blocks = 0;
    std::int32_t maxRepeat = 0;
    if (sink != nullptr) {
        maxRepeat = sink->getMaxRepeatCount();
        if (maxRepeat > 0) {
            blocks = plateau / maxRepeat;
            plateau -= blocks * maxRepeat;
        }
    }
    if (!accelerationSteps.empty()) {
        if (sink != nullptr) {
            sink->beginBlock(1);
        }
        for (const std::uint16_t stepUs : accelerationSteps) {
            emitStep(stepUs, steps, timeUs, sink);
        }
        if (sink != nullptr) {
            sink->endBlock();
        }
    }
    const auto runBlock = [&](std::int32_t repeat) {
        if (sink != nullptr) {
            sink->beginBlock(repeat);
        }
        emitStep(plateauUs, steps, timeUs, sink);
        for (std::int32_t i = 1; i < repeat; ++i) {
            emitStep(plateauUs, steps, timeUs, nullptr);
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
    if (!decelerationSteps.empty()) {
        if (sink != nullptr) {
            sink->beginBlock(1);
        }
        for (auto stepUs = decelerationSteps.rbegin(); stepUs != decelerationSteps.rend(); ++stepUs) {
            emitStep(*stepUs, steps, timeUs, sink);
        }
        if (sink != nullptr) {
            sink->endBlock();
        }
    }
}

std::string CStepperRampStrategyDynamic::checkModel() const
{
    if (m_acceleration.empty() || m_acceleration.size() > kMaxRampLength || m_deceleration.empty() ||
        m_deceleration.size() > kMaxRampLength) {
        return "\"AccelerationRamp\" and \"DecelerationRamp\" need 1 to 256 step times each";
    }
    return {};
}

void CStepperRampStrategyDynamic::emitStep(std::uint16_t stepUs, std::int32_t& steps, std::int32_t& timeUs,
                                           IStepperRampCB* sink)
{
    timeUs -= stepUs;
    --steps;
    if (sink != nullptr) {
        sink->addStep(stepUs);
    }
}

}  // namespace IOPI
