// A framework thread: an OS thread with a name, a priority number and a bounded event queue.
#pragma once

#include "oxf/OMOSFactory.h"

#include <atomic>
#include <memory>
#include <cstddef>
#include <cstdint>
#include <string>

class OMEvent;
class OMReactive;

// Options of a framework thread.
struct OMThreadOptions {
    // Do not start the OS thread in the constructor; `start` starts it. Needed
    // by classes that override `execute`, whose loop must not run before the
    // derived object is complete.
    bool deferStart{false};
    // The framework deletes the thread in `OXF::end`, after stopping it: for
    // threads whose reactive objects may point at them until the end.
    bool freedByFramework{false};
    // The thread's handlings block outside the framework's waits (socket
    // calls that wait for a peer): the threads it queues events to are woken
    // at once, not when its hand of events is used up.
    bool blockingHandlings{false};
};

// A framework thread takes events as soon as it is created (unless its start
// is deferred). The priority is data only: it is kept for the components that
// order their work by it (message delivery); the OS thread runs at normal
// scheduling. The queue is a fixed ring allocated at construction.
class OMThread {
public:
    OMThread(const char* name, int priority, std::size_t stackSize, std::size_t queueSize,
             OMThreadOptions options = {});
    virtual ~OMThread();

    OMThread(const OMThread&) = delete;
    OMThread& operator=(const OMThread&) = delete;

    void start();
    // Ends the loop after the event being taken, drops the events still
    // queued and joins the OS thread. Called by the destructor; a thread may
    // not stop itself.
    void stop();

    // Queues an event (its destination is the reactive object that takes it).
    // Answers false when the queue is full or the thread stopped; the caller
    // then still owns the event.
    bool queue(OMEvent* event);
    // Drops the queued events of `reactive` (used when it is destroyed).
    void cancelEvents(const OMReactive* reactive);

    const std::string& getName() const { return m_name; }
    // Renames the thread and its OS thread (cut to the OS limit).
    void setName(const char* name);
    int getPriority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    std::size_t getStackSize() const { return m_stackSize; }
    OMOSThreadId getOsThreadId() const { return m_osThreadId; }

    std::size_t getQueueCapacity() const;
    std::size_t getQueuedCount() const;
    // The lowest number of free queue entries seen since construction.
    std::size_t getQueueLowWater() const;

    // The framework thread of the calling OS thread, or null.
    static OMThread* getCurrentThread();
    // The framework's main thread (exists from `OXF::initialize`; its loop
    // runs from `OXF::start`).
    static OMThread* getMainThread();

protected:
    // The thread's loop. The default takes events until the thread stops.
    // A derived loop serves the queue with `dispatchOne`, waits only in
    // framework waits (so that `OMClock::runUntilIdle` sees it idle) and its
    // class calls `stop` in its destructor (the loop must end before the
    // derived part is destroyed).
    virtual void execute();
    // Waits at most `timeoutMs` (negative: without limit) for an event and
    // dispatches it. Answers false on time-out or when the thread stops.
    bool dispatchOne(int timeoutMs);
    // Waits at most `timeoutMs` (negative: without limit) until an event is
    // queued or the thread stops, without taking it. Answers whether one waits.
    bool waitForEvent(int timeoutMs);
    bool isStopping() const;
    // While set, a deferrable event (`OMEvent::isDeferrable`) queued to this
    // thread does not wake its loop: the loop has a wake-up of its own coming
    // (a time-out) and takes the whole queue, in order, then. Meanwhile
    // `OMClock::runUntilIdle` may see the thread idle with such events queued.
    void setDeferringWakes(bool deferring);
    // Whether a deferrable event was queued since the last call.
    bool takeDeferredQueued();
    // Called after every event queued (on the queueing thread, no lock held;
    // the event may already be taken): a loop that also waits for other
    // input wakes that wait here, unless `deferred` (a deferrable event
    // queued while the thread defers wake-ups).
    virtual void onEventQueued(bool /*deferred*/) {}

private:
    friend class OXF;
    friend class OMReactive;
    struct Impl;

    static void threadEntry(void* self);
    // `OXF::start` without fork: runs the loop on the calling OS thread until `stop`.
    void runOnCallingThread();
    // `dispatchOne`; with `servesTicks` (the default loop) a wait without
    // limit on the real clock serves the tick and sleeps only until the
    // thread's own next time-out (`IOxfTickTimer::serveAndClaim`).
    bool dispatchNext(int timeoutMs, bool servesTicks);
    void dispatchEvent(OMEvent* event);
    // `OXF::end`: stops every framework thread that still runs.
    static void stopAll();
    // `OXF::stopThreads`: stops every framework thread but those with blocking
    // handlings, which their owners stop once they ended the blocked call.
    static void stopAllWaitingInFramework();
    // `OXF::end`, after `stopAll`: deletes the threads made with `freedByFramework`.
    static void deleteFreedByFramework();
    // Drops the queued events of `reactive` on every framework thread: after
    // a rebinding, events may still wait on the thread it left.
    static void cancelEventsEverywhere(const OMReactive* reactive);
    // Waits until no framework thread but the calling one is inside the
    // `handleEvent` of `reactive` (used before it is destroyed).
    static void waitForDispatchEnd(const OMReactive* reactive);

    std::string m_name;
    int m_priority;
    std::size_t m_stackSize;
    std::atomic<OMOSThreadId> m_osThreadId{0};
    bool m_freedByFramework;
    std::unique_ptr<Impl> m_impl;
};

// The interface name the components use for the framework thread they own.
using IOxfActive = OMThread;
