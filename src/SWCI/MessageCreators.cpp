#include "SWCI/MessageCreators.h"

#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"

namespace SWCI {

void registerMessageCreators()
{
    // Made by name (a script or a host) it has no reader and is not delivered.
    CMsgSWCLoadNewCombination::registerCreator();
    CMsgSWCResetStitchSettings::registerCreator();
}

}  // namespace SWCI
