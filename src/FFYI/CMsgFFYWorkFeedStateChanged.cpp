/*
 * Publishes the feed axis state and gives access to the latest one. A sender fills a complete
 * message, position and mapping together, so readers never combine values from two states. Readers
 * either take the whole message through getLatest or only its work feed through
 * getLatestWorkFeedMm.
 */
#include "FFYI/CMsgFFYWorkFeedStateChanged.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(FFYI::CMsgFFYWorkFeedStateChanged, "CMsgFFYWorkFeedStateChanged", 8);

namespace FFYI {

std::uint32_t CMsgFFYWorkFeedStateChanged::CMsgFFYWorkFeedStateChangedSender::sendMsgFFYWorkFeedStateChanged(
    const PARI::CNullableValue<std::int32_t>& workFeedSteps, const PARI::CNullableValue<double>& workFeedMm,
    std::int32_t minSteps, std::int32_t maxSteps, float minMm, float maxMm, std::int32_t mappingStepOrg,
    float mappingMmOrg)
{
    auto* message = new CMsgFFYWorkFeedStateChanged();
    // Flag and value are copied separately, so a null position still carries some number; readers
    // must test isNull before they use m_value.
    message->m_workFeedSteps.m_isNull = workFeedSteps.m_isNull;
    message->m_workFeedSteps.m_value = workFeedSteps.m_value;
    message->m_workFeedMm.m_isNull = workFeedMm.m_isNull;
    message->m_workFeedMm.m_value = workFeedMm.m_value;
    message->m_minSteps = minSteps;
    message->m_maxSteps = maxSteps;
    message->m_minMm = minMm;
    message->m_maxMm = maxMm;
    message->m_mappingStepOrg = mappingStepOrg;
    message->m_mappingMmOrg = mappingMmOrg;
    return send(message);
}

MSGI::CMsgRef CMsgFFYWorkFeedStateChanged::getLatest()
{
    return getClassChannel().getLastMessage();
}

PARI::CNullableValue<double> CMsgFFYWorkFeedStateChanged::getLatestWorkFeedMm()
{
    // This reference must stay in scope while `state` is used, as the pointer is taken from it.
    const MSGI::CMsgRef latest = getLatest();
    const CMsgFFYWorkFeedStateChanged* state = asState(latest);
    // The order matters: the state is tested before its work feed is read.
    if (state == nullptr || state->m_workFeedMm.isNull()) {
        return {};
    }
    // Returns the number by value, so the result stays usable after the reference is gone.
    return PARI::CNullableValue<double>(state->m_workFeedMm.m_value);
}

void CMsgFFYWorkFeedStateChanged::describe(SERI::ISerContext& context)
{
    // The two nullable values are streamed as complex attributes because each consists of a null
    // flag and a number; the plain numbers below need only simple ones.
    context.streamComplexAttribute(SERI::CComplexAttribute("WorkFeedSteps", m_workFeedSteps));
    context.streamComplexAttribute(SERI::CComplexAttribute("WorkFeedMm", m_workFeedMm));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("WorkFeedMinSteps", m_minSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("WorkFeedMaxSteps", m_maxSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("WorkFeedMinMm", m_minMm));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("WorkFeedMaxMm", m_maxMm));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("WorkFeedMappingStepOrg", m_mappingStepOrg));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("WorkFeedMappingMmOrg", m_mappingMmOrg));
}

}  // namespace FFYI
