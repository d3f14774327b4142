#include "IOPI/CommandCreators.h"

#include "IOPI/CCmdIOPAnalogInputToVariable.h"
#include "IOPI/CCmdIOPAnalogOutputSetValue.h"
#include "IOPI/CCmdIOPDigitalInputCheckValue.h"
#include "IOPI/CCmdIOPDigitalInputToVariable.h"
#include "IOPI/CCmdIOPDigitalInputToVariableEx.h"
#include "IOPI/CCmdIOPDigitalOutputSetValue.h"
#include "IOPI/CCmdIOPInputOrOutputPointExists.h"
#include "IOPI/CCmdIOPMachinePositionToVariable.h"
#include "IOPI/CCmdIOPRangesToVariables.h"
#include "IOPI/CCmdIOPStepperExecuteMotion.h"
#include "IOPI/CCmdIOPStepperMove.h"
#include "IOPI/CCmdIOPStepperMoveToSensor.h"
#include "IOPI/CCmdIOPStepperSetMotionStrategy.h"
#include "IOPI/CCmdIOPVariableToAnalogOutput.h"
#include "IOPI/CCmdIOPVariableToDigitalOutput.h"
#include "CMDI/ICmdFactory.h"

namespace IOPI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdIOPDigitalInputToVariable>();
    CMDI::registerCommand<CCmdIOPDigitalInputToVariableEx>();
    CMDI::registerCommand<CCmdIOPMachinePositionToVariable>();
    CMDI::registerCommand<CCmdIOPAnalogInputToVariable>();
    CMDI::registerCommand<CCmdIOPVariableToDigitalOutput>();
    CMDI::registerCommand<CCmdIOPVariableToAnalogOutput>();
    CMDI::registerCommand<CCmdIOPDigitalOutputSetValue>();
    CMDI::registerCommand<CCmdIOPAnalogOutputSetValue>();
    CMDI::registerCommand<CCmdIOPDigitalInputCheckValue>();
    CMDI::registerCommand<CCmdIOPRangesToVariables>();
    CMDI::registerCommand<CCmdIOPInputOrOutputPointExists>();
    CMDI::registerCommand<CCmdIOPStepperMove>();
    CMDI::registerCommand<CCmdIOPStepperSetMotionStrategy>();
    CMDI::registerCommand<CCmdIOPStepperExecuteMotion>();
    CMDI::registerCommand<CCmdIOPStepperMoveToSensor>();
}

}  // namespace IOPI
