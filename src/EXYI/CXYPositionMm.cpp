#include "EXYI/CXYPositionMm.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EXYI {

void CXYPositionMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("X", m_x));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("Y", m_y));
}

}  // namespace EXYI
