/*
 * Makes the fabric feed's messages and script commands known to their factories, in one function
 * for each kind.
 */
#include "FFYI/Creators.h"

#include "FFYI/CCmdFFYCommands.h"
#include "FFYI/CMsgFFYCalibrate.h"
#include "FFYI/CMsgFFYMoveToPositionSteps.h"
#include "FFYI/CMsgFFYSetCurrent.h"
#include "FFYI/CMsgFFYSetMaxTraversingRangeMm.h"
#include "FFYI/CMsgFFYSetWorkFeedMm.h"
#include "FFYI/CMsgFFYStepperStrategy.h"
#include "FFYI/CMsgFFYWorkFeedStateChanged.h"
#include "CMDI/ICmdFactory.h"

namespace FFYI {

// Each message class registers its own creator; a new message class needs its own line here.
void registerMessageCreators()
{
    CMsgFFYWorkFeedStateChanged::registerCreator();
    CMsgFFYStepperStrategy::registerCreator();
    CMsgFFYSetWorkFeedMm::registerCreator();
    CMsgFFYMoveToPositionSteps::registerCreator();
    CMsgFFYSetCurrent::registerCreator();
    CMsgFFYCalibrate::registerCreator();
    CMsgFFYSetMaxTraversingRangeMm::registerCreator();
}

// Commands have no registering method of their own here: the template is given the class as its
// type argument.
void registerCommandCreators()
{
    CMDI::registerCommand<CCmdFFYWorkFeedMmToVariable>();
    CMDI::registerCommand<CCmdFFYPushPosition>();
    CMDI::registerCommand<CCmdFFYIsReverseFeed>();
    CMDI::registerCommand<CCmdFFYMoveToVariableMm>();
    CMDI::registerCommand<CCmdFFYPopPosition>();
}

}  // namespace FFYI
