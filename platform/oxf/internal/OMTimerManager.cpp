/*
 * Keeps time-outs in a fixed table whose entries are chained by index. `schedule` moves an entry
 * from the free list into a list sorted by due tick, and `tick` queues the events that are due to
 * their threads and marks the entries fired. `takeFired` then decides at dispatch whether the
 * event still counts and frees the entry. A separate array of used indices serves look-ups and
 * cancellations, and one mutex guards the table, its lists and the tick count.
 */
#include "oxf/internal/OMTimerManager.h"

#include "oxf/OMOSFactory.h"
#include "oxf/OMReactive.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"
#include "oxf/internal/OMTimeoutPool.h"

#include <atomic>
#include <cstdio>

namespace {

// Handles are unique for the whole run, across framework restarts, so a
// stale handle can never match a newer time-out.
std::atomic<OMTimeoutHandle> g_lastHandle{OMNoTimeout};

OMTimeoutHandle nextHandle()
{
    // The increment is atomic, so concurrent callers get different handles; the loop skips the
    // reserved `OMNoTimeout` when the counter wraps around to it.
    OMTimeoutHandle handle = ++g_lastHandle;
    while (handle == OMNoTimeout) {
        handle = ++g_lastHandle;
    }
    return handle;
}

}  // namespace

OMTimerManager::OMTimerManager(std::uint32_t maxTimers, std::uint32_t tickMs)
    : m_tickMs(tickMs == 0 ? 1 : tickMs),
      m_capacity(maxTimers),
      m_entries(std::make_unique<Entry[]>(maxTimers)),
      m_usedList(std::make_unique<std::int32_t[]>(maxTimers)),
      m_lowWater(maxTimers)
{
    // Linked from the back so that the free list starts at entry 0 and runs upwards.
    for (std::size_t index = m_capacity; index > 0; --index) {
        m_entries[index - 1].next = m_free;
        m_free = static_cast<std::int32_t>(index - 1);
    }
    // Twice the table: an entry is freed when its event is dispatched, but the
    // event goes back to the pool only after the dispatch, in which the
    // handler often schedules the next time-out.
    OMTimeoutPool::create(2 * static_cast<std::size_t>(maxTimers), sizeof(OMTimeout));
}

OMTimerManager::~OMTimerManager()
{
    for (std::size_t index = 0; index < m_capacity; ++index) {
        // Only scheduled entries still own their event; a fired one has been handed to a thread's
        // queue. The deletions come before the pool is destroyed, so these events are not counted
        // as still alive.
        if (m_entries[index].status == Status::Scheduled) {
            delete m_entries[index].event;
        }
    }
    OMTimeoutPool::destroy();
}

void OMTimerManager::tickCallback(void* manager)
{
    static_cast<OMTimerManager*>(manager)->tick();
}

void OMTimerManager::tick()
{
    char text[200];
    bool report = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_tickCount;
        std::int32_t previous = -1;
        std::int32_t index = m_scheduled;
        // The list is sorted by due tick, so the walk stops at the first entry that is not yet
        // due.
        while (index != -1 && m_entries[index].dueTick <= m_tickCount) {
            Entry& entry = m_entries[index];
            const std::int32_t next = entry.next;
            OMThread* const thread = entry.reactive->getThread();
            // The thread may dispatch the event before this loop continues, but `takeFired` then
            // waits for `m_mutex` and so finds the entry already marked fired. The thread is asked
            // for again here, as it may differ from the one stored at scheduling.
            if (thread != nullptr && thread->queue(entry.event)) {
                if (previous == -1) {
                    m_scheduled = next;
                } else {
                    m_entries[previous].next = next;
                }
                entry.next = -1;
                entry.status = Status::Fired;
            } else {
                // Kept and offered again at the next tick; a thread stopped
                // at the program's end never takes it, which is no fault.
                if (!entry.refusalReported && !entry.reactive->isThreadStopping()) {
                    entry.refusalReported = true;
                    std::snprintf(text, sizeof text,
                                  "OXF: time-out %u refused by the event queue of thread '%s'; "
                                  "retrying every tick",
                                  static_cast<unsigned>(entry.handle),
                                  thread != nullptr ? thread->getName().c_str() : "(none)");
                    report = true;
                }
                // A refused entry stays linked, so it becomes the predecessor for unlinking later
                // ones. Entries behind it are still offered in this tick.
                previous = index;
            }
            index = next;
        }
    }
    if (report) {
        OXF::reportError(text);
    }
}

