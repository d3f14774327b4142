#include "UMSI/CMsgUMSHammerForbid.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSHammerForbid, "CMsgUMSHammerForbid", 8);

namespace UMSI {

void CMsgUMSHammerForbid::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Forbid", m_forbid));
}

}  // namespace UMSI
