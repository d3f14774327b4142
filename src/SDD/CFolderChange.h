// Applies a client's property set to one folder of a catalog; a new name (76) is refused.
#pragma once

#include "SDD/CNodeChange.h"

namespace SDD {

class CFolderChange : public CNodeChange {
public:
    CFolderChange() : CNodeChange("CFolderChange", true) {}

    // The changed folder, or null. Properties before a refused name stay applied.
    PCC::CCatalogFolderRef apply(const PCC::CCatalogFolderRef& folder, const SDDI::CCountedParamSetRef& properties);
};

}  // namespace SDD
