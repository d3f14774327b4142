#include "oxf/OMThread.h"

#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"
#include "oxf/OXF.h"
#include "oxf/internal/OMActivity.h"
#include "oxf/internal/OMFramework.h"
#include "oxf/internal/OMWaitQueue.h"
#include "oxf/port/posix/PosixSystem.h"
#include "os/CpuPause.h"
#include "os/System.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

namespace {

thread_local OMThread* t_currentThread{nullptr};

// Every framework thread that exists, for `OXF::end` and for dropping the
// events of a reactive object that goes away.
std::mutex g_registryMutex;
std::vector<OMThread*> g_threads;

// Signalled whenever a framework thread ends the dispatch of an event, for
// the deletion of a reactive object that waits until no other thread is
// inside its `handleEvent`. Lock order: this mutex, then the registry's.
std::mutex g_dispatchMutex;
std::condition_variable g_dispatchEnded;
// Threads inside `waitForDispatchEnd`: only while there are any does the end
// of a dispatch take the mutex above and signal.
std::atomic<int> g_dispatchEndWaiters{0};

// How long the loop looks for its next event before it sleeps. A sender
// that finds the loop asleep pays for waking it, and the loop for sleeping:
// in a stream of events the next one is usually a moment away. Bounded by
// time, not by a number of pauses (whose length differs from CPU to CPU a
// hundredfold), and short: every event of an idle program costs the look
// once. Real time, not the framework's clock: it bounds the CPU spent, and
// the manual clock stands still while the loop looks.
constexpr std::uint64_t kLookBeforeSleepNanos = 2000;
// Pauses between two readings of the clock, which costs about as much as
// a few pauses.
constexpr int kPausesPerClockReading = 8;
// How often a queue operation tries the queue's mutex before it sleeps on it:
// the mutex is held for a few instructions, so a short wait usually gets it
// without a trip through the kernel.
constexpr int kLockTries = 100;

// A tick's entries due for a thread that sleeps until a moment at most this
// far away do not wake it: it wakes by itself, and the kernel's wake-up would
// cost the serving thread more than the sleeper's own. That is the thread that
// left the tick to another one that claimed it first: it sleeps a little past
// the tick (see `IOxfTickTimer::serveAndClaim`).
constexpr std::uint64_t kTickEntryWaitsNanos = 500000;

// How many events the loop takes from the queue at once: it takes the
// queue's mutex once for them instead of once an event, so that in a stream
// the posting threads seldom find the mutex held or its cache line away.
constexpr std::size_t kHandSize = 32;

// How long a loop holds back the wake-ups of the threads it queued to while
// it takes the events of its hand (real time): the handlings of a hand take
// microseconds, and the threads woken at the hand's end then take what the
// whole hand queued to them at once.
constexpr std::uint64_t kHoldWakesNanos = 100000;

// Where events come one by one, each handed on by a thread that first had
// to be woken itself, the look finds nothing: after this many looks in a row
// that found nothing the loop looks only once in `kLookEveryAfterMisses`
// sleeps, until a look finds an event again.
constexpr unsigned kMissesBeforeRarerLooks = 4;
constexpr unsigned kLookEveryAfterMisses = 16;

// Looks at `queued` until it is set or `kLookBeforeSleepNanos` have passed;
// answers whether it was set.
bool lookBeforeSleep(const std::atomic<bool>& queued)
{
    const std::uint64_t end = os::monotonicNanos() + kLookBeforeSleepNanos;
    for (;;) {
        for (int pause = 0; pause < kPausesPerClockReading; ++pause) {
            if (queued.load(std::memory_order_relaxed)) {
                return true;
            }
            os::pauseCpu();
        }
        if (os::monotonicNanos() >= end) {
            return false;
        }
    }
}

// Before the calling thread blocks outside a framework wait (a join, the end
// of another thread's dispatch): the threads it queued to must run.
void giveOutCallersHeldWakes()
{
    if (OMActivity* const self = OMActivity::current()) {
        self->giveOutHeldWakes();
    }
}

// Locks `mutex` for a queue operation (see `kLockTries`).
void lockQueue(std::mutex& mutex)
{
    for (int tries = 0; tries < kLockTries; ++tries) {
        if (mutex.try_lock()) {
            return;
        }
        os::pauseCpu();
    }
    mutex.lock();
}

}  // namespace

