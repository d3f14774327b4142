// Searches a subtree, depth first in the factories' order, for the first entry matching a property or a set.
#pragma once

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/IConstCatalogVisitor.h"
#include "PARI/CParameter.h"

#include <vector>

namespace PARI {
class IParameterSet;
}

namespace PCC {

// Holds the lock of every folder on its current path, taken from the start
// folder down, for the whole search. Folders are never a result.
class CCatalogWalker : public IConstCatalogVisitor {
public:
    CCatalogWalker() = default;

    // The first entry whose property of the parameter's id equals it.
    CCatalogNodeRef findByProperty(const CCatalogNodeRef& start, const PARI::CParameterRef& parameter);
    // The first entry matching every parameter of a set that is not empty.
    CCatalogNodeRef findByProperties(const CCatalogNodeRef& start, const PARI::IParameterSet& properties);

    // The folders from the result's parent up to the start folder.
    const std::vector<CCatalogFolderRef>& getFoldersOfResult() const { return m_folders; }

    void visitEntry(const CEntryRef& entry) override;
    void visitFolder(const CFolderRef& folder) override;

private:
    CCatalogNodeRef search(const CCatalogNodeRef& start);
    bool matches(const CCatalogEntry& entry) const;

    CCatalogNodeRef m_result;
    const PARI::IParameterSet* m_properties{nullptr};
    PARI::CParameterRef m_parameter;
    std::vector<CCatalogFolderRef> m_folders;
};

}  // namespace PCC
