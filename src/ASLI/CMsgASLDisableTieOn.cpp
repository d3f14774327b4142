/*
 * Ties the message class to the name it is created by and streams its single flag as "Disable".
 */
#include "ASLI/CMsgASLDisableTieOn.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(ASLI::CMsgASLDisableTieOn, "CMsgASLDisableTieOn", 8);

namespace ASLI {

void CMsgASLDisableTieOn::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Disable", m_disable));
}

}  // namespace ASLI
