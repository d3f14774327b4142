/*
 * Registers the creators of the sensor's three message classes, each through its own static
 * function.
 */
#include "MSSI/MessageCreators.h"

#include "MSSI/CMsgMSSResult.h"
#include "MSSI/CMsgMSSSet.h"
#include "MSSI/CMsgMSSToggleStopPosition.h"

namespace MSSI {

void registerMessageCreators()
{
    CMsgMSSSet::registerCreator();
    CMsgMSSResult::registerCreator();
    CMsgMSSToggleStopPosition::registerCreator();
}

}  // namespace MSSI
