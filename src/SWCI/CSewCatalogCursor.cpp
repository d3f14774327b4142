#include "SWCI/CSewCatalogCursor.h"

namespace SWCI {

CSewCatalogCursor::CSewCatalogCursor(const PCC::CCatalogFolderRef& folder) : m_folder(folder)
{
    if (!m_folder.isNull()) {
        m_folder->getChildren(m_children, PCC::kPropertyName, true);
    }
}

// Members go in reverse order: the iteration ends before the folder is released.
CSewCatalogCursor::~CSewCatalogCursor() = default;

PCC::CCatalogNodeRef CSewCatalogCursor::nextChild()
{
    return m_folder.isNull() ? PCC::CCatalogNodeRef() : m_folder->nextChild(m_children);
}

bool CSewCatalogCursor::hasNextChild() const
{
    return !m_folder.isNull() && m_folder->hasNextChild(m_children);
}

}  // namespace SWCI
