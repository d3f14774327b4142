/*
 * Translates numeric error codes into their symbolic names through a constant table that is
 * searched from the front. The table is private to this unit, and lookups change nothing, so they
 * may run on several threads at once.
 */
#include "EXMI/ErrorCodes.h"

#include <array>
#include <utility>

namespace EXMI {

namespace {

// The size must match the number of rows. A surplus row does not compile, but a missing one leaves
// a pair of 0 and a null name at the end, which a lookup of code 0 could return.
constexpr std::array<std::pair<std::int32_t, const char*>, 32> kErrorNames{{
    {kVXK_Info, "VXK_Info"},
    {kVXK_Abort, "VXK_Abort"},
    {kVXK_HwError, "VXK_HwError"},
    {kVXK_DataError, "VXK_DataError"},
    {kVXK_SewError, "VXK_SewError"},
    {kVXK_EbyError, "VXK_EbyError"},
    {kVXK_ZrgError, "VXK_ZrgError"},
    {kVXK_UspError, "VXK_UspError"},
    {kVXK_ConditionViolation, "VXK_ConditionViolation"},
    {kVXK_OutOfMemory, "VXK_OutOfMemory"},
    {kVXK_MemoryPoolEmpty, "VXK_MemoryPoolEmpty"},
    {kVXK_MemoryPoolLow, "VXK_MemoryPoolLow"},
    {kEMM_NotAvailable, "EMM_NotAvailable"},
    {kEMM_Busy, "EMM_Busy"},
    {kEMM_HwError, "EMM_HwError"},
    {kSWC_UnsuportedFunction, "SWC_UnsuportedFunction"},
    {kSWC_UnavailableXAxis, "SWC_UnavailableXAxis"},
    {kPDC_TouchOutOfRange, "PDC_TouchOutOfRange"},
    {kMDC_NotReachable, "MDC_NotReachable"},
    {kVXK_ThreadBreak, "VXK_ThreadBreak"},
    {kVXK_ThreadRunOut, "VXK_ThreadRunOut"},
    {kVXK_PositioningSpeedNotReached, "VXK_PositioningSpeedNotReached"},
    {kVXK_GoniometryFailure, "VXK_GoniometryFailure"},
    {kVXK_DataNotFound, "VXK_DataNotFound"},
    {kVXK_DataFormatError, "VXK_DataFormatError"},
    {kVXK_IllegalSimultaneousMove, "VXK_IllegalSimultaneousMove"},
    {kVXK_ThreadWatchdogDeadlineMissed, "VXK_ThreadWatchdogDeadlineMissed"},
    {kVXK_CurrentOverload, "VXK_CurrentOverload"},
    {kVXK_MainDriveBlocked, "VXK_MainDriveBlocked"},
    {kVXK_SerialBufferOverflow, "VXK_SerialBufferOverflow"},
    {kVXK_DataCatalogError, "VXK_DataCatalogError"},
    {kVXK_LowMemory, "VXK_LowMemory"},
}};

}  // namespace

// The result is a string literal, valid for the whole run and not to be freed. An unlisted code
// gives "UNDEF" rather than null, so callers can print the result unchecked. If a code were listed
// twice, the first row would win.
const char* getErrorName(std::int32_t code)
{
    for (const auto& [each, name] : kErrorNames) {
        if (each == code) {
            return name;
        }
    }
    return "UNDEF";
}

}  // namespace EXMI