struct OMThread::Impl {
    std::mutex mutex;
    OMWaitQueue eventWaiters;
    std::unique_ptr<OMEvent*[]> ring;
    std::size_t capacity{0};
    std::size_t head{0};
    std::size_t count{0};
    // Whether events wait in the ring, for the loop's look before it sleeps,
    // which takes no mutex. Written under the mutex only when that changes,
    // and on a line of its own: a posting thread then does not write a line
    // the looking loop reads for every event it posts.
    alignas(64) std::atomic<bool> queued{false};
    alignas(64) std::size_t lowWater{0};
    // `OMThreadOptions::blockingHandlings`, fixed at construction.
    bool blockingHandlings{false};
    // See `setDeferringWakes` and `takeDeferredQueued` (under the mutex).
    bool deferringWakes{false};
    bool deferredQueued{false};
    bool started{false};
    // Written under the mutex; the loop reads it after every event without.
    std::atomic<bool> stopping{false};
    bool loopRunning{false};
    bool loopOnCaller{false};
    std::condition_variable loopEnded;
    pthread_t handle{};
    bool handleKnown{false};
    // The reactive object whose event the loop is dispatching (null between
    // events). Set together with taking the event from the queue, so that a
    // deletion that dropped the queued events sees the event in hand as well.
    std::atomic<const OMReactive*> dispatching{nullptr};
    OMActivity activity;
    std::unique_ptr<OMOSThread> osThread;
    // Events the loop took from the ring together with the one it dispatches
    // and dispatches next, one by one, without the mutex. Only the loop fills
    // the hand, under the mutex, once it is used up; a slot is emptied by
    // exchange, by the loop taking its event or by a cancel (under the mutex),
    // so each event goes to exactly one of them. The destinations are kept
    // beside the events: a cancel must not read an event the loop may have
    // taken and destroyed already.
    std::atomic<OMEvent*> hand[kHandSize - 1]{};
    const OMReactive* handDestination[kHandSize - 1]{};
    std::size_t handSize{0};  // written by the loop under the mutex
    std::size_t handNext{0};  // the loop's own
    // The loop's own: looks before sleeping that found nothing in a row, and
    // the sleeps since the last look once they are many.
    unsigned lookMisses{0};
    unsigned sleepsWithoutLook{0};
    // The loop's own: its last wait ended at its own time-out's deadline, so
    // it serves that tick at once and has no stream of events to look for.
    bool ownDeadlineReached{false};

    // Looks for the next event a short while before the loop sleeps (see
    // `kMissesBeforeRarerLooks`).
    void lookBeforeSleeping()
    {
        if (lookMisses >= kMissesBeforeRarerLooks && ++sleepsWithoutLook < kLookEveryAfterMisses) {
            return;
        }
        sleepsWithoutLook = 0;
        lookMisses = lookBeforeSleep(queued) ? 0 : std::min(lookMisses + 1, kMissesBeforeRarerLooks);
    }

    OMEvent*& at(std::size_t position)
    {
        const std::size_t index = head + position;  // both below the capacity
        return ring[index < capacity ? index : index - capacity];
    }

    // Takes the next queued event (mutex held); null when the queue is empty.
    OMEvent* pop()
    {
        if (count == 0) {
            return nullptr;
        }
        OMEvent* event = ring[head];
        ring[head] = nullptr;
        head = head + 1 == capacity ? 0 : head + 1;
        --count;
        if (count == 0) {
            queued.store(false, std::memory_order_relaxed);
        }
        return event;
    }

    // Takes the first queued event for `reactive` (mutex held), keeping the order of the rest.
    OMEvent* take(const OMReactive* reactive)
    {
        for (std::size_t position = 0; position < count; ++position) {
            OMEvent* event = at(position);
            if (event->getDestination() != reactive) {
                continue;
            }
            for (std::size_t rest = position; rest + 1 < count; ++rest) {
                at(rest) = at(rest + 1);
            }
            at(count - 1) = nullptr;
            --count;
            if (count == 0) {
                queued.store(false, std::memory_order_relaxed);
            }
            return event;
        }
        return nullptr;
    }

