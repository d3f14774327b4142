#include "FFXI/CMsgFFXSetCurrent.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(FFXI::CMsgFFXSetCurrent, "CMsgFFXSetCurrent", 8);

namespace FFXI {

void CMsgFFXSetCurrent::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("CurrentSetting", m_currentSetting));
}

}  // namespace FFXI
