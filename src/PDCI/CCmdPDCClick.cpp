/*
 * Turns a scripted click into a press and a release at one position, sent only if the message door
 * admits both, and ends by notifying failure or success.
 */
#include "PDCI/CCmdPDCClick.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/COutsideDoor.h"

namespace PDCI {

void CCmdPDCClick::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Button", m_button));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
}

void CCmdPDCClick::doExecute()
{
    // Both messages pass the door at once: a release must follow every press.
    if (!getMessageDoor().admit(CMsgPDCPointingStateChanged::getClassPool(), 2)) {
        // Nothing has been sent yet, so a refused click leaves the shared pointing state
        // untouched.
        notifyFailed();
        return;
    }
    sendMsgPDCPointingStateChanged(CMsgPDCPointingStateChanged::kPressed, m_button, m_positionX, m_positionY);
    // The release goes last, since a delivered press leaves the process-wide pressed flag true
    // until a release clears it.
    sendMsgPDCPointingStateChanged(CMsgPDCPointingStateChanged::kReleased, m_button, m_positionX, m_positionY);
    notifySuccessful();
}

}  // namespace PDCI
