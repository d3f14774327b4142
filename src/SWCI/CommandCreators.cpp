#include "SWCI/CommandCreators.h"

#include "SWCI/CCmdSWCLoadNewCombination.h"

#include "CMDI/ICmdFactory.h"

namespace SWCI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdSWCLoadNewCombination>();
}

}  // namespace SWCI
