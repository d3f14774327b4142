/*
 * Hands the position id to the hoop through the base class's request-and-wait sequence and judges
 * the status that answers it.
 */
#include "EBYI/CCmdEBYMoveHoopToDefinedPosition.h"

#include "EBYI/IEbyHoop.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EBYI {

void CCmdEBYMoveHoopToDefinedPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionId", m_positionId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MoveTimeoutMs", m_moveTimeoutMs, false));
}

void CCmdEBYMoveHoopToDefinedPosition::doExecute()
{
    if (IEbyHoop::getInstance() == nullptr) {
        notifySuccessful();
        return;
    }
    // A timeout of 0, the value kept when the attribute is absent, means waiting without a limit.
    startWaiting(m_moveTimeoutMs);
}

void CCmdEBYMoveHoopToDefinedPosition::sendRequest()
{
    sendMsgEBYMoveHoopToDefinedPosition(m_positionId);
}

bool CCmdEBYMoveHoopToDefinedPosition::isSuccess(const CMsgEBYHoopStatus& status) const
{
    // Only status 2 counts as a failure; 0, 1 and 3, for example, all succeed.
    return status.getMovingStatus() != kFailedStatus;
}

}  // namespace EBYI
