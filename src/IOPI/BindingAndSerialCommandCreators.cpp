#include "IOPI/BindingAndSerialCommandCreators.h"

#include "IOPI/CCmdIOPIicDeviceRead.h"
#include "IOPI/CCmdIOPIicDeviceWrite.h"
#include "IOPI/CCmdIOPStreamDeviceWriter.h"
#include "IOPI/CCmdIOPTestCommunicationChannel.h"
#include "IOPI/CCmdIOPTestUART.h"
#include "IOPI/CCmdIOPUartDeviceSetBaudrate.h"
#include "IOPI/CCmdIOPUartReadNumericValue.h"
#include "IOPI/CCmdIOPUartWriteAsciiString.h"
#include "IOPI/CCmdIOPInputTiesVariablePermanently.h"
#include "IOPI/CCmdIOPInputToVariablePermanently.h"
#include "IOPI/CCmdIOPUartReadAndAnalyseThreadTension.h"
#include "CMDI/ICmdFactory.h"

namespace IOPI {

namespace {

template <typename Command> void enter()
{
    CMDI::ICmdFactory::getInstance().registerCreator(Command::kClassName, &CMDI::createCommand<Command>);
}

}  // namespace

void registerBindingAndSerialCommandCreators()
{
    enter<CCmdIOPInputToVariablePermanently>();
    enter<CCmdIOPInputTiesVariablePermanently>();
    enter<CCmdIOPUartReadAndAnalyseThreadTension>();
    enter<CCmdIOPUartDeviceSetBaudrate>();
    enter<CCmdIOPTestUART>();
    enter<CCmdIOPUartReadNumericValue>();
    enter<CCmdIOPUartWriteAsciiString>();
    enter<CCmdIOPIicDeviceRead>();
    enter<CCmdIOPIicDeviceWrite>();
    enter<CCmdIOPTestCommunicationChannel>();
    enter<CCmdIOPStreamDeviceWriter>();
}

}  // namespace IOPI