    // Takes the next event of a fresh hand (mutex held, the hand used up):
    // the first queued event, which it answers, and up to `kHandSize - 1`
    // more into the hand; marks the first one's destination as being
    // dispatched. Null when the queue is empty.
    OMEvent* popIntoHand()
    {
        OMEvent* const first = pop();
        if (first == nullptr) {
            return nullptr;
        }
        dispatching.store(first->getDestination());
        std::size_t size = 0;
        while (size < kHandSize - 1 && count > 0) {
            OMEvent* const event = pop();
            handDestination[size] = event->getDestination();
            hand[size].store(event, std::memory_order_relaxed);
            ++size;
        }
        handSize = size;
        handNext = 0;
        return first;
    }

    // The loop takes the next event of its hand (no mutex) and marks its
    // destination as being dispatched; null when the hand is used up. The
    // mark comes before the exchange: a deletion whose cancel finds the slot
    // empty then sees the mark, and waits for the dispatch to end.
    OMEvent* takeFromHand()
    {
        while (handNext < handSize) {
            const std::size_t slot = handNext++;
            dispatching.store(handDestination[slot]);
            if (OMEvent* const event = hand[slot].exchange(nullptr)) {
                return event;
            }
            endDispatch();  // cancelled meanwhile
        }
        return nullptr;
    }

    // Takes the hand's events for `reactive` (mutex held) into `dropped`.
    void takeFromHand(const OMReactive* reactive, std::vector<OMEvent*>& dropped)
    {
        for (std::size_t slot = 0; slot < handSize; ++slot) {
            if (handDestination[slot] != reactive) {
                continue;
            }
            if (OMEvent* const event = hand[slot].exchange(nullptr)) {
                dropped.push_back(event);
            }
        }
    }

    // Events of the hand not yet taken (mutex held).
    std::size_t countInHand() const
    {
        std::size_t waiting = 0;
        for (std::size_t slot = 0; slot < handSize; ++slot) {
            waiting += hand[slot].load() != nullptr ? 1 : 0;
        }
        return waiting;
    }

    // Clears the dispatch mark and tells a deletion waiting for it.
    void endDispatch();
};

void OMThread::Impl::endDispatch()
{
    // Sequentially consistent with the waiter's count: either the waiter
    // sees the cleared mark, or this thread sees the waiter and signals it
    // (taking the mutex first, so the signal cannot fall between the
    // waiter's look and its wait).
    dispatching.store(nullptr);
    if (g_dispatchEndWaiters.load() != 0) {
        {
            const std::lock_guard<std::mutex> lock(g_dispatchMutex);
        }
        g_dispatchEnded.notify_all();
    }
}

OMThread::OMThread(const char* name, int priority, std::size_t stackSize, std::size_t queueSize,
                   OMThreadOptions options)
    : m_name(name != nullptr ? name : ""),
      m_priority(priority),
      m_stackSize(PosixSystem::roundStackSize(stackSize)),
      m_freedByFramework(options.freedByFramework),
      m_impl(std::make_unique<Impl>())
{
    m_impl->blockingHandlings = options.blockingHandlings;
    m_impl->capacity = queueSize == 0 ? 1 : queueSize;
    m_impl->ring = std::make_unique<OMEvent*[]>(m_impl->capacity);
    m_impl->lowWater = m_impl->capacity;
    m_impl->osThread.reset(
        OMOSFactory::instance()->createOMOSThread(&OMThread::threadEntry, this, m_name.c_str(), m_stackSize));
    {
        std::lock_guard<std::mutex> lock(g_registryMutex);
        g_threads.push_back(this);
    }
    if (!options.deferStart) {
        start();
    }
}

OMThread::~OMThread()
{
    stop();
    m_impl->eventWaiters.waitUntilNoHeldWakes();
    {
        std::lock_guard<std::mutex> lock(g_registryMutex);
        g_threads.erase(std::remove(g_threads.begin(), g_threads.end(), this), g_threads.end());
    }
}

void OMThread::start()
{
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        if (m_impl->started || m_impl->stopping) {
            return;
        }
        m_impl->started = true;
        m_impl->loopRunning = true;
    }
    // Busy from here, so that waiting for idle covers the thread's first steps.
    m_impl->activity.setRunning(true);
    m_impl->osThread->start();
    m_osThreadId = m_impl->osThread->getId();
    if (m_osThreadId == 0) {
        m_impl->activity.setRunning(false);
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->loopRunning = false;
        m_impl->loopEnded.notify_all();
    }
}

