// Exception kinds the handler interface has operations for although no component of this machine throws them.
#pragma once

#include "EXMI/ErrorCodes.h"
#include "EXMI/IException.h"

#include <cstdint>
#include <string>

namespace EXMI {

// Each carries its own error code, the given severity and info, and reaches
// its own typed operation of `IExceptionHandler`, so a handler written for
// one of these kinds gets it the way it gets the thrown ones.
#define EXMI_RESERVED_EXCEPTION(ClassName)                        \
    class C##ClassName : public IException {                      \
    public:                                                       \
        static constexpr const char* kClassName = "C" #ClassName; \
        C##ClassName(std::string info, std::int32_t severity);    \
        void dispatchTo(IExceptionHandler& handler) override;     \
    }

EXMI_RESERVED_EXCEPTION(EMM_Busy);
EXMI_RESERVED_EXCEPTION(EMM_HwError);
EXMI_RESERVED_EXCEPTION(EMM_NotAvailable);
EXMI_RESERVED_EXCEPTION(MDC_NotReachable);
EXMI_RESERVED_EXCEPTION(PDC_TouchOutOfRange);
EXMI_RESERVED_EXCEPTION(SWC_UnavailableXAxis);
EXMI_RESERVED_EXCEPTION(VXK_ZrgError);
EXMI_RESERVED_EXCEPTION(VXK_ConditionViolation);
EXMI_RESERVED_EXCEPTION(VXK_CurrentOverload);
EXMI_RESERVED_EXCEPTION(VXK_DataCatalogError);
EXMI_RESERVED_EXCEPTION(VXK_DataFormatError);
EXMI_RESERVED_EXCEPTION(VXK_EbyError);
EXMI_RESERVED_EXCEPTION(VXK_GoniometryFailure);
EXMI_RESERVED_EXCEPTION(VXK_IllegalSimultaneousMove);
EXMI_RESERVED_EXCEPTION(VXK_PositioningSpeedNotReached);
EXMI_RESERVED_EXCEPTION(VXK_SewError);
EXMI_RESERVED_EXCEPTION(VXK_ThreadBreak);
EXMI_RESERVED_EXCEPTION(VXK_ThreadRunOut);
EXMI_RESERVED_EXCEPTION(VXK_UspError);

#undef EXMI_RESERVED_EXCEPTION

}  // namespace EXMI
