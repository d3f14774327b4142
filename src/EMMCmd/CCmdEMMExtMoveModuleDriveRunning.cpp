/*
 * Reads the target, ramp set and variable name from the script and starts the move with them; the
 * module's status goes back to the caller of requestMove unchanged.
 */
#include "EMMCmd/CCmdEMMExtMoveModuleDriveRunning.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

namespace EMMCmd {

void CCmdEMMExtMoveModuleDriveRunning::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("RampSetId", m_rampSetId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Variable", m_variable));
}

std::int32_t CCmdEMMExtMoveModuleDriveRunning::requestMove(IMoveModuleDriveRunning& module)
{
    return module.moveDriveRunningWithRamp(m_positionX, m_positionY, 0, m_rampSetId, 1);
}

// Only checks that the status is one of the two that mean waiting. It reports no result, so the
// command's end has to come from elsewhere.
void CCmdEMMExtMoveModuleDriveRunning::onPendingStatus(std::int32_t status)
{
    // The command stays pending either way.
    VXK_CHECK(status == ePending || status == eAcknowledged, "CCmdEMMExtMoveModuleDriveRunning", 1);
}

}  // namespace EMMCmd
