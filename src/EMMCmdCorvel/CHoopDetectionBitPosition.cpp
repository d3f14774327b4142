/*
 * Streams the bit number and the Y position under fixed names; the names are part of the stored
 * form, and the object id is not streamed.
 */
#include "EMMCmdCorvel/CHoopDetectionBitPosition.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmdCorvel {

void CHoopDetectionBitPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("BitNumber", m_bitNumber));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("PositionY", m_positionY));
}

}  // namespace EMMCmdCorvel
