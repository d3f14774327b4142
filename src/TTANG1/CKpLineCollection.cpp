/*
 * Streams the gain segments, whose objects come from the global factory, and lends them out by
 * index while the collection keeps the ownership.
 */
#include "TTANG1/CKpLineCollection.h"

#include "SERI/CComplexCollection.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/ISerContext.h"

namespace TTANG1 {

void CKpLineCollection::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexCollection<Lines>("Lines", m_lines, &SERI::CGlobalFactory::instance()));
}

const CKpLine* CKpLineCollection::getLine(std::size_t index) const
{
    return index < m_lines.size() ? m_lines[index].get() : nullptr;
}

}  // namespace TTANG1
