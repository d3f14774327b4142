/*
 * Sets up the shared variable-to-point command with the kind text and cast for analog outputs.
 */
#include "IOPI/CCmdIOPVariableToAnalogOutput.h"

#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CCmdIOPVariableToAnalogOutput::CCmdIOPVariableToAnalogOutput()
    : CVariableToIOPointCommand("AnalogOutput", &toAnalogOutput, TCSI::kError)
{
}

}  // namespace IOPI
