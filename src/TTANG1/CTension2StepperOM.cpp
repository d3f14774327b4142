/*
 * Converts between tension and stepper positions along a line set by two corners, which arrive
 * through the streamed attributes or setCorners. getSteps builds on getOffsetSteps and adds the
 * adjustment parameter; getTension takes that shift off again before it inverts the line. The
 * conversions divide by the corner differences without testing them, so checkConfiguration has to
 * pass first.
 */
#include "TTANG1/CTension2StepperOM.h"

#include "TTANG1/TensionParameters.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace TTANG1 {

void CTension2StepperOM::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("TensionMin", m_tensionMin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("TensionMax", m_tensionMax));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("StepMin", m_stepMin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("StepMax", m_stepMax));
}

void CTension2StepperOM::setCorners(double tensionMin, double tensionMax, std::int32_t stepMin, std::int32_t stepMax)
{
    m_tensionMin = tensionMin;
    m_tensionMax = tensionMax;
    m_stepMin = stepMin;
    m_stepMax = stepMax;
}

bool CTension2StepperOM::checkConfiguration()
{
    // Equal corners would make the conversions divide by zero. NaN compares unequal even to
    // itself, so the finite tests are what catches it. Descending corners pass.
    if (m_tensionMin == m_tensionMax || m_stepMin == m_stepMax || !std::isfinite(m_tensionMin) ||
        !std::isfinite(m_tensionMax)) {
        TCSI::trace(TCSI::Channel::TTANG1, TCSI::kError, TCSI::kDefault,
                    std::string(kClassName) + ": TensionMin and TensionMax, StepMin and StepMax must differ");
        return false;
    }
    return true;
}

// With tension corners 0 and 10 and step corners 100 and 1100, an input of 50 becomes 5.0, a count
// of 500 and position 600.
bool CTension2StepperOM::getOffsetSteps(double tensionDifference, std::int32_t& steps)
{
    std::int32_t adjustment = 0;
    if (!readParameter(kParamThreadTensionAdjustment, adjustment)) {
        return false;
    }
    // std::clamp requires its lower bound first, and the corners may be descending.
    const double low = std::min(m_tensionMin, m_tensionMax);
    const double high = std::max(m_tensionMin, m_tensionMax);
    const double tension = std::clamp(tensionDifference / 10.0, low, high);
    std::int32_t count = 0;
    if (!toSteps(static_cast<double>(m_stepMax - m_stepMin) * tension / (m_tensionMax - m_tensionMin), count)) {
        return false;
    }
    const std::int64_t lowSteps = std::min(m_stepMin, m_stepMax);
    const std::int64_t highSteps = std::max(m_stepMin, m_stepMax);
    steps = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{m_stepMin} + count, lowSteps, highSteps));
    return true;
}

bool CTension2StepperOM::getSteps(double tension, std::int32_t& steps)
{
    std::int32_t offset = 0;
    std::int32_t adjustment = 0;
    if (!readParameter(kParamThreadTensionAdjustment, adjustment) || !getOffsetSteps(tension, offset)) {
        return false;
    }
    // The shift comes after the corner limits, so it can carry the result past them: 1100 with a
    // shift of 20 gives 1120. A sum outside 32 bits fails and leaves `steps` untouched.
    const std::int64_t sum = std::int64_t{offset} + adjustment;
    if (sum > INT32_MAX || sum < INT32_MIN) {
        return false;
    }
    steps = static_cast<std::int32_t>(sum);
    return true;
}

bool CTension2StepperOM::getTension(std::int32_t steps, double& tension)
{
    std::int32_t adjustment = 0;
    if (!readParameter(kParamThreadTensionAdjustment, adjustment)) {
        return false;
    }
    const std::int64_t lowSteps = std::min(m_stepMin, m_stepMax);
    const std::int64_t highSteps = std::max(m_stepMin, m_stepMax);
    // Undoes the shift in 64 bits, then limits to the step corners: 620 with a shift of 20 gives
    // 600, and from that tension 5.0 for corners 0 to 10 and 100 to 1100.
    const auto shifted =
        static_cast<double>(std::clamp<std::int64_t>(std::int64_t{steps} - adjustment, lowSteps, highSteps));
    const double value =
        (m_tensionMax - m_tensionMin) * (shifted - m_stepMin) / static_cast<double>(m_stepMax - m_stepMin);
    tension = std::clamp(value, std::min(m_tensionMin, m_tensionMax), std::max(m_tensionMin, m_tensionMax));
    return true;
}

}  // namespace TTANG1
