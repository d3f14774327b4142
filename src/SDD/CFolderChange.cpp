#include "SDD/CFolderChange.h"

#include "PCC/CCatalogFolder.h"

namespace SDD {

PCC::CCatalogFolderRef CFolderChange::apply(const PCC::CCatalogFolderRef& folder,
                                            const SDDI::CCountedParamSetRef& properties)
{
    const PCC::CCatalogNodeRef changed = applyTo(folder.get(), properties);
    return PCC::CCatalogFolderRef(static_cast<PCC::CCatalogFolder*>(changed.get()));
}

}  // namespace SDD
