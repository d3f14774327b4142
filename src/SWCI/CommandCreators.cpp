/*
 * Makes the two load commands known to the command factory, which needs registration before it can
 * create them.
 */
#include "SWCI/CommandCreators.h"

#include "SWCI/CCmdSWCLoadNewCombination.h"
#include "SWCI/CCmdSWCLoadSewCatalogEntries.h"

#include "CMDI/ICmdFactory.h"

namespace SWCI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdSWCLoadNewCombination>();
    CMDI::registerCommand<CCmdSWCLoadSewCatalogEntries>();
}

}  // namespace SWCI
