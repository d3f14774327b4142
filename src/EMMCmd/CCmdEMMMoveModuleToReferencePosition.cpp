#include "EMMCmd/CCmdEMMMoveModuleToReferencePosition.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace EMMCmd {

void CCmdEMMMoveModuleToReferencePosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("IsHoopMove", m_isHoopMove));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TimeoutMs", m_timeoutMs));
}

std::int32_t CCmdEMMMoveModuleToReferencePosition::requestMove(IMoveModuleToReferencePosition& module)
{
    return module.moveToReferencePosition(m_positionX, m_positionY, m_isHoopMove);
}

std::int32_t CCmdEMMMoveModuleToReferencePosition::getRefusedLevel() const
{
    return TCSI::kWarning;
}

}  // namespace EMMCmd
