/*
 * Defines the message class that switches the stepper current and streams its single field under
 * the name "CurrentSetting".
 */
#include "NPXI/CMsgNPXSetCurrent.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(NPXI::CMsgNPXSetCurrent, "CMsgNPXSetCurrent", 8);

namespace NPXI {

void CMsgNPXSetCurrent::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("CurrentSetting", m_currentSetting));
}

}  // namespace NPXI
