#include "IOPI/CStepperRampStrategyDynamic.h"

#include "SERI/CSimpleCollection.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"
#include "IOPI/StepperRampShape.h"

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
    std::int32_t reduced = 0;
    std::int32_t extra = 0;
    splitMinTimeCount(std::max(steps, 0), m_minTimeCount, reduced, extra);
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
    emitRampShape(accelerationSteps, plateauUs, plateau + extra, decelerationSteps, steps, timeUs, sink);
}

std::string CStepperRampStrategyDynamic::checkModel() const
{
    if (m_acceleration.empty() || m_acceleration.size() > kMaxRampLength || m_deceleration.empty() ||
        m_deceleration.size() > kMaxRampLength) {
        return "\"AccelerationRamp\" and \"DecelerationRamp\" need 1 to 256 step times each";
    }
    return {};
}

}  // namespace IOPI