void OMThread::stop()
{
    giveOutCallersHeldWakes();
    bool waitForLoop = false;
    bool loopOnCaller = false;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->stopping = true;
        m_impl->eventWaiters.wakeAll();
        waitForLoop = m_impl->loopRunning;
        loopOnCaller = m_impl->loopOnCaller;
    }
    if (t_currentThread == this) {
        // The loop ends after the current event; nobody can join it here.
        return;
    }
    if (waitForLoop) {
        if (loopOnCaller) {
            std::unique_lock<std::mutex> lock(m_impl->mutex);
            m_impl->loopEnded.wait(lock, [this] { return !m_impl->loopRunning; });
        } else {
            m_impl->osThread->waitForEnd(-1);
        }
    }
    std::vector<OMEvent*> handLeft;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        for (std::size_t slot = 0; slot < m_impl->handSize; ++slot) {
            if (OMEvent* const event = m_impl->hand[slot].exchange(nullptr)) {
                handLeft.push_back(event);
            }
        }
    }
    for (OMEvent* event : handLeft) {
        OMEvent::release(event);
    }
    for (;;) {
        OMEvent* event = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_impl->mutex);
            event = m_impl->pop();
        }
        if (event == nullptr) {
            break;
        }
        OMEvent::release(event);
    }
}

bool OMThread::queue(OMEvent* event)
{
    if (event == nullptr) {
        return false;
    }
    int waiters = 0;
    bool deferred = false;
    // Read before the event is handed over: from then on its thread may take it.
    const bool deferrable = event->isDeferrable();
    const std::uint64_t wakesItselfBy = IOxfTickTimer::callingTick() ? os::monotonicNanos() + kTickEntryWaitsNanos : 0;
    {
        lockQueue(m_impl->mutex);
        const std::lock_guard<std::mutex> lock(m_impl->mutex, std::adopt_lock);
        if (m_impl->stopping || m_impl->count == m_impl->capacity) {
            return false;
        }
        m_impl->at(m_impl->count) = event;
        ++m_impl->count;
        if (m_impl->count == 1) {
            m_impl->queued.store(true, std::memory_order_relaxed);
        }
        if (m_impl->capacity - m_impl->count < m_impl->lowWater) {
            m_impl->lowWater = m_impl->capacity - m_impl->count;
        }
        m_impl->deferredQueued = m_impl->deferredQueued || deferrable;
        // A deferrable event waits for the wake-up the loop has coming.
        deferred = deferrable && m_impl->deferringWakes;
        const bool waitsForItself = wakesItselfBy != 0 && m_impl->eventWaiters.wakeByThemselvesBy(wakesItselfBy);
        waiters = deferred || waitsForItself ? 0 : m_impl->eventWaiters.markWaitersBusy();
    }
    // Outside the lock; the thread outlives every caller that may queue to it.
    if (waiters != 0) {
        OMActivity* const self = OMActivity::current();
        if (waiters > 1 || self == nullptr || !self->holdWake(m_impl->eventWaiters)) {
            m_impl->eventWaiters.notifyWaiters(waiters > 1);
        }
    }
    onEventQueued(deferred);
    return true;
}

void OMThread::cancelEvents(const OMReactive* reactive)
{
    std::vector<OMEvent*> dropped;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->takeFromHand(reactive, dropped);
    }
    for (OMEvent* event : dropped) {
        OMEvent::release(event);
    }
    // One at a time: an event's destructor may post again and must not run under the queue's lock.
    for (;;) {
        OMEvent* event = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_impl->mutex);
            event = m_impl->take(reactive);
        }
        if (event == nullptr) {
            break;
        }
        OMEvent::release(event);
    }
}

void OMThread::setName(const char* name)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_name = name != nullptr ? name : "";
    // Before the loop knows its OS thread, the loop applies the name itself.
    if (m_impl->loopRunning && m_impl->handleKnown) {
        PosixSystem::nameThread(m_impl->handle, m_name.c_str());
    }
}

std::size_t OMThread::getQueueCapacity() const
{
    return m_impl->capacity;
}

std::size_t OMThread::getQueuedCount() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->count + m_impl->countInHand();
}

std::size_t OMThread::getQueueLowWater() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->lowWater;
}

OMThread* OMThread::getCurrentThread()
{
    return t_currentThread;
}

