/*
 * Streams a row's width difference and tension offset as two named doubles; the object id is not
 * part of it.
 */
#include "TTANG1/CDynamicTensionRow.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace TTANG1 {

void CDynamicTensionRow::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("StitchWidthDiff", m_stitchWidthDiff));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("TensionOffset", m_tensionOffset));
}

}  // namespace TTANG1
