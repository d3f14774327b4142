/*
 * Answers each time reading from one of two sources picked by an atomic flag: the monotonic OS
 * clock, counted from program start, or the manual clock that `advance` moves. Switching to the
 * manual clock starts its time at 0, and the restart count tells deadlines from before a switch
 * apart.
 */
#include "oxf/OMClock.h"

#include "oxf/OXF.h"
#include "oxf/internal/OMActivity.h"
#include "oxf/internal/OMManualClock.h"
#include "oxf/port/posix/PosixSystem.h"

#include <atomic>

namespace {

std::atomic<bool> g_manual{false};
std::atomic<std::uint32_t> g_driver{0};
std::atomic<std::uint32_t> g_restarts{0};

std::uint64_t realStart()
{
    static const std::uint64_t start = PosixSystem::monotonicMicros();
    return start;
}

// Starts the real clock at program start rather than at its first reading.
[[maybe_unused]] const std::uint64_t g_realStartAtLoad = realStart();

}  // namespace

std::uint64_t OMClock::nowMicros()
{
    if (g_manual.load()) {
        return OMManualClock::nowMicros();
    }
    return PosixSystem::monotonicMicros() - realStart();
}

void OMClock::useManual()
{
    OMManualClock::reset();
    g_driver = PosixSystem::currentThreadId();
    // Set after the reset and the driver, so a thread that sees the switch finds both ready.
    g_manual = true;
    g_restarts.fetch_add(1);
}

void OMClock::useReal()
{
    // The exchange makes a repeated call on the real clock count no restart.
    if (g_manual.exchange(false)) {
        g_restarts.fetch_add(1);
    }
}

std::uint32_t OMClock::getRestartCount()
{
    return g_restarts.load();
}

bool OMClock::isManual()
{
    return g_manual.load();
}

bool OMClock::isDrivenByCallingThread()
{
    return g_manual.load() && g_driver.load() == PosixSystem::currentThreadId();
}

void OMClock::advance(std::uint32_t ms)
{
    if (!g_manual.load()) {
        OXF::reportError("OMClock: advance on the real clock ignored");
        return;
    }
    OMManualClock::advance(ms);
}

bool OMClock::runUntilIdle(std::uint32_t realLimitMs)
{
    return OMActivity::waitUntilAllIdle(realLimitMs);
}
