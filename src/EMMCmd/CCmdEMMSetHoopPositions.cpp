#include "EMMCmd/CCmdEMMSetHoopPositions.h"

#include "EBYI/IEbyHoop.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMSetHoopPositions::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionY", m_positionY));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MovingStatus", m_movingStatus));
}

void CCmdEMMSetHoopPositions::doExecute()
{
    EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
    if (hoop == nullptr) {
        notifyFailed();
        return;
    }
    hoop->setPositionX(m_positionX);
    hoop->setPositionY(m_positionY);
    hoop->sendHoopStatus(m_movingStatus);
    notifySuccessful();
}

}  // namespace EMMCmd
