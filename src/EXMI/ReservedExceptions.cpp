/*
 * Generates constructor and dispatch for the kinds that differ in nothing but their class and
 * error code. The list of expansions has to match the one in the header, where the same names
 * declare the classes.
 */
#include "EXMI/ReservedExceptions.h"

#include "EXMI/IExceptionHandler.h"

#include <utility>

namespace EXMI {

// One name yields both identifiers by token pasting: EMM_Busy becomes the class CEMM_Busy and the
// code kEMM_Busy. A kind without an enumerator of that name in EErrorCode therefore does not
// compile. As dispatchTo is generated per class, *this selects that class's own onException.
#define EXMI_RESERVED_EXCEPTION(ClassName)                              \
    C##ClassName::C##ClassName(std::string info, std::int32_t severity) \
        : IException(k##ClassName, severity, std::move(info))           \
    {                                                                   \
    }                                                                   \
    void C##ClassName::dispatchTo(IExceptionHandler& handler)           \
    {                                                                   \
        handler.onException(*this);                                     \
    }

EXMI_RESERVED_EXCEPTION(EMM_Busy)
EXMI_RESERVED_EXCEPTION(EMM_HwError)
EXMI_RESERVED_EXCEPTION(EMM_NotAvailable)
EXMI_RESERVED_EXCEPTION(MDC_NotReachable)
EXMI_RESERVED_EXCEPTION(PDC_TouchOutOfRange)
EXMI_RESERVED_EXCEPTION(SWC_UnavailableXAxis)
EXMI_RESERVED_EXCEPTION(VXK_ZrgError)
EXMI_RESERVED_EXCEPTION(VXK_ConditionViolation)
EXMI_RESERVED_EXCEPTION(VXK_CurrentOverload)
EXMI_RESERVED_EXCEPTION(VXK_DataCatalogError)
EXMI_RESERVED_EXCEPTION(VXK_DataFormatError)
EXMI_RESERVED_EXCEPTION(VXK_EbyError)
EXMI_RESERVED_EXCEPTION(VXK_GoniometryFailure)
EXMI_RESERVED_EXCEPTION(VXK_IllegalSimultaneousMove)
EXMI_RESERVED_EXCEPTION(VXK_PositioningSpeedNotReached)
EXMI_RESERVED_EXCEPTION(VXK_SewError)
EXMI_RESERVED_EXCEPTION(VXK_ThreadBreak)
EXMI_RESERVED_EXCEPTION(VXK_ThreadRunOut)
EXMI_RESERVED_EXCEPTION(VXK_UspError)

#undef EXMI_RESERVED_EXCEPTION

}  // namespace EXMI
