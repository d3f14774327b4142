#include "IOPI/CCmdIOPDigitalInputToVariable.h"

#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CCmdIOPDigitalInputToVariable::CCmdIOPDigitalInputToVariable()
    : CIOPointToVariableCommand("DigitalInput", &toDigitalInput, TCSI::kWarning)
{
}

}  // namespace IOPI
