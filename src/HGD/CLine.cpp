#include "HGD/CLine.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/ISerContext.h"

namespace HGD {

void CLine::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("StartPoint", m_start));
    context.streamComplexAttribute(SERI::CComplexAttribute("EndPoint", m_end));
}

}  // namespace HGD
