#include "PFPI/CMsgPFPStepperStateChanged.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(PFPI::CMsgPFPStepperStateChanged, "CMsgPFPStepperStateChanged", 8);

namespace PFPI {

MSGI::CMsgRef CMsgPFPStepperStateChanged::getLatest()
{
    return getClassChannel().getLastMessage();
}

void CMsgPFPStepperStateChanged::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("PositionSteps", m_positionSteps));
    context.streamComplexAttribute(SERI::CComplexAttribute("NextPositionSteps", m_nextPositionSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MinSteps", m_minSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MaxSteps", m_maxSteps));
}

}  // namespace PFPI
