#include "EMMCmd/CCmdEMMMoveModuleToHoopPosition.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMMoveModuleToHoopPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TimeoutMs", m_timeoutMs));
}

std::int32_t CCmdEMMMoveModuleToHoopPosition::requestMove(IMoveModuleToReferencePosition& module)
{
    return module.moveToHoopPosition(m_positionX, m_positionY);
}

}  // namespace EMMCmd