OMThread* OMThread::getMainThread()
{
    return OMFramework::getMainThread();
}

void OMThread::execute()
{
    while (!isStopping()) {
        dispatchNext(-1, true);
    }
    IOxfTickTimer::dropClaim(*this);
}

bool OMThread::dispatchOne(int timeoutMs)
{
    return dispatchNext(timeoutMs, false);
}

bool OMThread::dispatchNext(int timeoutMs, bool servesTicks)
{
    if (m_impl->stopping.load()) {
        return false;
    }
    OMEvent* event = m_impl->takeFromHand();
    if (event == nullptr) {
        // Events of the hand cancelled meanwhile: it is used up.
        m_impl->activity.releaseWakes();
        // The next event of a stream is usually a moment away: look for it
        // a short while before waiting.
        if (timeoutMs != 0 && !m_impl->ownDeadlineReached) {
            m_impl->lookBeforeSleeping();
        }
        m_impl->ownDeadlineReached = false;
        // Without a lock: the ticks served may queue to this thread too.
        std::uint64_t ownTimeout = 0;
        if (servesTicks && timeoutMs < 0) {
            ownTimeout = IOxfTickTimer::serveAndClaim(*this);
            // About to sleep with nothing of its own due: entries made for
            // it meanwhile are the tick thread's to serve.
            if (ownTimeout == 0 && !m_impl->queued.load(std::memory_order_relaxed)) {
                IOxfTickTimer::dropClaim(*this);
            }
        }
        lockQueue(m_impl->mutex);
        std::unique_lock<std::mutex> lock(m_impl->mutex, std::adopt_lock);
        const auto ready = [this] { return m_impl->count > 0 || m_impl->stopping; };
        // At its own time-out the loop comes round and serves the tick.
        const bool taken = ownTimeout != 0 ? m_impl->eventWaiters.waitUntil(lock, ownTimeout, ready)
                                           : m_impl->eventWaiters.wait(lock, timeoutMs, ready);
        if (!taken || m_impl->stopping) {
            m_impl->ownDeadlineReached = ownTimeout != 0 && !taken;
            return false;
        }
        event = m_impl->popIntoHand();
        if (event == nullptr) {
            return false;
        }
    }
    // The threads the handlings of a hand queue to are woken once the hand is
    // used up, or sooner when handlings take long; a loop that also waits for
    // other input wakes them after every event.
    if (!m_impl->blockingHandlings) {
        m_impl->activity.holdWakes();
    }
    dispatchEvent(event);
    if (timeoutMs >= 0 || m_impl->handNext >= m_impl->handSize ||
        m_impl->activity.holdsWakeLongerThan(kHoldWakesNanos)) {
        m_impl->activity.releaseWakes();
    }
    m_impl->endDispatch();
    return true;
}

bool OMThread::waitForEvent(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_impl->mutex);
    if (m_impl->countInHand() > 0 && !m_impl->stopping) {
        return true;
    }
    m_impl->eventWaiters.wait(lock, timeoutMs, [this] { return m_impl->count > 0 || m_impl->stopping; });
    return m_impl->count > 0 && !m_impl->stopping;
}

void OMThread::setDeferringWakes(bool deferring)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->deferringWakes = deferring;
}

bool OMThread::takeDeferredQueued()
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    const bool queued = m_impl->deferredQueued;
    m_impl->deferredQueued = false;
    return queued;
}

bool OMThread::isStopping() const
{
    return m_impl->stopping.load();
}

void OMThread::threadEntry(void* self)
{
    auto* thread = static_cast<OMThread*>(self);
    {
        std::lock_guard<std::mutex> lock(thread->m_impl->mutex);
        thread->m_impl->handle = pthread_self();
        thread->m_impl->handleKnown = true;
        PosixSystem::nameThread(thread->m_impl->handle, thread->m_name.c_str());
    }
    // The starting thread stores the id too, but only once the OS thread has
    // begun: events taken before that must already see it.
    thread->m_osThreadId = PosixSystem::currentThreadId();
    t_currentThread = thread;
    OMActivity::setCurrent(&thread->m_impl->activity);
    thread->execute();
    // A stop can end the loop inside a hand: the threads it queued to must still wake.
    thread->m_impl->activity.releaseWakes();
    OMActivity::setCurrent(nullptr);
    t_currentThread = nullptr;
    thread->m_impl->activity.setRunning(false);
    std::lock_guard<std::mutex> lock(thread->m_impl->mutex);
    thread->m_impl->loopRunning = false;
    thread->m_impl->handleKnown = false;
    thread->m_impl->loopEnded.notify_all();
}

