// The crossings of the shaft's armed edges in the order the shaft made them: kept by the position's producer, handed to the edges on the drive's thread.
#pragma once

#include "UMS/CEncoderCrossingsStates.h"
#include "UMS/UMSEvents.h"
#include "oxf/OMReactive.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

class OMThread;

namespace UMS {

class CWindowEncoderManager;

// The producer keeps each crossing in a ring and wakes the drive's thread
// with one pre-built event unless a wake-up is on its way; the thread hands
// every kept crossing, oldest first, to its edge. So a drive's thread that
// falls behind, even by turns of the shaft, loses no crossing and tells the
// windows every one in order: each turn enters and leaves a window once.
// Only a ring that is full (the thread a whole `kCapacity` crossings
// behind) drops crossings: the windows take the shaft's position afresh at
// the next crossing kept (no "zweimal Inwindow" for the gap), and the drop is
// one Warning line once the thread has caught up, however many crossings it
// took. Nothing here allocates after construction.
class CEncoderCrossings final : public OMReactive {
public:
    // About 60 turns of the shaft with every edge of the shipped windows
    // armed: the thread watchdog stops the shaft long before.
    static constexpr std::size_t kCapacity = 2048;

    // `thread` is the drive's thread (the framework's main thread is an
    // assertion).
    CEncoderCrossings(CWindowEncoderManager& manager, OMThread* thread);
    ~CEncoderCrossings() override;
    CEncoderCrossings(const CEncoderCrossings&) = delete;
    CEncoderCrossings& operator=(const CEncoderCrossings&) = delete;

    // From the position's producer, any thread: keeps the crossing of the
    // edge at `index`.
    void keep(std::uint32_t index, bool positive);
    // On the drive's thread: every kept crossing to its edge, oldest first;
    // then the Warning of the crossings dropped since the last hand-over.
    // Called again while it hands over (a window registered from a
    // notification), it does nothing: the crossings stay in their order.
    void handOver();

    // The crossings kept and not handed over yet.
    std::size_t getKeptCount();
    // How many crossings were kept so far: each kept crossing is numbered,
    // the first 1. Any thread.
    std::uint64_t getKeptTotal();
    // On the drive's thread: the number of the crossing being handed over
    // now, 0 outside `handOver`.
    std::uint64_t getHandedNumber() const { return m_handedNumber; }

    const char* getReactiveName() const override { return "CEncoderCrossings"; }

private:
    struct SCrossing {
        std::uint32_t index{0};
        bool positive{true};
        // Crossings were dropped just before this one.
        bool afterGap{false};
        std::uint64_t number{0};
    };

    // Takes the oldest kept crossing; false when none is left (and then
    // the next crossing kept wakes the thread again).
    bool takeOldest(SCrossing& crossing, std::uint64_t& dropped);

    CWindowEncoderManager& m_manager;
    // A leaf lock: held only to put a crossing in or take one out.
    std::mutex m_lock;
    std::array<SCrossing, kCapacity> m_ring{};
    std::size_t m_first{0};        // guarded by m_lock
    std::size_t m_count{0};        // guarded by m_lock
    bool m_wakePosted{false};      // guarded by m_lock
    std::uint64_t m_dropped{0};    // guarded by m_lock
    bool m_gap{false};             // guarded by m_lock
    std::uint64_t m_keptTotal{0};  // guarded by m_lock
    std::uint64_t m_handedNumber{0};
    // The drive's thread is handing over.
    bool m_handingOver{false};
    const std::unique_ptr<evUMSEncoder> m_wake;
    CEncoderCrossings_Watching m_watching;
};

}  // namespace UMS
