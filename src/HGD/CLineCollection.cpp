#include "HGD/CLineCollection.h"

#include "SERI/CComplexCollection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

namespace HGD {

CLineCollection::CLineCollection(SERI::IComplexTypeFactory* factory) : m_factory(factory)
{
    VXK_CHECK(factory != nullptr, "CLineCollection", 49);
}

SERI::IInputStreamer& CLineCollection::read(SERI::IInputStreamer& in)
{
    m_lines.clear();
    return SERI::IComplexType::read(in);
}

void CLineCollection::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("Color", m_color));
    SERI::CComplexCollection<Lines> lines("Lines", m_lines, m_factory);
    context.streamCollection(lines);
}

}  // namespace HGD
