/*
 * Turns trace levels and kinds into fixed texts with two pure lookups that return string literals,
 * so a caller may keep the pointer and must not free it.
 */
#include "TCSI/TraceTypes.h"

namespace TCSI {

const char* traceLevelName(std::int32_t level)
{
    switch (level) {
    case kFatalError:
        return "FatalError";
    case kError:
        return "Error";
    case kWarning:
        return "Warning";
    case kInfo:
        return "Info";
    default:
        return "Off";
    }
}

// Compares whole values, not bits: 2 gives "In", while 6 (kIn | kOut) falls to the default.
const char* traceKindName(std::int32_t kind)
{
    switch (kind) {
    case kDefault:
        return "Default";
    case kIn:
        return "In";
    case kOut:
        return "Out";
    case kProcessing:
        return "Processing";
    case kMaster:
        return "Master";
    case kSlave:
        return "Slave";
    case kManual:
        return "Manual";
    case kHardware:
        return "Hardware";
    default:
        return "Undefined";
    }
}

}  // namespace TCSI
