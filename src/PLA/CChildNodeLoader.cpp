/*
 * Maps a folder's child list to one collection attribute, with the node creator making the
 * elements as they are read.
 */
#include "PLA/CChildNodeLoader.h"

#include "PCC/CCatalogNode.h"
#include "SERI/CComplexCollection.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

namespace PLA {

// The list, the creator and the name are kept as pointers and must outlive the loader.
CChildNodeLoader::CChildNodeLoader(PCC::IChildNodeFactory::Children& target, SERI::IComplexTypeFactory* nodeCreator,
                                   const std::string& className)
    : m_target(&target), m_nodeCreator(nodeCreator), m_className(&className)
{
    VXK_CHECK(nodeCreator != nullptr, "CChildNodeLoader", 30);
}

void CChildNodeLoader::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexCollection("FolderEntries", *m_target, m_nodeCreator));
}

}  // namespace PLA
