#include "EMMCmd/CCmdEMMRelocateEbyHoop.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMRelocateEbyHoop::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>("HoopType", m_hoopType));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("RepositionOffset", m_repositionOffset));
}

}  // namespace EMMCmd
