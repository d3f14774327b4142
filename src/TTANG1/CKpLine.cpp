/*
 * Binds the segment's four numbers to their configuration names; the limits decide in `contains`
 * whether the slope and offset of `getKp` apply to an error.
 */
#include "TTANG1/CKpLine.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace TTANG1 {

void CKpLine::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("BeginX", m_beginX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("EndX", m_endX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("Slope", m_slope));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("Offset", m_offset));
}

}  // namespace TTANG1
