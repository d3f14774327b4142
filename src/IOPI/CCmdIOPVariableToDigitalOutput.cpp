/*
 * Sets up the shared variable-to-point command with the kind text and cast for digital outputs.
 */
#include "IOPI/CCmdIOPVariableToDigitalOutput.h"

#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CCmdIOPVariableToDigitalOutput::CCmdIOPVariableToDigitalOutput()
    : CVariableToIOPointCommand("DigitalOutput", &toDigitalOutput, TCSI::kError)
{
}

}  // namespace IOPI
