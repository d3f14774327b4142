/*
 * Defines the message class for new window bounds and serialises the window's name with its two
 * bounds, all three under fixed attribute names and without defaults.
 */
#include "UMSI/CMsgUMSPositionAdjustWindowSize.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSPositionAdjustWindowSize, "CMsgUMSPositionAdjustWindowSize", 8);

namespace UMSI {

void CMsgUMSPositionAdjustWindowSize::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Start", m_start));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Stop", m_stop));
}

}  // namespace UMSI
