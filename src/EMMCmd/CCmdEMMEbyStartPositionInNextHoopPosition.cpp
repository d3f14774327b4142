/*
 * Converts a position between two hoops by keeping its offset from the hoop's start point: the
 * current hoop comes from the last hoop status message, the next one from the script. The results
 * go into the script variables whose names m_positionX and m_positionY hold.
 */
#include "EMMCmd/CCmdEMMEbyStartPositionInNextHoopPosition.h"

#include "EBYI/CMsgEBYHoopStatus.h"
#include "EMMCmd/ScriptCmdSupport.h"
#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMEbyStartPositionInNextHoopPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("HoopType", m_hoopType));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionY", m_positionY));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RequestedPositionX", m_requestedPositionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RequestedPositionY", m_requestedPositionY));
}

void CCmdEMMEbyStartPositionInNextHoopPosition::doExecute()
{
    const MSGI::CMsgRef last = EBYI::CMsgEBYHoopStatus::getLastMessage();
    const auto* status = dynamic_cast<const EBYI::CMsgEBYHoopStatus*>(last.get());
    // Only the low 16 bits count, so a HoopType of 0x10000 gives id 0 and fails.
    const auto nextHoopId = static_cast<std::uint16_t>(static_cast<std::uint32_t>(m_hoopType) & 0xFFFFU);
    if (status == nullptr || status->getHoopType() == 0 || nextHoopId == 0) {
        notifyFailed();
        return;
    }
    HGD::CHoopMgr& manager = HGD::CHoopMgr::getInstance();
    const HGD::CHoop* current = manager.getHoop(status->getHoopType());
    const HGD::CHoop* next = manager.getHoop(nextHoopId);
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Requested 100, current start 20 and next start 50 give 100 - 20 + 50 = 130. An unknown hoop
    // leaves both values at 0, which the test below turns into a failure before either variable is
    // written.
    if (current != nullptr && next != nullptr) {
        x = m_requestedPositionX - current->getStartPoint().getX() + next->getStartPoint().getX();
        y = m_requestedPositionY - current->getStartPoint().getY() + next->getStartPoint().getY();
    }
    if (x == 0 || y == 0) {
        notifyFailed();
        return;
    }
    writeVariable(*this, m_positionX, x);
    writeVariable(*this, m_positionY, y);
    notifySuccessful();
}

}  // namespace EMMCmd
