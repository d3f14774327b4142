// Applies a client's property set to one entry of a catalog (76 renames it through the folder's factory).
#pragma once

#include "SDD/CNodeChange.h"

namespace SDD {

class CEntryChange : public CNodeChange {
public:
    CEntryChange() : CNodeChange("CEntryChange", false) {}

    // The changed entry, or null.
    PCC::CCatalogEntryRef apply(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties);
};

}  // namespace SDD
