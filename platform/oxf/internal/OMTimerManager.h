// Framework-internal: the time-out table, counted on the framework's tick.
#pragma once

#include "oxf/OMOSFactory.h"
#include "oxf/OMTimeout.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

class OMReactive;
class OMState;

// A fixed table of time-outs. Scheduling takes the time-out's event from the
// pool at once, so expiring never allocates. An entry lives from scheduling
// until its event has been taken by its reactive object (or it was
// cancelled); a cancelled entry whose event is already queued is kept as
// cancelled so that the event is recognised as stale and dropped.
class OMTimerManager {
public:
    OMTimerManager(std::uint32_t maxTimers, std::uint32_t tickMs);
    ~OMTimerManager();

    OMTimerManager(const OMTimerManager&) = delete;
    OMTimerManager& operator=(const OMTimerManager&) = delete;

    // The tick callback handed to the tick timer; `manager` is this object.
    static void tickCallback(void* manager);
    void tick();
    // The demand query handed to the tick timer (`ticksUntilDue`).
    static std::uint64_t demandCallback(void* manager, const IOxfTickTimer::Filter* filter);
    // Ticks from the last one until the next time-out the filter counts
    // (null: any) expires (1 for one refused by its queue, offered again at
    // every tick), or `IOxfTickTimer::kNothingDue`.
    std::uint64_t ticksUntilDue(const IOxfTickTimer::Filter* filter = nullptr) const;

    // `OMNoTimeout` when the table is full.
    OMTimeoutHandle schedule(OMReactive& reactive, OMState* state, std::uint32_t ms);
    void cancel(OMTimeoutHandle handle);
    void cancelState(const OMState& state);
    void cancelReactive(const OMReactive& reactive);
    // Called when the time-out's event is dispatched: true when it is still
    // wanted (expired, not cancelled). Frees the entry either way.
    bool takeFired(OMTimeoutHandle handle);

    std::size_t getPendingCount() const;
    // The lowest number of free entries seen since construction.
    std::size_t getLowWater() const;

private:
    OMTimeoutHandle scheduleEntry(OMReactive& reactive, OMState* state, std::uint32_t ms);

    enum class Status : std::uint8_t { Free, Scheduled, Fired, FiredCancelled };

    struct Entry {
        OMTimeoutHandle handle{OMNoTimeout};
        const OMReactive* reactive{nullptr};
        // The reactive's thread at the schedule, for the demand queries: the
        // sleeping tick's look goes through the compact entries without
        // fetching every reactive. The time-out is queued to the thread
        // the reactive has when it expires.
        const OMThread* thread{nullptr};
        const OMState* state{nullptr};
        OMTimeout* event{nullptr};
        std::uint64_t dueTick{0};
        Status status{Status::Free};
        bool refusalReported{false};
        std::int32_t next{-1};    // the scheduled list (by due tick) or the free list
        std::int32_t usedAt{-1};  // its place in the used list while not free
    };

    std::int32_t find(OMTimeoutHandle handle) const;
    void cancelEntry(std::int32_t index);
    void unlinkScheduled(std::int32_t index);
    void freeEntry(std::int32_t index);

    const std::uint32_t m_tickMs;
    const std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::unique_ptr<Entry[]> m_entries;
    // The indices of the entries not free, in no order (the first `m_used`):
    // look-ups and cancellations walk these, not the whole table.
    std::unique_ptr<std::int32_t[]> m_usedList;
    std::int32_t m_scheduled{-1};
    std::int32_t m_free{-1};
    std::size_t m_used{0};
    std::size_t m_lowWater{0};
    std::uint64_t m_tickCount{0};
};