void OMThread::runOnCallingThread()
{
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        if (m_impl->started || m_impl->stopping) {
            return;
        }
        m_impl->started = true;
        m_impl->loopRunning = true;
        m_impl->loopOnCaller = true;
        m_impl->handle = pthread_self();
        m_impl->handleKnown = true;
        PosixSystem::nameThread(m_impl->handle, m_name.c_str());
    }
    m_osThreadId = PosixSystem::currentThreadId();
    OMThread* const previousThread = t_currentThread;
    OMActivity* const previousActivity = OMActivity::current();
    t_currentThread = this;
    OMActivity::setCurrent(&m_impl->activity);
    m_impl->activity.setRunning(true);
    execute();
    m_impl->activity.releaseWakes();
    m_impl->activity.setRunning(false);
    OMActivity::setCurrent(previousActivity);
    t_currentThread = previousThread;
    // Last touch of this object: `OXF::end` may delete it as soon as it sees the loop ended.
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->loopRunning = false;
    m_impl->handleKnown = false;
    m_impl->loopEnded.notify_all();
}

void OMThread::dispatchEvent(OMEvent* event)
{
    OMReactive* const destination = event->getDestination();
    if (destination == nullptr) {
        char text[160];
        std::snprintf(text, sizeof text, "OXF: event %u without destination dropped on thread '%s'",
                      static_cast<unsigned>(event->getId()), m_name.c_str());
        OXF::reportError(text);
        OMEvent::release(event);
        return;
    }
    destination->handleEvent(event);
}

void OMThread::stopAll()
{
    std::vector<OMThread*> threads;
    {
        std::lock_guard<std::mutex> lock(g_registryMutex);
        threads = g_threads;
    }
    for (OMThread* thread : threads) {
        thread->stop();
    }
}

void OMThread::stopAllWaitingInFramework()
{
    std::vector<OMThread*> threads;
    {
        std::lock_guard<std::mutex> lock(g_registryMutex);
        std::copy_if(g_threads.begin(), g_threads.end(), std::back_inserter(threads),
                     [](const OMThread* thread) { return !thread->m_impl->blockingHandlings; });
    }
    for (OMThread* thread : threads) {
        thread->stop();
    }
}

void OMThread::deleteFreedByFramework()
{
    std::vector<OMThread*> threads;
    {
        std::lock_guard<std::mutex> lock(g_registryMutex);
        std::copy_if(g_threads.begin(), g_threads.end(), std::back_inserter(threads),
                     [](const OMThread* thread) { return thread->m_freedByFramework; });
    }
    // Each destructor takes itself out of the registry.
    for (OMThread* thread : threads) {
        delete thread;
    }
}

void OMThread::cancelEventsEverywhere(const OMReactive* reactive)
{
    std::vector<OMEvent*> dropped;
    {
        std::lock_guard<std::mutex> lock(g_registryMutex);
        for (OMThread* thread : g_threads) {
            std::lock_guard<std::mutex> queueLock(thread->m_impl->mutex);
            thread->m_impl->takeFromHand(reactive, dropped);
            while (OMEvent* event = thread->m_impl->take(reactive)) {
                dropped.push_back(event);
            }
        }
    }
    // Released outside the locks: an event's destructor may post again.
    for (OMEvent* event : dropped) {
        OMEvent::release(event);
    }
}

void OMThread::waitForDispatchEnd(const OMReactive* reactive)
{
    OMThread* const current = t_currentThread;
    const auto dispatchedElsewhere = [&] {
        std::lock_guard<std::mutex> lock(g_registryMutex);
        return std::any_of(g_threads.begin(), g_threads.end(), [&](const OMThread* thread) {
            return thread != current && thread->m_impl->dispatching.load() == reactive;
        });
    };
    giveOutCallersHeldWakes();
    g_dispatchEndWaiters.fetch_add(1);
    {
        std::unique_lock<std::mutex> lock(g_dispatchMutex);
        g_dispatchEnded.wait(lock, [&] { return !dispatchedElsewhere(); });
    }
    g_dispatchEndWaiters.fetch_sub(1);
}
