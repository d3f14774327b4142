// Trace levels and kinds with their names.
#pragma once

#include <cstdint>

namespace TCSI {

// A channel at level L shows the lines of levels 1 to L; 0 shows nothing.
enum TraceLevel : std::int32_t {
    kTraceOff = 0,
    kFatalError = 1,
    kError = 2,
    kWarning = 3,
    kInfo = 4,
};

// One kind bit per line.
enum TraceKind : std::int32_t {
    kDefault = 1,
    kIn = 2,
    kOut = 4,
    kProcessing = 8,
    kMaster = 16,
    kSlave = 32,
    kManual = 64,
    kHardware = 128,
};

// "FatalError", "Error", "Warning", "Info"; "Off" for any other value.
const char* traceLevelName(std::int32_t level);
// "Default", "In", ... "Hardware"; "Undefined" for any other value, also for
// a combination of bits.
const char* traceKindName(std::int32_t kind);

}  // namespace TCSI
