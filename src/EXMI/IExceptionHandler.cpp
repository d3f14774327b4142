#include "EXMI/IExceptionHandler.h"

#include "EXMI/Exceptions.h"

namespace EXMI {

void IExceptionHandler::onException(IException& /*exception*/)
{
}

#define EXMI_TYPED_DEFAULT(ClassName)                         \
    void IExceptionHandler::onException(ClassName& exception) \
    {                                                         \
        onException(static_cast<IException&>(exception));     \
    }

EXMI_TYPED_DEFAULT(CSWC_UnsuportedFunction)
EXMI_TYPED_DEFAULT(CVXK_Abort)
EXMI_TYPED_DEFAULT(CVXK_DataError)
EXMI_TYPED_DEFAULT(CVXK_DataNotFound)
EXMI_TYPED_DEFAULT(CVXK_HwError)
EXMI_TYPED_DEFAULT(CVXK_Info)
EXMI_TYPED_DEFAULT(CVXK_LowMemory)
EXMI_TYPED_DEFAULT(CVXK_MainDriveBlocked)
EXMI_TYPED_DEFAULT(CVXK_MemoryPoolEmpty)
EXMI_TYPED_DEFAULT(CVXK_MemoryPoolLow)
EXMI_TYPED_DEFAULT(CVXK_OutOfMemory)
EXMI_TYPED_DEFAULT(CVXK_SerialBufferOverflow)
EXMI_TYPED_DEFAULT(CVXK_ThreadWatchdogDeadlineMissed)

#undef EXMI_TYPED_DEFAULT

}  // namespace EXMI
