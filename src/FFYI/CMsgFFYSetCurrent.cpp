/*
 * Streams the current switch under "CurrentSetting"; the class has no sender of its own that would
 * fill the value.
 */
#include "FFYI/CMsgFFYSetCurrent.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(FFYI::CMsgFFYSetCurrent, "CMsgFFYSetCurrent", 8);

namespace FFYI {

void CMsgFFYSetCurrent::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("CurrentSetting", m_currentSetting));
}

}  // namespace FFYI
