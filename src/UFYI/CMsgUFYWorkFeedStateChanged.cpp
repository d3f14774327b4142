#include "UFYI/CMsgUFYWorkFeedStateChanged.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UFYI::CMsgUFYWorkFeedStateChanged, "CMsgUFYWorkFeedStateChanged", 8);

namespace UFYI {

MSGI::CMsgRef CMsgUFYWorkFeedStateChanged::getLatest()
{
    return getClassChannel().getLastMessage();
}

PARI::CNullableValue<double> CMsgUFYWorkFeedStateChanged::getLatestWorkFeedMm()
{
    const MSGI::CMsgRef latest = getLatest();
    const CMsgUFYWorkFeedStateChanged* state = asState(latest);
    if (state == nullptr || state->m_workFeedMm.isNull()) {
        return {};
    }
    return PARI::CNullableValue<double>(state->m_workFeedMm.m_value);
}

void CMsgUFYWorkFeedStateChanged::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("WorkFeedSteps", m_workFeedSteps));
    context.streamComplexAttribute(SERI::CComplexAttribute("WorkFeedMm", m_workFeedMm));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("WorkFeedMinSteps", m_workFeedMinSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("WorkFeedMaxSteps", m_workFeedMaxSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("WorkFeedMinMm", m_workFeedMinMm));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("WorkFeedMaxMm", m_workFeedMaxMm));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("WorkFeedMappingStepOrg", m_workFeedMappingStepOrg));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("WorkFeedMappingMmOrg", m_workFeedMappingMmOrg));
}

}  // namespace UFYI
