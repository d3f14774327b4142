// The error codes of exceptions and their names.
#pragma once

#include <cstdint>

namespace EXMI {

enum EErrorCode : std::int32_t {
    kVXK_Info = 0,
    kVXK_Abort = 1,
    kVXK_HwError = 2,
    kVXK_DataError = 3,
    kVXK_SewError = 4,
    kVXK_EbyError = 5,
    kVXK_ZrgError = 6,
    kVXK_UspError = 7,
    kVXK_ConditionViolation = 8,
    kVXK_OutOfMemory = 9,
    kVXK_MemoryPoolEmpty = 10,
    kVXK_MemoryPoolLow = 11,
    kEMM_NotAvailable = 12,
    kEMM_Busy = 13,
    kEMM_HwError = 14,
    kSWC_UnsuportedFunction = 15,
    kSWC_UnavailableXAxis = 16,
    kPDC_TouchOutOfRange = 17,
    kMDC_NotReachable = 18,
    kVXK_ThreadBreak = 19,
    kVXK_ThreadRunOut = 20,
    kVXK_PositioningSpeedNotReached = 21,
    kVXK_GoniometryFailure = 22,
    kVXK_DataNotFound = 23,
    kVXK_DataFormatError = 24,
    kVXK_IllegalSimultaneousMove = 25,
    kVXK_ThreadWatchdogDeadlineMissed = 26,
    kVXK_CurrentOverload = 27,
    kVXK_MainDriveBlocked = 28,
    kVXK_SerialBufferOverflow = 29,
    kVXK_DataCatalogError = 30,
    kVXK_LowMemory = 31,
};

// Severities of an exception; any other value is informational.
enum ESeverity : std::int32_t {
    kSeverityWarning = 0,
    kSeverityError = 1,
    kSeverityFatal = 2,
    kSeverityInfo = 3,
};

// "VXK_Info" ... "VXK_LowMemory"; "UNDEF" for a code not in the table.
const char* getErrorName(std::int32_t code);

}  // namespace EXMI
