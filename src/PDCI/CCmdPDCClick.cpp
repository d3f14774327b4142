#include "PDCI/CCmdPDCClick.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace PDCI {

void CCmdPDCClick::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Button", m_button));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
}

void CCmdPDCClick::doExecute()
{
    sendMsgPDCPointingStateChanged(CMsgPDCPointingStateChanged::kPressed, m_button, m_positionX, m_positionY);
    sendMsgPDCPointingStateChanged(CMsgPDCPointingStateChanged::kReleased, m_button, m_positionX, m_positionY);
    notifySuccessful();
}

}  // namespace PDCI
