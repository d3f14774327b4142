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

namespace {

template <typename T> void enter()
{
    CMDI::ICmdFactory::getInstance().registerCreator(T::kClassName, &CMDI::createCommand<T>);
}

}  // namespace

void registerCommandCreators()
{
    enter<CCmdIOPDigitalInputToVariable>();
    enter<CCmdIOPDigitalInputToVariableEx>();
    enter<CCmdIOPMachinePositionToVariable>();
    enter<CCmdIOPAnalogInputToVariable>();
    enter<CCmdIOPVariableToDigitalOutput>();
    enter<CCmdIOPVariableToAnalogOutput>();
    enter<CCmdIOPDigitalOutputSetValue>();
    enter<CCmdIOPAnalogOutputSetValue>();
    enter<CCmdIOPDigitalInputCheckValue>();
    enter<CCmdIOPRangesToVariables>();
    enter<CCmdIOPInputOrOutputPointExists>();
    enter<CCmdIOPStepperMove>();
    enter<CCmdIOPStepperSetMotionStrategy>();
    enter<CCmdIOPStepperExecuteMotion>();
    enter<CCmdIOPStepperMoveToSensor>();
}

}  // namespace IOPI
