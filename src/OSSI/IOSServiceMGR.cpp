/*
 * Holds the process-wide service manager, the function table its constructor fills, and the abort
 * handler. The free functions check their table entry and forward to it, so they need a
 * constructed manager but not an installed one. Constructing and installing are separate steps:
 * the constructor fills the table, `setInstance` fills the slot. The lock hook and the abort
 * handler are atomics of their own, apart from the table.
 */
#include "OSSI/IOSServiceMGR.h"

#include "OSSI/CInstanceSlot.h"
#include "OSSI/Assert.h"

#include <atomic>

namespace OSSI {

namespace {

// The table is read on every reference count and pool operation; it is
// written once by the manager's constructor, before other threads use it.
SFunctionTable g_table{};
constexpr const char* kIOSServiceMGRSource = "IOSServiceMGR";

// The ids stand for a second set, a set with null and a `getInstance` while empty. `constinit`
// makes the slot usable before any dynamic initialisation runs.
constinit CInstanceSlot<IOSServiceMGR> g_slot{kIOSServiceMGRSource, 166, 167, 114};
std::atomic<AbortHandler> g_abortHandler{nullptr};
// Every mutex lock asks for the hook, also on the framework's tick thread,
// which runs before the bootstrap installs the manager: the hook is
// published on its own.
using LockHook = bool (*)(BTI::CMutexGuard& guard);
std::atomic<LockHook> g_lockHook{nullptr};

}  // namespace

IOSServiceMGR::IOSServiceMGR(const SFunctionTable& table)
{
    g_table = table;
    // Stored after the table and paired with the acquire in `getLockHook`: a thread that sees this
    // hook also sees the table copied before it.
    g_lockHook.store(table.lockHook, std::memory_order_release);
}

IOSServiceMGR::~IOSServiceMGR()
{
    // Conditional, so destroying a manager that was not installed leaves the installed one in
    // place.
    g_slot.releaseIf(this);
}

void IOSServiceMGR::setInstance(IOSServiceMGR* instance)
{
    // A refused second set keeps the first manager and does not take over or delete the new one.
    g_slot.set(instance);
}

IOSServiceMGR* IOSServiceMGR::getInstance()
{
    return g_slot.get();
}

IOSServiceMGR* IOSServiceMGR::findInstance()
{
    return g_slot.find();
}

std::size_t IOSServiceMGR::getFreeMemory(std::size_t unit)
{
    if (unit == 0) {
        return 0;
    }
    std::size_t budget = 0;
    std::size_t used = 0;
    getMemoryStatus(budget, used);
    // The comparison keeps the unsigned subtraction from wrapping when more than the budget is in
    // use. Budget 100, used 30 and unit 20 give 3, since the division rounds down.
    return used < budget ? (budget - used) / unit : 0;
}

void IOSServiceMGR::releaseFreeHeap()
{
}

void IOSServiceMGR::releaseStartMemory()
{
    // A virtual call, so a manager that overrides only `releaseFreeHeap` gets its version here
    // too.
    releaseFreeHeap();
}

void IOSServiceMGR::setAbortHandler(AbortHandler handler)
{
    g_abortHandler.store(handler);
}

void callAbortHandlerOnce(std::uint32_t code)
{
    // Taken out before the call: an assertion inside the handler must not
    // reach it a second time.
    AbortHandler handler = g_abortHandler.exchange(nullptr);
    // If several threads fail at once, the exchange hands the pointer to one and null to the
    // others. A later `setAbortHandler` arms the call again.
    if (handler != nullptr) {
        handler(code, "XXX");
    }
}

void removeAbortHandler()
{
    g_abortHandler.store(nullptr);
}

void getTimeStamp(std::uint64_t& stamp)
{
    // Entries are null until a manager has been constructed; the stamp is still written, so the
    // caller does not read an uninitialised value.
    if (!VXK_CHECK(g_table.getTimeStamp != nullptr, kIOSServiceMGRSource, 419)) {
        stamp = 0;
        return;
    }
    g_table.getTimeStamp(stamp);
}

std::int32_t getElapsedMicros(std::uint64_t from, std::uint64_t to)
{
    if (!VXK_CHECK(g_table.getElapsedMicros != nullptr, kIOSServiceMGRSource, 444)) {
        return 0;
    }
    return g_table.getElapsedMicros(from, to);
}

void getTimeDifference(const CTimeValue& earlier, const CTimeValue& later, CTimeValue& out)
{
    if (!VXK_CHECK(g_table.getTimeDifference != nullptr, kIOSServiceMGRSource, 461)) {
        out = CTimeValue{};
        return;
    }
    g_table.getTimeDifference(earlier, later, out);
}

void getTimeSinceStart(CTimeValue& out)
{
    if (!VXK_CHECK(g_table.getTimeSinceStart != nullptr, kIOSServiceMGRSource, 412)) {
        out = CTimeValue{};
        return;
    }
    g_table.getTimeSinceStart(out);
}

bool ringPut(std::uint16_t* values, std::uint16_t& write, const std::uint16_t& read, std::uint16_t value,
             std::uint16_t size)
{
    if (!VXK_CHECK(g_table.ringPut != nullptr, kIOSServiceMGRSource, 398)) {
        return false;
    }
    return g_table.ringPut(values, write, read, value, size);
}

std::uint16_t ringGet(std::uint16_t* values, std::uint16_t& read, const std::uint16_t& write, std::uint16_t size)
{
    if (!VXK_CHECK(g_table.ringGet != nullptr, kIOSServiceMGRSource, 376)) {
        return kRingEmpty;
    }
    return g_table.ringGet(values, read, write, size);
}

std::int32_t atomicIncrement32(std::int32_t& cell)
{
    if (!VXK_CHECK(g_table.atomicIncrement32 != nullptr, kIOSServiceMGRSource, 384)) {
        return cell;
    }
    return g_table.atomicIncrement32(cell);
}

std::int32_t atomicDecrement32(std::int32_t& cell)
{
    if (!VXK_CHECK(g_table.atomicDecrement32 != nullptr, kIOSServiceMGRSource, 361)) {
        // A count of 1 comes back as 1, so a caller waiting for 0 does not see it.
        return cell;
    }
    return g_table.atomicDecrement32(cell);
}

std::uint16_t increment16(std::uint16_t& cell)
{
    if (!VXK_CHECK(g_table.increment16 != nullptr, kIOSServiceMGRSource, 391)) {
        return cell;
    }
    return g_table.increment16(cell);
}

std::uint16_t decrement16(std::uint16_t& cell)
{
    if (!VXK_CHECK(g_table.decrement16 != nullptr, kIOSServiceMGRSource, 369)) {
        return cell;
    }
    return g_table.decrement16(cell);
}

bool (*getLockHook())(BTI::CMutexGuard& guard)
{
    // Null before a manager is constructed as well as with a table that has no hook, so callers
    // must test the result before calling it.
    return g_lockHook.load(std::memory_order_acquire);
}

}  // namespace OSSI