std::uint64_t OMTimerManager::demandCallback(void* manager, const IOxfTickTimer::Filter* filter)
{
    return static_cast<const OMTimerManager*>(manager)->ticksUntilDue(filter);
}

std::uint64_t OMTimerManager::ticksUntilDue(const IOxfTickTimer::Filter* filter) const
{
    const OMThread* const only = filter != nullptr ? filter->onlyThread() : nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::int32_t index = m_scheduled; index != -1; index = m_entries[index].next) {
        const Entry& entry = m_entries[index];
        // With the count at 100, an entry due at 103 gives 3. One due at 100 or earlier was
        // refused by its queue and gives 1, for the retry at the next tick.
        const std::uint64_t ticks = entry.dueTick > m_tickCount ? entry.dueTick - m_tickCount : 1;
        // A filter naming a single thread is settled by comparing pointers; otherwise no filter
        // accepts any entry, and `counts` is asked only as the last resort. The first match is the
        // earliest one because the list is sorted.
        if (only != nullptr ? entry.thread == only : filter == nullptr || filter->counts(entry.thread, ticks)) {
            return ticks;
        }
    }
    return IOxfTickTimer::kNothingDue;
}

OMTimeoutHandle OMTimerManager::schedule(OMReactive& reactive, OMState* state, std::uint32_t ms)
{
    const OMTimeoutHandle handle = scheduleEntry(reactive, state, ms);
    if (handle != OMNoTimeout) {
        // Called after `scheduleEntry` has released `m_mutex`, because the demand query takes that
        // mutex too and it is not recursive.
        IOxfTickTimer::wakeRestingFor(reactive.getThread());
    }
    return handle;
}

OMTimeoutHandle OMTimerManager::scheduleEntry(OMReactive& reactive, OMState* state, std::uint32_t ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Both the entry and the event's block are checked before anything changes, so a refused
    // request leaves the table as it was.
    if (m_free == -1 || OMTimeoutPool::getFreeCount() == 0) {
        return OMNoTimeout;
    }
    const std::int32_t index = m_free;
    Entry& entry = m_entries[index];
    m_free = entry.next;
    // The entry remembers its position in the used list, which lets `freeEntry` remove it without
    // a search.
    entry.usedAt = static_cast<std::int32_t>(m_used);
    m_usedList[m_used] = index;
    ++m_used;
    if (m_capacity - m_used < m_lowWater) {
        m_lowWater = m_capacity - m_used;
    }
    entry.handle = nextHandle();
    entry.reactive = &reactive;
    entry.thread = reactive.getThread();
    entry.state = state;
    entry.event = new OMTimeout(entry.handle, &reactive, state, ms);
    // The count lags the clock while the tick sleeps over ticks nobody waits for.
    entry.dueTick = m_tickCount + IOxfTickTimer::ticksBehind() + OMMillisToTicks(ms, m_tickMs);
    entry.status = Status::Scheduled;
    entry.refusalReported = false;
    // Sorted by due tick; equal ticks keep the order of scheduling.
    std::int32_t previous = -1;
    std::int32_t at = m_scheduled;
    // Passing over equal due ticks puts the new entry behind them: a third one due at 20 in a list
    // of 10, 20, 20, 30 goes just before 30.
    while (at != -1 && m_entries[at].dueTick <= entry.dueTick) {
        previous = at;
        at = m_entries[at].next;
    }
    entry.next = at;
    if (previous == -1) {
        m_scheduled = index;
    } else {
        m_entries[previous].next = index;
    }
    return entry.handle;
}

