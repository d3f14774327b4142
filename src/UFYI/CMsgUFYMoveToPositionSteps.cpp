/*
 * Registers the move message under its class name and streams the target before the behaviour; one
 * describe serves reading and writing, so both keep that order.
 */
#include "UFYI/CMsgUFYMoveToPositionSteps.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UFYI::CMsgUFYMoveToPositionSteps, "CMsgUFYMoveToPositionSteps", 8);

namespace UFYI {

void CMsgUFYMoveToPositionSteps::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionSteps", m_positionSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

}  // namespace UFYI
