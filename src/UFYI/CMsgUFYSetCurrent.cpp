/*
 * Registers the current-switching message under its class name and streams its setting as one
 * 32-bit integer in either direction.
 */
#include "UFYI/CMsgUFYSetCurrent.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UFYI::CMsgUFYSetCurrent, "CMsgUFYSetCurrent", 8);

namespace UFYI {

void CMsgUFYSetCurrent::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("CurrentSetting", m_currentSetting));
}

}  // namespace UFYI
