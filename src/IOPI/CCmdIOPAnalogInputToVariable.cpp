#include "IOPI/CCmdIOPAnalogInputToVariable.h"

#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CCmdIOPAnalogInputToVariable::CCmdIOPAnalogInputToVariable()
    : CIOPointToVariableCommand("AnalogInput", &toAnalogInput, TCSI::kWarning)
{
}

}  // namespace IOPI
