/*
 * Defines the message class and names its fields for serialisation: the move itself first, then
 * the window and speed of the slowing down.
 */
#include "UMSI/CMsgUMSMoveToWindowFast.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSMoveToWindowFast, "CMsgUMSMoveToWindowFast", 8);

namespace UMSI {

void CMsgUMSMoveToWindowFast::describe(SERI::ISerContext& context)
{
    // The attribute names are the external form of the message; renaming a member is free,
    // renaming a string changes what readers and writers must use.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SoftStop", m_softStop));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Direction", m_direction));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Rotations", m_rotations));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Speed", m_speed));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DecelerationWindowName", m_decelerationWindowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DecelerationSpeed", m_decelerationSpeed));
}

}  // namespace UMSI
