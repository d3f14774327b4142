/*
 * Turns a relative move into an absolute one by adding the offsets to the position in the last
 * hoop status.
 */
#include "EBYI/CCmdEBYMoveModuleRelative.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EBYI {

void CCmdEBYMoveModuleRelative::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("OffsetX", m_offsetX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("OffsetY", m_offsetY));
}

void CCmdEBYMoveModuleRelative::doExecute()
{
    const MSGI::CMsgRef last = CMsgEBYHoopStatus::getLastMessage();
    const auto* status = dynamic_cast<const CMsgEBYHoopStatus*>(last.get());
    if (status == nullptr) {
        notifyFailed();
        return;
    }
    // Set before the wait starts, because `sendRequest` reads both targets: a last X of 100 with
    // an offset of -30 asks for 70.
    m_targetX = status->getPosInHoopX() + m_offsetX;
    m_targetY = status->getPosInHoopY() + m_offsetY;
    startWaiting(kTimeoutMs);
}

void CCmdEBYMoveModuleRelative::sendRequest()
{
    sendMsgEBYMoveHoopToPosition(m_targetX, m_targetY);
}

}  // namespace EBYI