void OMTimerManager::cancel(OMTimeoutHandle handle)
{
    if (handle == OMNoTimeout) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // A handle whose entry has already been freed is not found, so a late or repeated cancel does
    // nothing.
    const std::int32_t index = find(handle);
    if (index != -1) {
        cancelEntry(index);
    }
}

void OMTimerManager::cancelState(const OMState& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // From the end: freeing an entry moves the last used one into its place,
    // which has been looked at already.
    for (std::size_t position = m_used; position > 0; --position) {
        const std::int32_t index = m_usedList[position - 1];
        // Fired entries match too; `cancelEntry` keeps those in the table, marked as cancelled,
        // until their event arrives.
        if (m_entries[index].state == &state) {
            cancelEntry(index);
        }
    }
}

void OMTimerManager::cancelReactive(const OMReactive& reactive)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::size_t position = m_used; position > 0; --position) {
        const std::int32_t index = m_usedList[position - 1];
        Entry& entry = m_entries[index];
        if (entry.reactive != &reactive) {
            continue;
        }
        if (entry.status == Status::Scheduled) {
            cancelEntry(index);
        } else {
            // Its event is queued; the object's queued events are dropped by
            // the caller, and a stray one finds no entry and is dropped too.
            freeEntry(index);
        }
    }
}

bool OMTimerManager::takeFired(OMTimeoutHandle handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::int32_t index = find(handle);
    // No entry means that the time-out was freed earlier, for instance by `cancelReactive`; its
    // event is then stale.
    if (index == -1 || m_entries[index].status == Status::Scheduled) {
        return false;
    }
    // Read before `freeEntry` resets the status. An entry cancelled after firing gives false but
    // is freed as well, which ends its wait for the event.
    const bool wanted = m_entries[index].status == Status::Fired;
    freeEntry(index);
    return wanted;
}

std::size_t OMTimerManager::getPendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Includes entries that have fired, or were cancelled after firing, and whose event has not
    // been taken yet.
    return m_used;
}

std::size_t OMTimerManager::getLowWater() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lowWater;
}

std::int32_t OMTimerManager::find(OMTimeoutHandle handle) const
{
    for (std::size_t position = 0; position < m_used; ++position) {
        const std::int32_t index = m_usedList[position];
        if (m_entries[index].handle == handle) {
            return index;
        }
    }
    return -1;
}

// The caller holds `m_mutex`. Unlinking must come before `freeEntry`, which reuses `next` for the
// free list and would otherwise cut the scheduled list.
void OMTimerManager::cancelEntry(std::int32_t index)
{
    Entry& entry = m_entries[index];
    if (entry.status == Status::Scheduled) {
        unlinkScheduled(index);
        delete entry.event;
        freeEntry(index);
    } else if (entry.status == Status::Fired) {
        entry.status = Status::FiredCancelled;
    }
}

void OMTimerManager::unlinkScheduled(std::int32_t index)
{
    std::int32_t previous = -1;
    for (std::int32_t at = m_scheduled; at != -1; at = m_entries[at].next) {
        if (at == index) {
            if (previous == -1) {
                m_scheduled = m_entries[at].next;
            } else {
                m_entries[previous].next = m_entries[at].next;
            }
            return;
        }
        previous = at;
    }
}

// The caller holds `m_mutex` and has taken the entry off the scheduled list.
void OMTimerManager::freeEntry(std::int32_t index)
{
    Entry& entry = m_entries[index];
    // The last used entry takes the freed one's place in the used list.
    const std::int32_t last = m_usedList[m_used - 1];
    // Freeing entry 4 in a used list of 4, 7, 2 moves 2 to the front and leaves 2, 7. If the freed
    // entry is itself the last, these two writes change nothing and the shorter count drops it.
    m_usedList[entry.usedAt] = last;
    m_entries[last].usedAt = entry.usedAt;
    --m_used;
    // Comes after `usedAt` was read; clearing the handle and pointers leaves no trace of the old
    // time-out in the free entry.
    entry = Entry{};
    entry.next = m_free;
    m_free = index;
}
