#include "SDD/CCatalogEntryFinder.h"

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/IChildNodeFactory.h"

namespace SDD {

PCC::CCatalogFolderRef CCatalogEntryFinder::find(const PCC::CCatalogFolderRef& start, const std::string& path)
{
    m_entry.reset();
    m_folder.reset();
    m_visited.clear();
    m_remaining = path;
    if (!start.isNull()) {
        static_cast<const PCC::CCatalogNode&>(*start).accept(static_cast<PCC::IConstCatalogVisitor&>(*this));
    }
    return m_folder;
}

void CCatalogEntryFinder::visitEntry(const CEntryRef& entry)
{
    if (m_remaining.empty()) {
        m_entry.reset(const_cast<PCC::CCatalogEntry*>(entry.get()));
    }
}

void CCatalogEntryFinder::visitFolder(const CFolderRef& folder)
{
    if (m_remaining.empty()) {
        m_folder.reset(const_cast<PCC::CCatalogFolder*>(folder.get()));
        return;
    }
    const std::size_t separator = m_remaining.find_first_of("\\/");
    const std::string head = m_remaining.substr(0, separator);
    const std::string rest = separator == std::string::npos ? std::string() : m_remaining.substr(separator + 1);
    PCC::CCatalogFolder::CCatalogConstIterator children;
    folder->getChildren(children);
    while (folder->hasNextChild(children)) {
        const PCC::CCatalogNodeRef child = folder->nextChild(children);
        if (child->getNodeName() == head) {
            m_remaining = rest;
            static_cast<const PCC::CCatalogNode&>(*child).accept(static_cast<PCC::IConstCatalogVisitor&>(*this));
            m_visited.emplace_back(const_cast<PCC::CCatalogFolder*>(folder.get()));
            break;
        }
    }
    if (PCC::IChildNodeFactory* factory = folder->getNodeFactory()) {
        factory->clear();
    }
}

}  // namespace SDD
