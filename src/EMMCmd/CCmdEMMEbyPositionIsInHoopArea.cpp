/*
 * Adds the configured offset to the hoop's present position and asks the hoop whether the sum lies
 * inside.
 */
#include "EMMCmd/CCmdEMMEbyPositionIsInHoopArea.h"

#include "EBYI/IEbyHoop.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMEbyPositionIsInHoopArea::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionY", m_positionY));
}

void CCmdEMMEbyPositionIsInHoopArea::doExecute()
{
    EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
    // The null test must stay first, since the position is read from the hoop. Position 100 with
    // offset -30 tests 70.
    if (hoop != nullptr &&
        hoop->isPositionInEffectiveHoop(hoop->getPositionX() + m_positionX, hoop->getPositionY() + m_positionY)) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace EMMCmd
