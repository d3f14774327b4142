/*
 * Gives the typed operations of a handler a fallback in two steps: the typed default forwards to
 * the generic operation, and that one ignores the exception. A handler can thus override just the
 * kinds it cares about, or the generic operation to catch the remaining ones.
 */
#include "EXMI/IExceptionHandler.h"

#include "EXMI/Exceptions.h"
#include "EXMI/ReservedExceptions.h"

namespace EXMI {

void IExceptionHandler::onException(IException& /*exception*/)
{
}

// The cast selects the generic overload; without it the call would resolve to the same typed
// operation and recurse without end. The call stays virtual, so a handler's own generic operation
// is reached. The conversion needs the complete classes, hence the two exception headers above.
#define EXMI_TYPED_DEFAULT(ClassName)                         \
    void IExceptionHandler::onException(ClassName& exception) \
    {                                                         \
        onException(static_cast<IException&>(exception));     \
    }

EXMI_TYPED_DEFAULT(CEMM_Busy)
EXMI_TYPED_DEFAULT(CEMM_HwError)
EXMI_TYPED_DEFAULT(CEMM_NotAvailable)
EXMI_TYPED_DEFAULT(CMDC_NotReachable)
EXMI_TYPED_DEFAULT(CPDC_TouchOutOfRange)
EXMI_TYPED_DEFAULT(CSWC_UnavailableXAxis)
EXMI_TYPED_DEFAULT(CSWC_UnsuportedFunction)
EXMI_TYPED_DEFAULT(CVXK_Abort)
EXMI_TYPED_DEFAULT(CVXK_ZrgError)
EXMI_TYPED_DEFAULT(CVXK_ConditionViolation)
EXMI_TYPED_DEFAULT(CVXK_CurrentOverload)
EXMI_TYPED_DEFAULT(CVXK_DataCatalogError)
EXMI_TYPED_DEFAULT(CVXK_DataError)
EXMI_TYPED_DEFAULT(CVXK_DataFormatError)
EXMI_TYPED_DEFAULT(CVXK_DataNotFound)
EXMI_TYPED_DEFAULT(CVXK_EbyError)
EXMI_TYPED_DEFAULT(CVXK_GoniometryFailure)
EXMI_TYPED_DEFAULT(CVXK_HwError)
EXMI_TYPED_DEFAULT(CVXK_IllegalSimultaneousMove)
EXMI_TYPED_DEFAULT(CVXK_Info)
EXMI_TYPED_DEFAULT(CVXK_LowMemory)
EXMI_TYPED_DEFAULT(CVXK_MainDriveBlocked)
EXMI_TYPED_DEFAULT(CVXK_MemoryPoolEmpty)
EXMI_TYPED_DEFAULT(CVXK_MemoryPoolLow)
EXMI_TYPED_DEFAULT(CVXK_OutOfMemory)
EXMI_TYPED_DEFAULT(CVXK_PositioningSpeedNotReached)
EXMI_TYPED_DEFAULT(CVXK_SerialBufferOverflow)
EXMI_TYPED_DEFAULT(CVXK_SewError)
EXMI_TYPED_DEFAULT(CVXK_ThreadBreak)
EXMI_TYPED_DEFAULT(CVXK_ThreadRunOut)
EXMI_TYPED_DEFAULT(CVXK_ThreadWatchdogDeadlineMissed)
EXMI_TYPED_DEFAULT(CVXK_UspError)

#undef EXMI_TYPED_DEFAULT

}  // namespace EXMI
