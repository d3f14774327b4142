/*
 * Defines the over-current control message class and serialises its single switch, "Start", as a
 * mandatory attribute.
 */
#include "UMSI/CMsgUMSOverCurrentControl.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSOverCurrentControl, "CMsgUMSOverCurrentControl", 8);

namespace UMSI {

void CMsgUMSOverCurrentControl::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Start", m_start));
}

}  // namespace UMSI
