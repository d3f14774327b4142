// Counted references to catalog nodes, the way the tree and its users hold nodes.
#pragma once

#include "PARI/CCountedRef.h"

namespace PCC {

class CCatalogNode;
class CCatalogFolder;
class CCatalogEntry;

// A holder adds one reference when it takes a node and releases it when it
// drops it (see `CCatalogNode` for what the last release does).
using CCatalogNodeRef = PARI::CCountedRef<CCatalogNode>;
using CConstCatalogNodeRef = PARI::CCountedRef<const CCatalogNode>;
using CCatalogFolderRef = PARI::CCountedRef<CCatalogFolder>;
using CCatalogEntryRef = PARI::CCountedRef<CCatalogEntry>;

}  // namespace PCC
