#include "EMMCmd/CCmdEMMMoveModuleDriveRunning.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMMoveModuleDriveRunning::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Variable", m_variable));
}

std::int32_t CCmdEMMMoveModuleDriveRunning::requestMove(IMoveModuleDriveRunning& module)
{
    return module.moveDriveRunning(m_positionX, m_positionY);
}

}  // namespace EMMCmd
