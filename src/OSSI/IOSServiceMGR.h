// The OS-service layer: time base, atomic counters, index rings, thread naming, memory figures, abort handler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class OMProtected;

namespace BTI {
class CMutexGuard;
}

namespace OSSI {

// A duration or point in time as (µs, seconds), µs always below one million.
struct CTimeValue {
    std::uint32_t micros{0};
    std::uint32_t seconds{0};
};

// The hot operations of the layer. They are plain functions, filled once by
// the platform's manager, so that reference counts, pools and time stamps
// call them without a virtual dispatch. The table stays filled after the
// manager is deleted.
struct SFunctionTable {
    // A time stamp of the high-resolution time base (µs of the framework clock).
    void (*getTimeStamp)(std::uint64_t& stamp){nullptr};
    // `to` − `from` in µs.
    std::int32_t (*getElapsedMicros)(std::uint64_t from, std::uint64_t to){nullptr};
    // `out` = `later` − `earlier`.
    void (*getTimeDifference)(const CTimeValue& earlier, const CTimeValue& later, CTimeValue& out){nullptr};
    // Time since the manager was constructed.
    void (*getTimeSinceStart)(CTimeValue& out){nullptr};
    // Puts `value` at `write` and advances it modulo `size`; false when the
    // ring is full afterwards (the write index reached the read index).
    bool (*ringPut)(std::uint16_t* values, std::uint16_t& write, const std::uint16_t& read, std::uint16_t value,
                    std::uint16_t size){nullptr};
    // Takes the value at `read` and advances it modulo `size`; `kRingEmpty`
    // when `read` equals `write`.
    std::uint16_t (*ringGet)(std::uint16_t* values, std::uint16_t& read, const std::uint16_t& write,
                             std::uint16_t size){nullptr};
    std::int32_t (*atomicIncrement32)(std::int32_t& cell){nullptr};
    std::int32_t (*atomicDecrement32)(std::int32_t& cell){nullptr};
    std::uint16_t (*increment16)(std::uint16_t& cell){nullptr};
    std::uint16_t (*decrement16)(std::uint16_t& cell){nullptr};
    // May take over the locking of every `BTI::CMutexGuard` (asked on lock and
    // on unlock); true when it did. Optional: none on this platform.
    bool (*lockHook)(BTI::CMutexGuard& guard){nullptr};
};

inline constexpr std::uint16_t kRingEmpty = 0xFFFF;

// Memory figures of the accounting allocator.
inline constexpr std::size_t kMemoryBudget = 50'176'000;

// Called with (code, text) by the first failed assertion of the run.
using AbortHandler = void (*)(std::uint32_t code, const char* text);
// Called with (budget, used) on every allocation while the used amount is
// above the warning limit.
using MemoryCallback = void (*)(std::size_t budget, std::size_t used);

class IOSServiceMGR {
public:
    // Fills the process-wide function table.
    explicit IOSServiceMGR(const SFunctionTable& table);
    // Empties the instance slot when it holds this manager; the table stays.
    virtual ~IOSServiceMGR();

    IOSServiceMGR(const IOSServiceMGR&) = delete;
    IOSServiceMGR& operator=(const IOSServiceMGR&) = delete;

    // The singleton; asserts when set twice or with null, and when read unset.
    static void setInstance(IOSServiceMGR* instance);
    static IOSServiceMGR* getInstance();
    // The installed manager or null, without asserting.
    static IOSServiceMGR* findInstance();

    virtual const char* getName() const = 0;
    // (budget − used) / unit; 0 for unit 0 and when nothing is left.
    virtual std::size_t getFreeMemory(std::size_t unit);
    virtual void getMemoryStatus(std::size_t& budget, std::size_t& used) = 0;
    virtual void getHeapStatus(std::size_t& budget, std::size_t& used) = 0;
    virtual std::string getOSVersionText() = 0;
    // Gives the memory the C heap holds free back to the system (what the
    // start took for a while and released). Default: nothing.
    virtual void releaseFreeHeap();
    // Gives back, once the start has ended, what it used and the running
    // program no longer needs: the heap's free pages as `releaseFreeHeap`
    // and the resident pages of code and read-only tables that only the
    // start ran (they come back from the program's file at their next use).
    // Default: `releaseFreeHeap`.
    virtual void releaseStartMemory();
    // Stores the handler `callAbortHandlerOnce` calls (null removes it).
    virtual void setAbortHandler(AbortHandler handler);
    // Names the OS thread `osThreadId` for debuggers and tools.
    virtual void setThreadName(std::uint32_t osThreadId, const char* name) = 0;
    virtual OMProtected& getLock() = 0;
};

// Calls the stored abort handler with (code, "XXX") and removes it, so only
// the first call of the run reaches it; without a handler nothing happens.
void callAbortHandlerOnce(std::uint32_t code);

// Removes the stored handler once the machine is ending: a failed assertion
// of its end (a thread that stopped before another one reports to it, a
// destructor) is still reported, but no fatal-error handling starts on a
// machine that is being taken apart.
void removeAbortHandler();

// Installs the callback of the memory accounting (null removes it).
void setMemoryCallback(MemoryCallback callback);

// Accessors of the function table. Each asserts when its entry is unset and
// then does nothing: time values come back as 0, a ring put reports a full
// ring without writing, a ring get reports an empty ring, and a counter keeps
// its value (an object whose count cannot change is kept rather than freed).
void getTimeStamp(std::uint64_t& stamp);
std::int32_t getElapsedMicros(std::uint64_t from, std::uint64_t to);
void getTimeDifference(const CTimeValue& earlier, const CTimeValue& later, CTimeValue& out);
void getTimeSinceStart(CTimeValue& out);
bool ringPut(std::uint16_t* values, std::uint16_t& write, const std::uint16_t& read, std::uint16_t value,
             std::uint16_t size);
std::uint16_t ringGet(std::uint16_t* values, std::uint16_t& read, const std::uint16_t& write, std::uint16_t size);
std::int32_t atomicIncrement32(std::int32_t& cell);
std::int32_t atomicDecrement32(std::int32_t& cell);
std::uint16_t increment16(std::uint16_t& cell);
std::uint16_t decrement16(std::uint16_t& cell);
// The lock hook, or null when none is installed (that is no error).
bool (*getLockHook())(BTI::CMutexGuard& guard);

}  // namespace OSSI
