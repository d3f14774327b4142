#include "PFPI/CMsgPFPControlUnit.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(PFPI::CMsgPFPControlUnit, "CMsgPFPControlUnit", 8);

namespace PFPI {

void CMsgPFPControlUnit::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Active", m_active));
}

}  // namespace PFPI
