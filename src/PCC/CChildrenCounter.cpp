/*
 * Counts by double dispatch: `countChildrenOf` walks one folder, and each child's `accept` leads
 * back to `visitEntry` or `visitFolder`, which raise the shared tally.
 */
#include "PCC/CChildrenCounter.h"

#include "PCC/CCatalogFolder.h"

namespace PCC {

std::int32_t CChildrenCounter::count(const CCatalogFolder& folder, bool recursive, bool countFolders)
{
    // Starting from zero lets one counter object serve several counts in turn.
    m_count = 0;
    m_recursive = recursive;
    m_countFolders = countFolders;
    countChildrenOf(folder);
    return m_count;
}

void CChildrenCounter::countChildrenOf(const CCatalogFolder& folder)
{
    CCatalogFolder::CCatalogConstIterator children;
    folder.getChildren(children);
    while (folder.hasNextChild(children)) {
        const CCatalogNodeRef child = folder.nextChild(children);
        static_cast<const CCatalogNode&>(*child).accept(static_cast<IConstCatalogVisitor&>(*this));
    }
}

void CChildrenCounter::visitEntry(const CEntryRef& /*entry*/)
{
    ++m_count;
}

void CChildrenCounter::visitFolder(const CFolderRef& folder)
{
    if (m_countFolders) {
        ++m_count;
    }
    // Independent of `m_countFolders`: a sub-folder holding 2 entries adds 3 with both flags set,
    // 2 with recursion alone.
    if (m_recursive) {
        countChildrenOf(*folder);
    }
}

}  // namespace PCC
