/*
 * Sets up the shared point-to-variable command with the machine position cast and Warning traces.
 */
#include "IOPI/CCmdIOPMachinePositionToVariable.h"

#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CCmdIOPMachinePositionToVariable::CCmdIOPMachinePositionToVariable()
    : CIOPointToVariableCommand("MachinePosition", &toMachinePosition, TCSI::kWarning)
{
}

}  // namespace IOPI
