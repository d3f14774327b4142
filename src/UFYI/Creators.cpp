#include "UFYI/Creators.h"

#include "UFYI/CMsgUFYCalibrate.h"
#include "UFYI/CMsgUFYMoveToPositionSteps.h"
#include "UFYI/CMsgUFYSetCurrent.h"
#include "UFYI/CMsgUFYSetMaxTraversingRangeMm.h"
#include "UFYI/CMsgUFYSetWorkFeedMm.h"
#include "UFYI/CMsgUFYWorkFeedStateChanged.h"

namespace UFYI {

void registerMessageCreators()
{
    CMsgUFYWorkFeedStateChanged::registerCreator();
    CMsgUFYMoveToPositionSteps::registerCreator();
    CMsgUFYSetCurrent::registerCreator();
    CMsgUFYCalibrate::registerCreator();
    CMsgUFYSetMaxTraversingRangeMm::registerCreator();
    CMsgUFYSetWorkFeedMm::registerCreator();
}

}  // namespace UFYI
