// A visitor of catalog nodes that only reads the tree.
#pragma once

#include "PARI/CCountedRef.h"

namespace PCC {

class CCatalogEntry;
class CCatalogFolder;

// Each node is held by its `accept` for the call.
class IConstCatalogVisitor {
public:
    using CEntryRef = PARI::CCountedRef<const CCatalogEntry>;
    using CFolderRef = PARI::CCountedRef<const CCatalogFolder>;

    virtual ~IConstCatalogVisitor() = default;
    virtual void visitEntry(const CEntryRef& entry) = 0;
    virtual void visitFolder(const CFolderRef& folder) = 0;
};

}  // namespace PCC
