// One folder of a sew catalog being walked: the folder held, and its children in name order as they were when the walk entered it.
#pragma once

#include "PCC/CCatalogFolder.h"
#include "PCC/CatalogRefs.h"

namespace SWCI {

// The children are a snapshot taken under the folder's lock, sorted by
// `VXK_CATALOG_NODE_NAME` ascending; children added or removed later are not
// seen. The folder stays alive at least as long as the cursor.
class CSewCatalogCursor {
public:
    explicit CSewCatalogCursor(const PCC::CCatalogFolderRef& folder);
    // Ends the iteration (its children released) before the folder goes.
    ~CSewCatalogCursor();
    CSewCatalogCursor(const CSewCatalogCursor&) = delete;
    CSewCatalogCursor& operator=(const CSewCatalogCursor&) = delete;

    // The next child of the snapshot; null at the end.
    PCC::CCatalogNodeRef nextChild();
    bool hasNextChild() const;

private:
    // Declared in this order so that the iteration ends first.
    PCC::CCatalogFolderRef m_folder;
    PCC::CCatalogFolder::CCatalogConstIterator m_children;
};

}  // namespace SWCI
