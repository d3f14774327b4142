#include "SMXI/MessageCreators.h"

#include "SMXI/CMsgSMXStepperCalibrate.h"
#include "SMXI/CMsgSMXStepperMoveToPosition.h"
#include "SMXI/CMsgSMXStepperStateChanged.h"

namespace SMXI {

void registerMessageCreators()
{
    CMsgSMXStepperStateChanged::registerCreator();
    CMsgSMXStepperMoveToPosition::registerCreator();
    CMsgSMXStepperCalibrate::registerCreator();
}

}  // namespace SMXI
