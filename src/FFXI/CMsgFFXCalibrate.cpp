#include "FFXI/CMsgFFXCalibrate.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(FFXI::CMsgFFXCalibrate, "CMsgFFXCalibrate", 8);

namespace FFXI {

void CMsgFFXCalibrate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

}  // namespace FFXI
