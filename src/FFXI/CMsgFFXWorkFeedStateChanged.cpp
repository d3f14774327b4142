#include "FFXI/CMsgFFXWorkFeedStateChanged.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <cmath>
#include <limits>

MSGI_DEFINE_MESSAGE_CLASS(FFXI::CMsgFFXWorkFeedStateChanged, "CMsgFFXWorkFeedStateChanged", 8);

namespace FFXI {

namespace {

// A state from outside may carry a range of width 0: no conversion then.
bool isConvertible(std::int32_t minSteps, std::int32_t maxSteps, float minMm, float maxMm)
{
    if (minSteps != maxSteps && minMm != maxMm) {
        return true;
    }
    TCSI::trace(CMsgFFXWorkFeedStateChanged::getClassChannel().getTraceChannel(), TCSI::kError, TCSI::kDefault,
                "CMsgFFXWorkFeedStateChanged: the work-feed range is empty, no conversion between steps and mm");
    return false;
}

}  // namespace

MSGI::CMsgRef CMsgFFXWorkFeedStateChanged::getLatest()
{
    return getClassChannel().getLastMessage();
}

std::size_t CMsgFFXWorkFeedStateChanged::getSenderCount()
{
    return getClassChannel().getSenderCount();
}

PARI::CNullableValue<float> CMsgFFXWorkFeedStateChanged::stepsToMm(std::int32_t steps)
{
    const MSGI::CMsgRef latest = getLatest();
    const CMsgFFXWorkFeedStateChanged* state = asState(latest);
    return state != nullptr ? state->toMm(steps) : PARI::CNullableValue<float>();
}

PARI::CNullableValue<std::int32_t> CMsgFFXWorkFeedStateChanged::mmToSteps(float mm)
{
    const MSGI::CMsgRef latest = getLatest();
    const CMsgFFXWorkFeedStateChanged* state = asState(latest);
    return state != nullptr ? state->toSteps(mm) : PARI::CNullableValue<std::int32_t>();
}

PARI::CNullableValue<float> CMsgFFXWorkFeedStateChanged::toMm(std::int32_t steps) const
{
    if (!isConvertible(m_workFeedMinSteps, m_workFeedMaxSteps, m_workFeedMinMm, m_workFeedMaxMm)) {
        return {};
    }
    const float mm = static_cast<float>(std::int64_t{steps} - m_workFeedMappingStepOrg) *
                         (m_workFeedMaxMm - m_workFeedMinMm) /
                         static_cast<float>(std::int64_t{m_workFeedMaxSteps} - m_workFeedMinSteps) +
                     m_workFeedMappingMmOrg;
    if (!std::isfinite(mm)) {
        return {};
    }
    return PARI::CNullableValue<float>(mm);
}

PARI::CNullableValue<std::int32_t> CMsgFFXWorkFeedStateChanged::toSteps(float mm) const
{
    if (!isConvertible(m_workFeedMinSteps, m_workFeedMaxSteps, m_workFeedMinMm, m_workFeedMaxMm)) {
        return {};
    }
    const float q = static_cast<float>(std::int64_t{m_workFeedMaxSteps} - m_workFeedMinSteps) *
                    (mm - m_workFeedMappingMmOrg) / (m_workFeedMaxMm - m_workFeedMinMm);
    const double half = q >= 0.0F ? 0.5 : -0.5;
    const double rounded = std::trunc(static_cast<double>(q) + half) + m_workFeedMappingStepOrg;
    // A value from outside (a script, the host) may be no number or far out.
    if (!std::isfinite(rounded) || rounded > std::numeric_limits<std::int32_t>::max() ||
        rounded < std::numeric_limits<std::int32_t>::min()) {
        return {};
    }
    return PARI::CNullableValue<std::int32_t>(static_cast<std::int32_t>(rounded));
}

void CMsgFFXWorkFeedStateChanged::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("WorkFeedSteps", m_workFeedSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("WorkFeedMinSteps", m_workFeedMinSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("WorkFeedMaxSteps", m_workFeedMaxSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("WorkFeedMinMm", m_workFeedMinMm));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("WorkFeedMaxMm", m_workFeedMaxMm));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("WorkFeedMappingStepOrg", m_workFeedMappingStepOrg));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("WorkFeedMappingMmOrg", m_workFeedMappingMmOrg));
}

}  // namespace FFXI
