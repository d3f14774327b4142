#include "IOPI/CCmdIOPDigitalOutputSetValue.h"

#include "IOPI/IOPointCasts.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CCmdIOPDigitalOutputSetValue::CCmdIOPDigitalOutputSetValue()
    : CIOPointSetValueCommand("DigitalOutput", &toDigitalOutput, TCSI::kError)
{
}

}  // namespace IOPI
