#include "PFPI/Creators.h"

#include "PFPI/CCmdPFPCommands.h"
#include "PFPI/CMsgPFPControlUnit.h"
#include "PFPI/CMsgPFPStepperCalibrate.h"
#include "PFPI/CMsgPFPStepperMoveToPosition.h"
#include "PFPI/CMsgPFPStepperMoveToPositionMm.h"
#include "PFPI/CMsgPFPStepperStateChanged.h"
#include "PFPI/CMsgPFPStepperStrategy.h"
#include "CMDI/ICmdFactory.h"

namespace PFPI {

void registerMessageCreators()
{
    CMsgPFPStepperMoveToPosition::registerCreator();
    CMsgPFPStepperMoveToPositionMm::registerCreator();
    CMsgPFPStepperStateChanged::registerCreator();
    CMsgPFPStepperCalibrate::registerCreator();
    CMsgPFPStepperStrategy::registerCreator();
    CMsgPFPControlUnit::registerCreator();
}

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdPFPStepperMoveToPosition>();
    CMDI::registerCommand<CCmdPFPStepperMoveToPositionMm>();
    CMDI::registerCommand<CCmdPFPStepperMoveToVariableMm>();
    CMDI::registerCommand<CCmdPFPStepperMoveToVariablePosition>();
}

}  // namespace PFPI
