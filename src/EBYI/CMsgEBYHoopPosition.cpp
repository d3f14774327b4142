#include "EBYI/CMsgEBYHoopPosition.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYHoopPosition, "CMsgEBYHoopPosition", 8);

namespace EBYI {

void CMsgEBYHoopPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
}

}  // namespace EBYI
