// The framework as a whole: initialisation, the main thread's loop, the tick and the end.
#pragma once

#include <cstdint>

class IOxfTickTimerFactory;
class IOxfTraceObserver;

class OXF {
public:
    // Makes the time-out manager (`maxTimers` entries, `tickMs` tick), the
    // main thread (its loop not yet running) and the tick timer. A second call
    // without `end` answers true and changes nothing. False when the
    // framework cannot be initialised. `realTime` is kept for the callers:
    // the clock is chosen with `OMClock`.
    static bool initialize(std::uint32_t tickMs = 10, std::uint32_t maxTimers = 100, bool realTime = true);
    // Runs the main thread's loop: in a thread of its own when `fork`,
    // otherwise on the caller until `end`.
    static void start(bool fork = true);
    // Stops the tick, the main thread and every framework thread still
    // running (their queued events are dropped), and frees the framework's
    // tables. Not on a framework thread. `initialize` may follow; reactive
    // objects bound to the old main thread must not be used after it.
    static void end();
    // The first step of a program's end: stops every framework thread, the
    // main thread's loop with them, but those whose handlings block outside
    // the framework's waits (a socket call: their owners end the call and stop
    // them). The framework stays; a post to a stopped thread is refused. Once
    // it returns, no event, time-out or script of a stopped thread runs, so the
    // objects they touch may be destroyed. Not on a framework thread; `end`
    // stops the rest.
    static void stopThreads();
    static bool isInitialized();
    // The tick of the last `initialize` (10 ms before the first).
    static std::uint32_t getTickMs();

    static void setTickTimerFactory(IOxfTickTimerFactory* factory);

    // Framework error lines (full time-out table, refused time-out post).
    // The default writes to standard error; the program routes them to its trace.
    using ErrorHandler = void (*)(const char* text);
    static void setErrorHandler(ErrorHandler handler);
    static void reportError(const char* text);

    // The tracing hook: `observer` is told about every state entered and
    // left, every transition, time-out and dropped event (see
    // `IOxfTraceObserver`); null switches it off. Set and clear it while the
    // framework's threads are idle; it must outlive its use.
    static void setTraceObserver(IOxfTraceObserver* observer);
    static IOxfTraceObserver* getTraceObserver();
};
