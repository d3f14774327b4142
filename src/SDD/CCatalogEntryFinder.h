// Resolves a path of names ("Folder\Sub\Design.exp" or with "/") below a catalog folder.
#pragma once

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/IConstCatalogVisitor.h"

#include <string>
#include <vector>

namespace SDD {

// Names are compared byte for byte. Every folder walked is cleared
// afterwards, so the next walk lists it afresh.
class CCatalogEntryFinder : public PCC::IConstCatalogVisitor {
public:
    // The folder the path names (the start folder for an empty path), or
    // null; an entry the path names is `getFoundEntry` afterwards.
    PCC::CCatalogFolderRef find(const PCC::CCatalogFolderRef& start, const std::string& path);

    const PCC::CCatalogEntryRef& getFoundEntry() const { return m_entry; }
    // The folders passed on the way down, deepest first.
    const std::vector<PCC::CCatalogFolderRef>& getVisitedFolders() const { return m_visited; }

    void visitEntry(const CEntryRef& entry) override;
    void visitFolder(const CFolderRef& folder) override;

private:
    PCC::CCatalogEntryRef m_entry;
    PCC::CCatalogFolderRef m_folder;
    std::string m_remaining;
    std::vector<PCC::CCatalogFolderRef> m_visited;
};

}  // namespace SDD
