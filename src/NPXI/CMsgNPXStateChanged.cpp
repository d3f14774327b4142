/*
 * Publishes the stepper state and converts between steps and millimetres with it. The static
 * conversions fetch the latest message from the class channel and run toSteps() or toMm() on it,
 * so a caller needs no access to the stepper handler. Both share one linear mapping through the
 * origin pair and return null where the result is not a usable number.
 */
#include "NPXI/CMsgNPXStateChanged.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>
#include <cmath>
#include <limits>

MSGI_DEFINE_MESSAGE_CLASS(NPXI::CMsgNPXStateChanged, "CMsgNPXStateChanged", 8);

namespace NPXI {

std::uint32_t CMsgNPXStateChanged::CMsgNPXStateChangedSender::sendMsgNPXStateChanged(
    const PARI::CNullableValue<std::int32_t>& positionSteps, std::int32_t minSteps, std::int32_t maxSteps, float minMm,
    float maxMm, std::int32_t mappingStepOrg, float mappingMmOrg)
{
    auto* message = new CMsgNPXStateChanged();
    // The null flag travels with the value, so receivers can tell an unknown position from
    // position 0.
    message->m_positionSteps.m_isNull = positionSteps.m_isNull;
    message->m_positionSteps.m_value = positionSteps.m_value;
    message->m_minSteps = minSteps;
    message->m_maxSteps = maxSteps;
    message->m_minMm = minMm;
    message->m_maxMm = maxMm;
    message->m_mappingStepOrg = mappingStepOrg;
    message->m_mappingMmOrg = mappingMmOrg;
    return send(message);
}

MSGI::CMsgRef CMsgNPXStateChanged::getLatest()
{
    return getClassChannel().getLastMessage();
}

PARI::CNullableValue<std::int32_t> CMsgNPXStateChanged::mmToSteps(float mm)
{
    // The reference stays in a local while the raw pointer taken from it is in use.
    const MSGI::CMsgRef latest = getLatest();
    const CMsgNPXStateChanged* state = asState(latest);
    return state != nullptr ? state->toSteps(mm) : PARI::CNullableValue<std::int32_t>();
}

PARI::CNullableValue<float> CMsgNPXStateChanged::stepsToMm(std::int32_t steps)
{
    const MSGI::CMsgRef latest = getLatest();
    const CMsgNPXStateChanged* state = asState(latest);
    return state != nullptr ? state->toMm(steps) : PARI::CNullableValue<float>();
}

PARI::CNullableValue<std::int32_t> CMsgNPXStateChanged::toSteps(float mm) const
{
    // Steps from the origin, not yet rounded. The width is taken in 64 bits because the difference
    // of two int32 values can overflow. With steps -100 to 100, millimetres -5 to 5 and both
    // origins 0, 2.5 mm gives 200 * 2.5 / 10 = 50.
    const float q =
        static_cast<float>(std::int64_t{m_maxSteps} - m_minSteps) * (mm - m_mappingMmOrg) / (m_maxMm - m_minMm);
    const double half = q >= 0.0F ? 0.5 : -0.5;
    // Rounds before the origin is added, so halves go away from the origin: q = -2.5 becomes -3,
    // and with a step origin of 10 the result is 7. In double, a q just below 0.5 is not lifted to
    // 1 by the addition.
    const double rounded = std::trunc(static_cast<double>(q) + half) + m_mappingStepOrg;
    // A value from outside (a script, the host) may be no number or far out.
    if (!std::isfinite(rounded) || rounded > std::numeric_limits<std::int32_t>::max() ||
        rounded < std::numeric_limits<std::int32_t>::min()) {
        // Millimetre ends that are equal also lead here, as the division then gives infinity or
        // NaN. The test must come before the cast, which is undefined for values outside int32.
        return {};
    }
    return PARI::CNullableValue<std::int32_t>(static_cast<std::int32_t>(rounded));
}

PARI::CNullableValue<float> CMsgNPXStateChanged::toMm(std::int32_t steps) const
{
    // The inverse of toSteps(): with the same ranges, step 50 gives 50 * 10 / 200 = 2.5 mm. Equal
    // step ends divide by zero, which the check below turns into null.
    const float mm = static_cast<float>(std::int64_t{steps} - m_mappingStepOrg) * (m_maxMm - m_minMm) /
                         static_cast<float>(std::int64_t{m_maxSteps} - m_minSteps) +
                     m_mappingMmOrg;
    if (!std::isfinite(mm)) {
        return {};
    }
    return PARI::CNullableValue<float>(mm);
}

bool CMsgNPXStateChanged::isInRange(std::int32_t steps) const
{
    // The ends may be stored in reverse: with MinSteps 100 and MaxSteps -100, step 0 is still in
    // range.
    return steps >= std::min(m_minSteps, m_maxSteps) && steps <= std::max(m_minSteps, m_maxSteps);
}

void CMsgNPXStateChanged::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("PositionSteps", m_positionSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MinSteps", m_minSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MaxSteps", m_maxSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("MinMm", m_minMm));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("MaxMm", m_maxMm));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MappingStepOrg", m_mappingStepOrg));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("MappingMmOrg", m_mappingMmOrg));
}

}  // namespace NPXI
