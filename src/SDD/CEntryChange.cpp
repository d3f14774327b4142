#include "SDD/CEntryChange.h"

#include "PCC/CCatalogEntry.h"

namespace SDD {

PCC::CCatalogEntryRef CEntryChange::apply(const PCC::CCatalogEntryRef& entry,
                                          const SDDI::CCountedParamSetRef& properties)
{
    const PCC::CCatalogNodeRef changed = applyTo(entry.get(), properties);
    return PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(changed.get()));
}

}  // namespace SDD
