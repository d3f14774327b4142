#include "SWCI/MessageCreators.h"

#include "SWCI/CMsgSWCLoadNewCombination.h"

namespace SWCI {

void registerMessageCreators()
{
    // Made by name (a script or a host) it has no reader and is not delivered.
    CMsgSWCLoadNewCombination::registerCreator();
}

}  // namespace SWCI
