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

void registerBindingAndSerialCommandCreators()
{
    CMDI::registerCommand<CCmdIOPInputToVariablePermanently>();
    CMDI::registerCommand<CCmdIOPInputTiesVariablePermanently>();
    CMDI::registerCommand<CCmdIOPUartReadAndAnalyseThreadTension>();
    CMDI::registerCommand<CCmdIOPUartDeviceSetBaudrate>();
    CMDI::registerCommand<CCmdIOPTestUART>();
    CMDI::registerCommand<CCmdIOPUartReadNumericValue>();
    CMDI::registerCommand<CCmdIOPUartWriteAsciiString>();
    CMDI::registerCommand<CCmdIOPIicDeviceRead>();
    CMDI::registerCommand<CCmdIOPIicDeviceWrite>();
    CMDI::registerCommand<CCmdIOPTestCommunicationChannel>();
    CMDI::registerCommand<CCmdIOPStreamDeviceWriter>();
}

}  // namespace IOPI
