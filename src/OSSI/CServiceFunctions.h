// The portable entries of the OS-service function table.
#pragma once

#include "OSSI/IOSServiceMGR.h"

#include <cstdint>

namespace OSSI {

// Time comes from the framework clock (µs), counters use atomic operations,
// the rings serialise on one process-wide lock. A platform's manager fills
// the table from these; the table's accessors fall back on them when the
// table is still empty.
class CServiceFunctions {
public:
    CServiceFunctions() = delete;

    static SFunctionTable makeTable();
    // Takes the start of `getTimeSinceStart` (the manager's construction).
    static void markStart();

    static void getTimeStamp(std::uint64_t& stamp);
    static std::int32_t getElapsedMicros(std::uint64_t from, std::uint64_t to);
    static void getTimeDifference(const CTimeValue& earlier, const CTimeValue& later, CTimeValue& out);
    static void getTimeSinceStart(CTimeValue& out);
    static bool ringPut(std::uint16_t* values, std::uint16_t& write, const std::uint16_t& read, std::uint16_t value,
                        std::uint16_t size);
    static std::uint16_t ringGet(std::uint16_t* values, std::uint16_t& read, const std::uint16_t& write,
                                 std::uint16_t size);
    static std::int32_t atomicIncrement32(std::int32_t& cell);
    static std::int32_t atomicDecrement32(std::int32_t& cell);
    static std::uint16_t increment16(std::uint16_t& cell);
    static std::uint16_t decrement16(std::uint16_t& cell);
};

}  // namespace OSSI
