// A visitor of catalog nodes that may change the tree.
#pragma once

#include "PCC/CatalogRefs.h"

namespace PCC {

// Each node is held by its `accept` for the call.
class ICatalogVisitor {
public:
    virtual ~ICatalogVisitor() = default;
    virtual void visitEntry(const CCatalogEntryRef& entry) = 0;
    virtual void visitFolder(const CCatalogFolderRef& folder) = 0;
};

}  // namespace PCC
