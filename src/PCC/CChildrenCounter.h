// Counts a folder's children, optionally its folders and the children of its sub-folders.
#pragma once

#include "PCC/IConstCatalogVisitor.h"

#include <cstdint>

namespace PCC {

class CCatalogFolder;

class CChildrenCounter : public IConstCatalogVisitor {
public:
    CChildrenCounter() = default;

    // Every entry counts one, a folder one when `countFolders`; with
    // `recursive` the children of sub-folders at any depth count too.
    std::int32_t count(const CCatalogFolder& folder, bool recursive, bool countFolders);

    void visitEntry(const CEntryRef& entry) override;
    void visitFolder(const CFolderRef& folder) override;

private:
    void countChildrenOf(const CCatalogFolder& folder);

    std::int32_t m_count{0};
    bool m_recursive{false};
    bool m_countFolders{false};
};

}  // namespace PCC
