/*
 * Ties the message class to the name it is created by and streams its single flag as "Active".
 */
#include "ASLI/CMsgASLSewActive.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(ASLI::CMsgASLSewActive, "CMsgASLSewActive", 8);

namespace ASLI {

void CMsgASLSewActive::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Active", m_active));
}

}  // namespace ASLI
