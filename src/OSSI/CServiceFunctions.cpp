/*
 * Implements time arithmetic, 16-bit index rings and atomic counters as static functions and
 * bundles their addresses into one function table. Callers own the rings and counter cells; the
 * only state kept here is the ring lock and the start stamp. `markStart` has to run before
 * `getTimeSinceStart` gives a time relative to the start.
 */
#include "OSSI/CServiceFunctions.h"

#include "OSSI/Assert.h"
#include "oxf/OMClock.h"

#include <atomic>
#include <mutex>

namespace OSSI {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr const char* kCServiceFunctionsSource = "COSServiceMGR";

// One short lock for every ring of every pool: each operation holds it for a
// few instructions only.
std::mutex g_ringLock;
// While this is still 0, `getTimeSinceStart` yields the full clock value.
std::atomic<std::uint64_t> g_start{0};

}  // namespace

SFunctionTable CServiceFunctions::makeTable()
{
    SFunctionTable table;
    table.getTimeStamp = &getTimeStamp;
    table.getElapsedMicros = &getElapsedMicros;
    table.getTimeDifference = &getTimeDifference;
    table.getTimeSinceStart = &getTimeSinceStart;
    table.ringPut = &ringPut;
    table.ringGet = &ringGet;
    table.atomicIncrement32 = &atomicIncrement32;
    table.atomicDecrement32 = &atomicDecrement32;
    table.increment16 = &increment16;
    table.decrement16 = &decrement16;
    // Null makes `getLockHook` answer null once a manager is built from this table.
    table.lockHook = nullptr;
    return table;
}

void CServiceFunctions::markStart()
{
    g_start.store(OMClock::nowMicros());
}

void CServiceFunctions::getTimeStamp(std::uint64_t& stamp)
{
    stamp = OMClock::nowMicros();
}

// A `to` before `from` gives a negative result: from 10 to 7 is -3. Spans above 2,147,483,647 µs,
// about 35 minutes, no longer fit and change sign.
std::int32_t CServiceFunctions::getElapsedMicros(std::uint64_t from, std::uint64_t to)
{
    // Stamps are µs already; the difference wraps like the 32-bit original.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(to - from));
}

void CServiceFunctions::getTimeDifference(const CTimeValue& earlier, const CTimeValue& later, CTimeValue& out)
{
    // Signed 64-bit values let a part go negative before the borrow. From 1 s 900,000 µs to 3 s
    // 100,000 µs the parts are 2 s and -800,000 µs; the borrow turns them into 1 s 200,000 µs.
    std::int64_t micros = static_cast<std::int64_t>(later.micros) - earlier.micros;
    std::int64_t seconds = static_cast<std::int64_t>(later.seconds) - earlier.seconds;
    seconds += micros / kMicrosPerSecond;
    micros %= kMicrosPerSecond;
    if (micros < 0) {
        micros += kMicrosPerSecond;
        --seconds;
    }
    out.micros = static_cast<std::uint32_t>(micros);
    out.seconds = static_cast<std::uint32_t>(seconds);
}

void CServiceFunctions::getTimeSinceStart(CTimeValue& out)
{
    const std::uint64_t total = OMClock::nowMicros() - g_start.load();
    out.micros = static_cast<std::uint32_t>(total % kMicrosPerSecond);
    out.seconds = static_cast<std::uint32_t>(total / kMicrosPerSecond);
}

// Equal indices mean empty to `ringGet`, so a ring stays readable only with at most `size` - 1
// values. With size 4, read 0 and write 3, the value goes into slot 3, write wraps to 0 and the
// result is false although the value was stored.
bool CServiceFunctions::ringPut(std::uint16_t* values, std::uint16_t& write, const std::uint16_t& read,
                                std::uint16_t value, std::uint16_t size)
{
    bool inRange = false;
    bool notFull = false;
    {
        std::lock_guard<std::mutex> guard(g_ringLock);
        // This also covers size 0, which would otherwise reach the modulo as a division by zero.
        inRange = write < size;
        if (inRange) {
            values[write] = value;
            write = static_cast<std::uint16_t>((write + 1u) % size);
            notFull = write != read;
        }
    }
    // Reported outside the lock: the report itself may take pool blocks.
    VXK_CHECK(inRange, kCServiceFunctionsSource, 311);
    return notFull;
}

std::uint16_t CServiceFunctions::ringGet(std::uint16_t* values, std::uint16_t& read, const std::uint16_t& write,
                                         std::uint16_t size)
{
    bool inRange = false;
    // Returned both for an empty ring and for an index out of range, so a stored 0xFFFF cannot be
    // told from either.
    std::uint16_t value = kRingEmpty;
    {
        std::lock_guard<std::mutex> guard(g_ringLock);
        inRange = read < size;
        if (inRange && read != write) {
            value = values[read];
            read = static_cast<std::uint16_t>((read + 1u) % size);
        }
    }
    VXK_CHECK(inRange, kCServiceFunctionsSource, 272);
    return value;
}

std::int32_t CServiceFunctions::atomicIncrement32(std::int32_t& cell)
{
    // `fetch_add` returns the old value; adding 1 gives this call's own result, which a second
    // read of the cell could not guarantee.
    return std::atomic_ref<std::int32_t>(cell).fetch_add(1) + 1;
}

std::int32_t CServiceFunctions::atomicDecrement32(std::int32_t& cell)
{
    return std::atomic_ref<std::int32_t>(cell).fetch_sub(1) - 1;
}

std::uint16_t CServiceFunctions::increment16(std::uint16_t& cell)
{
    // The cast wraps the result as the cell does: 65535 becomes 0.
    return static_cast<std::uint16_t>(std::atomic_ref<std::uint16_t>(cell).fetch_add(1) + 1u);
}

std::uint16_t CServiceFunctions::decrement16(std::uint16_t& cell)
{
    // Likewise 0 becomes 65535.
    return static_cast<std::uint16_t>(std::atomic_ref<std::uint16_t>(cell).fetch_sub(1) - 1u);
}

}  // namespace OSSI
