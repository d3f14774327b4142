// The table of the 60 message-timer slots shared by the process, counted on the framework tick.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/CMsgTimer.h"
#include "BTI/CMutex.h"
#include "oxf/OMOSFactory.h"

#include <array>
#include <cstdint>

namespace MSGI {

// Free slots form a list through their next indices; running slots are in
// the active list, whose entries the tick walks on the ticks a slot expires
// (each slot keeps the beat it is due on). A slot stays active after a
// one-shot expiry until the receiver has handled it; meanwhile it reloads
// but posts nothing, because an expiry is in flight. Starts and stops come
// from component threads, the tick from the tick-timer thread; one mutex
// serialises them. Nothing here allocates after each slot's first start.
class CTimerCBMgr {
public:
    static constexpr std::uint8_t kSlotCount = 60;
    // The tick length until the tick-timer factory stores the framework's.
    static constexpr std::uint16_t kDefaultTickMs = 5;
    static constexpr std::uint32_t kMaxTicks = 0xFFFF;
    static constexpr std::int16_t kNoSlot = -1;

    static CTimerCBMgr& getInstance();

    // The start-up's initialisation step; the list is built at construction,
    // so this only makes sure the table and the tick-timer factory exist.
    void initFreeList();

    // Takes a free slot for `receiver`: ticks = ms / tick length, at least 1,
    // at most `kMaxTicks` (longer times are cut there with a Warning).
    // Answers the slot, or `kNoSlot` with an Error line when all are in use.
    // On the beat, the first expiry is the next tick whose count (see
    // `m_beat`) is a multiple of the slot's ticks.
    std::int16_t start(std::uint32_t ms, CMsgTimer::CMsgTimerReceiver* receiver, bool onBeat = false);
    // Frees a running slot; nothing for a slot that is not running.
    void stop(std::int16_t slot);
    // A quiet slot counts on but posts nothing, and bounds the tick's sleep
    // only while no other slot runs (a tick that rests with nothing due
    // starts a new count, which would lose the slot's beat). Made loud, it
    // wakes the tick to count it again.
    void setQuiet(std::int16_t slot, bool quiet);
    // One framework tick: counts down the running slots and posts the timer
    // message to each receiver whose slot expired and that has none in
    // flight. Does nothing before message delivery has started.
    void tick();
    // Ticks until the next slot the filter counts (null: any) expires, or
    // `IOxfTickTimer::kNothingDue`. A slot counts for the thread its
    // receiver takes deliveries on; a quiet one counts only while no loud
    // one runs, and for no thread (nobody claims a quiet beat). Before
    // message delivery starts every tick is wanted (1, for no thread): the
    // tick counts nothing then.
    std::uint64_t ticksUntilDue(const IOxfTickTimer::Filter* filter = nullptr);

    void setTickMs(std::uint16_t tickMs);
    std::uint16_t getTickMs() const { return m_tickMs; }
    std::uint8_t getActiveCount();
    std::uint8_t getFreeCount();

private:
    struct SSlot {
        CMsgTimer::CMsgTimerReceiver* receiver{nullptr};
        // The receiver's delivery thread at the start, for the demand
        // queries (see `OMTimerManager`'s entries).
        const OMThread* thread{nullptr};
        // The beat (see `m_beat`) of its next expiry: a tick touches no slot
        // until the first of them comes (`m_nextDue`).
        std::uint64_t due{0};
        std::uint16_t reload{0};
        std::uint8_t nextFree{0};
        bool quiet{false};
        std::uint32_t startId{0};
    };

    CTimerCBMgr();
    void buildFreeList();
    std::int16_t startSlot(std::uint32_t ms, CMsgTimer::CMsgTimerReceiver* receiver, bool onBeat);
    void post(SSlot& slot);

    std::array<SSlot, kSlotCount> m_slots{};
    std::array<std::uint8_t, kSlotCount> m_active{};
    std::uint8_t m_activeCount{0};
    std::uint8_t m_freeCount{0};
    std::uint8_t m_freeHead{0};
    std::uint32_t m_startCounter{0};
    // The ticks counted since a slot started in an empty table: the beat is
    // shared by the running slots, not the clock's (while no slot runs the
    // tick may rest uncounted), so a beat timer started alone has its
    // first expiry a whole period after its start, as any periodic one.
    std::uint64_t m_beat{0};
    // No running slot expires before this beat (the earliest may have been
    // stopped since): the ticks before it only count.
    std::uint64_t m_nextDue{0};
    BTI::CMutex m_mutex;
    std::uint16_t m_tickMs{kDefaultTickMs};
    // One timer message per slot, made at the slot's first start and kept
    // for the rest of the process: an expiry is delivered by its message's
    // own event (`CMsgDeliverySlot`), so it takes no event from the pool,
    // and the expiries of different timers share no message. A slot's
    // expiry still under way when the slot's next timer posts takes one
    // from the pool.
    std::array<CMsgRef, kSlotCount> m_timerMessages;
};

}  // namespace MSGI
