/*
 * Keeps a filtered, sorted list of a folder's children and builds it only when it is read.
 * `pointAt` and `clear` just set the dirty mark, and the next `nodes` call runs `rebuild`. The
 * rules are read only during that rebuild, so changed rules need a new `pointAt` to take effect.
 */
#include "UICUtil/CCatalogEntryList.h"

#include "UICUtil/CatalogNodeMatching.h"
#include "UICUtil/ICatalogCB.h"

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"

namespace UICUtil {

void CCatalogEntryList::pointAt(const PCC::CCatalogNodeRef& folder)
{
    m_folder = folder;
    m_dirty = true;
}

void CCatalogEntryList::clear()
{
    m_nodes.clear();
    m_folder.reset();
    m_dirty = true;
}

const std::vector<PCC::CCatalogNodeRef>& CCatalogEntryList::nodes(const SRules& rules)
{
    if (m_dirty) {
        rebuild(rules);
    }
    return m_nodes;
}

// The list is not marked dirty, so the removal lasts until the next rebuild. An index past the end
// is ignored.
void CCatalogEntryList::removeAt(std::size_t index)
{
    if (index < m_nodes.size()) {
        m_nodes.erase(m_nodes.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

PCC::CCatalogNodeRef CCatalogEntryList::makeListEntry(const std::string& name) const
{
    // The cast relies on `rebuild` having ruled out a null folder and an entry.
    auto* entry = new PCC::CCatalogEntry(name, static_cast<PCC::CCatalogFolder*>(m_folder.get()));
    entry->setFlags(kMadeForListFlag);
    return PCC::CCatalogNodeRef(entry);
}

void CCatalogEntryList::rebuild(const SRules& rules)
{
    m_nodes.clear();
    m_dirty = false;
    if (m_folder.isNull() || m_folder->isEntry()) {
        return;
    }
    const auto& folder = static_cast<const PCC::CCatalogFolder&>(*m_folder);
    if ((rules.options & kOptionUnnamedFirst) != 0) {
        m_nodes.push_back(makeListEntry(""));
    }
    std::vector<PCC::CCatalogNodeRef> children;
    folder.getSortedChildren(rules.sortParameter, rules.ascending, children);
    // Room for every child plus the closing entry: 5 children after an unnamed entry reserve 1 + 5
    // + 1 = 7.
    m_nodes.reserve(m_nodes.size() + children.size() + 1);
    for (PCC::CCatalogNodeRef& child : children) {
        // The filter comes first, so the callback sees only children that pass it.
        if (!matchesParameter(child.get(), rules.filter)) {
            continue;
        }
        if (rules.callback != nullptr) {
            const bool accepted = child->isEntry()
                                      ? rules.callback->acceptEntry(static_cast<const PCC::CCatalogEntry&>(*child))
                                      : rules.callback->acceptFolder(static_cast<const PCC::CCatalogFolder&>(*child));
            if (!accepted) {
                continue;
            }
        }
        m_nodes.push_back(std::move(child));
    }
    if ((rules.options & kOptionEmptyLast) != 0) {
        m_nodes.push_back(makeListEntry("Empty"));
    }
}

}  // namespace UICUtil
