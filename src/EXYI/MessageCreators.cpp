#include "EXYI/MessageCreators.h"

#include "EXYI/CCmdEXYMoveToPositionMm.h"
#include "EXYI/CCmdEXYMoveToPositionMmList.h"
#include "EXYI/CCmdEXYStepperCalibrate.h"
#include "EXYI/CMsgEXYMoveStateChanged.h"
#include "EXYI/CMsgEXYMoveToPositionMm.h"
#include "EXYI/CMsgEXYSetReleaseAngle.h"
#include "EXYI/CMsgEXYStepperCalibrate.h"
#include "EXYI/CMsgEXYStepperStrategy.h"
#include "CMDI/ICmdFactory.h"

namespace EXYI {

void registerMessageCreators()
{
    CMsgEXYMoveToPositionMm::registerCreator();
    CMsgEXYMoveStateChanged::registerCreator();
    CMsgEXYStepperCalibrate::registerCreator();
    CMsgEXYSetReleaseAngle::registerCreator();
    CMsgEXYStepperStrategy::registerCreator();
}

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdEXYMoveToPositionMm>();
    CMDI::registerCommand<CCmdEXYMoveToPositionMmList>();
    CMDI::registerCommand<CCmdEXYStepperCalibrate>();
}

}  // namespace EXYI
