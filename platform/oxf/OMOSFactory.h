// The OS factory: event flags, mutexes, plain OS threads, tick timers, delays and thread ids.
#pragma once

#include <cstddef>
#include <cstdint>

// The OS thread id (the Linux thread id of the thread).
using OMOSThreadId = std::uint32_t;

class OMThread;

// An event flag. `wait` resets the flag when it returns true (auto-reset).
// Waits are measured on the framework's clock (`OMClock`), so a limit runs
// out on the manual clock of a test only when the test advances it.
class OMOSEventFlag {
public:
    virtual ~OMOSEventFlag() = default;
    virtual void signal() = 0;
    virtual void reset() = 0;
    // Negative limit: wait without limit. Answers false when the limit ran out.
    virtual bool wait(int timeoutMs = -1) = 0;
};

// A recursive OS mutex.
class OMOSMutex {
public:
    virtual ~OMOSMutex() = default;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

// A plain OS thread that runs one function once (no event queue).
class OMOSThread {
public:
    using Function = void (*)(void* argument);
    virtual ~OMOSThread() = default;  // joins the thread when it was started
    virtual void start() = 0;
    // Waits until the function returned. Answers false when the limit ran out.
    virtual bool waitForEnd(int timeoutMs = -1) = 0;
    virtual OMOSThreadId getId() const = 0;  // 0 before the thread runs
    // Kept as data; the OS thread runs at normal scheduling.
    virtual void setPriority(int priority) = 0;
    virtual int getPriority() const = 0;
};

// A periodic OS tick: calls its function every period on a thread of its own
// (real clock) or from `OMClock::advance` (manual clock).
//
// On the real clock a tick made with a demand query does not wake for ticks
// nobody waits for: after each tick it asks how many ticks remain until
// something is due and sleeps until then, calling the function for each tick
// passed when it wakes (so the count of ticks stays true); when nothing is due
// it rests until `wakeResting` is called and ticks again a period later.
// Whatever schedules something that needs ticks calls `wakeResting` after
// making it visible to the demand query.
//
// The ticks of such a tick are a series on one grid that any thread may
// serve (`serveAndClaim`): a framework thread that is about to wait for its
// next event calls the ticks that have passed itself, and then sleeps until
// its own next entry is due instead of being woken by the tick's thread. The
// tick's thread then wakes only for entries no waiting thread has claimed.
class IOxfTickTimer {
public:
    using Callback = void (*)(void* argument);
    // Which entries a demand query counts: one going to the framework thread
    // `thread` (null: to none) and due `ticks` after the last tick called.
    // A filter made for one thread counts exactly the entries going to it,
    // whatever their ticks; any other filter says in `counts` which it counts.
    class Filter {
    public:
        virtual bool counts(const OMThread* thread, std::uint64_t ticks) const;
        // Not null for a filter made for one thread: a table then compares
        // the threads itself instead of asking `counts` for every entry.
        const OMThread* onlyThread() const { return m_onlyThread; }

    protected:
        Filter() = default;
        explicit Filter(const OMThread& onlyThread) : m_onlyThread(&onlyThread) {}
        ~Filter() = default;

    private:
        const OMThread* m_onlyThread{nullptr};
    };
    // Ticks from the last one until an entry the filter counts is due (1:
    // the next one), or `kNothingDue`; a null filter counts every entry.
    // Asked after each tick with the callback's argument.
    using Demand = std::uint64_t (*)(void* argument, const Filter* filter);
    static constexpr std::uint64_t kNothingDue = ~std::uint64_t{0};
    virtual ~IOxfTickTimer() = default;  // stops the tick

    // Wakes every resting tick. Cheap when none rests.
    static void wakeResting();
    // `wakeResting` for an entry just made for the framework thread
    // `target`. A thread that makes one for itself while it holds a claim
    // wakes nobody: it claims again on its way back to its wait.
    static void wakeRestingFor(const OMThread* target);
    // Ticks of the clock that the tick with a demand query has not called
    // yet (it sleeps over them, or runs late): a time-out scheduled now counts
    // its ticks from the clock by adding these to the count. 0 while it
    // rests with nothing due, and without such a tick.
    static std::uint64_t ticksBehind();
    // Called by the tick's function while it runs: microseconds from the
    // time the tick was due on its grid to now (a tick served late, or
    // caught up). 0 outside a tick, on the manual clock and without a
    // demand query.
    static std::uint64_t lateMicros();
    // Whether the calling thread is inside a tick's function (queuing the
    // entries due): false on the manual clock and without a demand query.
    static bool callingTick();

    // For a framework thread on the real clock about to wait for its next
    // event without a limit (no lock held): calls the ticks of the series
    // that have passed, then claims the thread's own next entry. Answers the
    // monotonic time (CLOCK_MONOTONIC, nanoseconds) at which that entry is
    // due (a little later when another thread has claimed that tick: that
    // one calls it, and the entry queued wakes this one), until which the
    // thread may sleep and then call this again; 0 when it has none or the
    // series does not run. With none due, a claim it held stands: a thread
    // that then waits without limit (nothing queued) drops it first, and the
    // tick's thread serves whatever comes meanwhile.
    static std::uint64_t serveAndClaim(const OMThread& thread);
    // The thread's claim goes (it waits without limit, or ends its loop).
    static void dropClaim(const OMThread& thread);
};

class OMOSFactory {
public:
    static OMOSFactory* instance();

    OMOSEventFlag* createOMOSEventFlag();
    OMOSMutex* createOMOSMutex();
    // Stack sizes below the OS minimum are rounded up; 0 means the default.
    OMOSThread* createOMOSThread(OMOSThread::Function function, void* argument, const char* name,
                                 std::size_t stackSize);
    // Without `demand` the tick never rests.
    IOxfTickTimer* createOMOSTickTimer(std::uint32_t periodMs, IOxfTickTimer::Callback callback, void* argument,
                                       IOxfTickTimer::Demand demand = nullptr);

    OMOSThreadId getCurrentThreadId();
    // Blocks the calling thread for `ms` on the framework's clock.
    void delayCurrentThread(std::uint32_t ms);
};
