#include "IOPI/CCmdIOPAnalogOutputSetValue.h"

#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CCmdIOPAnalogOutputSetValue::CCmdIOPAnalogOutputSetValue()
    : CIOPointSetValueCommand("AnalogOutput", &toAnalogOutput, TCSI::kWarning)
{
}

}  // namespace IOPI
