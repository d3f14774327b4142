// The periodic tick on Linux: a thread sleeping to absolute monotonic deadlines, or the manual clock's tick.
#pragma once

#include "oxf/OMOSFactory.h"
#include "oxf/internal/OMManualClock.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

class PosixThread;

// Made on the real clock, a thread calls the callback at every multiple of
// the period after the start; when it was held up it catches up on the
// missed ticks, so ticks never drift. With a demand query it sleeps over
// the ticks nobody waits for (see `IOxfTickTimer`), and the framework's
// threads serve its series too: the first such tick is the one they serve.
// Made on the manual clock, the callback runs from `OMClock::advance` and
// never rests.
class PosixTickTimer : public IOxfTickTimer {
public:
    PosixTickTimer(std::uint32_t periodMs, Callback callback, void* argument, Demand demand = nullptr);
    ~PosixTickTimer() override;

private:
    friend class IOxfTickTimer;
    class Uncovered;

    // A thread's claim: it calls the series itself at tick `tick` (counted
    // like `m_called`), so the tick's thread need not wake for its entries
    // due then or later.
    struct Claim {
        const OMThread* thread{nullptr};
        std::uint64_t tick{0};
    };
    // More than the program's framework threads; a thread that finds the
    // table full waits as if it had claimed nothing.
    static constexpr std::size_t kMaxClaims = 64;

    static void run(void* self);
    void runFixed();
    void runDemanded();
    // Sleeps until `wakeResting` is called after `generation` was read, the
    // monotonic deadline (0: none) or the timer stops.
    void rest(std::uint64_t generation, std::uint64_t deadlineNanos);

    // The series, under the serve mutex.
    void startSeries(std::uint64_t now);
    void stopSeries();
    // Calls every tick of the series due at `now`.
    void serve(std::uint64_t now);
    const Claim* findClaim(const OMThread& thread) const;
    bool isClaimedByAnother(const OMThread& thread, std::uint64_t tick) const;
    bool setClaim(const OMThread& thread, std::uint64_t tick);
    void removeClaim(const OMThread& thread);

    std::uint64_t m_periodNanos;
    Callback m_callback;
    void* m_argument;
    Demand m_demand;
    std::atomic<bool> m_stopping{false};
    // Under the serve mutex: the grid time of the next tick, whether the
    // series runs (not while resting with nothing due), the ticks called in
    // it, and the claims on it.
    std::uint64_t m_next{0};
    bool m_running{false};
    std::uint64_t m_called{0};
    std::array<Claim, kMaxClaims> m_claims{};
    std::size_t m_claimCount{0};
    std::unique_ptr<PosixThread> m_thread;
    std::unique_ptr<OMManualClock::TickSource> m_manualSource;
};
