#include "SWCI/MessageCreators.h"

#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCException.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"
#include "SWCI/CMsgSWCSelectPattern.h"
#include "SWCI/CMsgSWCStitchSnapShot.h"

namespace SWCI {

void registerMessageCreators()
{
    // Made by name (a script or a host) it has no reader and is not delivered.
    CMsgSWCLoadNewCombination::registerCreator();
    CMsgSWCResetStitchSettings::registerCreator();
    CMsgSWCSelectPattern::registerCreator();
    // So that a host can subscribe to the processor's reports.
    CMsgSWCException::registerCreator();
    CMsgSWCStitchSnapShot::registerCreator();
}

}  // namespace SWCI
