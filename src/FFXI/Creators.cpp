/*
 * Registers the fabric-feed X classes in two separate groups, messages and script commands. Each
 * message class registers its own creator, while the commands all go through one factory template.
 */
#include "FFXI/Creators.h"

#include "FFXI/CCmdFFXCommands.h"
#include "FFXI/CMsgFFXCalibrate.h"
#include "FFXI/CMsgFFXMoveToPositionSteps.h"
#include "FFXI/CMsgFFXSetCurrent.h"
#include "FFXI/CMsgFFXSetMaxTraversingRangeMm.h"
#include "FFXI/CMsgFFXSetWorkFeedMm.h"
#include "FFXI/CMsgFFXWorkFeedStateChanged.h"
#include "CMDI/ICmdFactory.h"

namespace FFXI {

void registerMessageCreators()
{
    CMsgFFXWorkFeedStateChanged::registerCreator();
    CMsgFFXMoveToPositionSteps::registerCreator();
    CMsgFFXSetCurrent::registerCreator();
    CMsgFFXCalibrate::registerCreator();
    CMsgFFXSetMaxTraversingRangeMm::registerCreator();
    CMsgFFXSetWorkFeedMm::registerCreator();
}

void registerCommandCreators()
{
    // This function names each command type explicitly, so a new command needs its own line.
    CMDI::registerCommand<CCmdFFXSetWorkFeedMm>();
    CMDI::registerCommand<CCmdFFXPushPositionMm>();
    CMDI::registerCommand<CCmdFFXPopPositionMm>();
}

}  // namespace FFXI
