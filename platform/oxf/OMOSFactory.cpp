/*
 * Creates the POSIX versions of the OS interfaces with plain `new`, so the caller owns what it
 * gets. Delays wait on the framework's clock instead of an OS sleep, which puts them under a
 * test's manual clock too.
 */
#include "oxf/OMOSFactory.h"

#include "oxf/OMClock.h"

#include "oxf/port/posix/PosixEventFlag.h"
#include "oxf/port/posix/PosixMutex.h"
#include "oxf/port/posix/PosixSystem.h"
#include "oxf/port/posix/PosixThread.h"
#include "oxf/port/posix/PosixTickTimer.h"

#include <climits>
#include <mutex>
#include <sched.h>

OMOSFactory* OMOSFactory::instance()
{
    static OMOSFactory factory;
    return &factory;
}

OMOSEventFlag* OMOSFactory::createOMOSEventFlag()
{
    return new PosixEventFlag();
}

OMOSMutex* OMOSFactory::createOMOSMutex()
{
    return new PosixMutex();
}

OMOSThread* OMOSFactory::createOMOSThread(OMOSThread::Function function, void* argument, const char* name,
                                          std::size_t stackSize)
{
    return new PosixThread(function, argument, name, stackSize);
}

IOxfTickTimer* OMOSFactory::createOMOSTickTimer(std::uint32_t periodMs, IOxfTickTimer::Callback callback,
                                                void* argument, IOxfTickTimer::Demand demand)
{
    if (periodMs == 0 || callback == nullptr) {
        return nullptr;
    }
    return new PosixTickTimer(periodMs, callback, argument, demand);
}

OMOSThreadId OMOSFactory::getCurrentThreadId()
{
    return PosixSystem::currentThreadId();
}

void OMOSFactory::delayCurrentThread(std::uint32_t ms)
{
    if (ms == 0) {
        sched_yield();
        return;
    }
    if (OMClock::isDrivenByCallingThread()) {
        return;
    }
    std::mutex mutex;
    OMWaitQueue nobody;
    std::unique_lock<std::mutex> lock(mutex);
    // The limit is passed as an int: 3,000,000,000 ms would turn negative in the cast, so it is
    // cut to INT_MAX.
    const int limit = ms > static_cast<std::uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(ms);
    // The predicate never holds, so only the limit can end this wait.
    nobody.wait(lock, limit, [] { return false; });
}
