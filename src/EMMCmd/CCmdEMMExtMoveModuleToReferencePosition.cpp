/*
 * Supplies the ramp variant of the reference move: requestMove hands the target and the ramp set
 * to the module and returns its status to the caller.
 */
#include "EMMCmd/CCmdEMMExtMoveModuleToReferencePosition.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMExtMoveModuleToReferencePosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("RampSetId", m_rampSetId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TimeoutMs", m_timeoutMs));
}

// TimeoutMs is not part of the request; the module gets the position, the ramp set and two fixed
// values.
std::int32_t CCmdEMMExtMoveModuleToReferencePosition::requestMove(IMoveModuleToReferencePosition& module)
{
    return module.moveToReferencePositionWithRamp(m_positionX, m_positionY, 0, m_rampSetId, 1);
}

}  // namespace EMMCmd
