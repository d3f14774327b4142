// The door where input from outside becomes work: refuses, with a rate-limited Error line, what would empty a pool or meet a full queue.
#pragma once

#include "TCSI/CTraceChannel.h"
#include "TCSI/TraceTypes.h"
#include "MMU/CUntypedMemPool.h"
#include "oxf/OMEvent.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

class OMReactive;
class OMThread;

namespace TCSI {

// Work caused by outside input (host-link channels, injected messages, host
// scripts and script files, the autorun file, stored files, window input,
// serial bytes) passes one door before it takes a pooled block or a queue
// slot. The door leaves a reserve of every pool to the program's own
// traffic, whose sends keep their assertions, and turns a full queue into a
// refusal. Each refusal is counted; the Error line on the door's channel is
// written at most once per `kLineIntervalMs` and says how many were refused
// since the last one, so a flood does not flood the console as well.
//
//     static TCSI::COutsideDoor door(TCSI::Channel::CSI, "Host variable request");
//     if (!door.tryPost(reactive, door.tryCreate<evXxx>(value))) {
//         answer the host with an error;
//     }
//
// Thread-safe: one door may be used from every thread.
class COutsideDoor {
public:
    static constexpr std::uint64_t kLineIntervalMs = 1000;

    // `what` (static text) names the input in the lines: "<what> refused:
    // <reason>", written at `level` (an Error line unless a refusal is the
    // expected answer to what the input asks, such as a second host).
    COutsideDoor(const CTraceChannel& channel, const char* what, std::int32_t level = kError);

    COutsideDoor(const COutsideDoor&) = delete;
    COutsideDoor& operator=(const COutsideDoor&) = delete;

    // Blocks of `pool` that outside input never takes: a quarter, at least
    // one, and more than its low mark, so that outside input never makes a
    // pool report that it runs low.
    static std::uint32_t reserveOf(const MMU::CUntypedMemPool& pool);
    // Whether outside input may take `blocks` blocks of `pool` and leave its
    // reserve free. Otherwise the refusal line naming the pool. 0 asks for a
    // block the caller has taken already.
    bool admit(const MMU::CUntypedMemPool& pool, std::uint32_t blocks = 1);

    // A new `T` (a class with a pool of its own, `T::getClassPool()`) when
    // its pool admits one, else null after the refusal line.
    template <typename T, typename... Args> T* tryCreate(Args&&... args)
    {
        if (!admit(T::getClassPool())) {
            return nullptr;
        }
        return new T(std::forward<Args>(args)...);
    }

    // Whether outside input may queue one more event for `reactive`: more
    // than a quarter of its thread's queue is free. Otherwise the refusal
    // line naming the thread.
    bool admitQueue(const OMReactive& reactive);
    bool admitQueue(const OMThread& thread);

    // Queues `event` for `reactive`. A refused post (full queue, ended
    // behaviour) destroys the event and writes the refusal line; null (a
    // refused `tryCreate`) answers false without a second line.
    bool tryPost(OMReactive& reactive, OMEvent* event);

    // The refusal line (rate-limited) for a reason of the caller's own.
    void refuse(const std::string& reason);
    // Another line that outside input causes (a request dropped, a value not
    // sent), written as it is at the door's level under the same limit,
    // with the number of the door's lines since the last one written.
    void tell(const std::string& text);
    // The same for a line of `channel` at `level` (a line of a layer below
    // that the input reached, see `COutsideLineScope`).
    void tellAs(const CTraceChannel& channel, std::int32_t level, const std::string& text);

    // Every refusal since construction.
    std::uint64_t getRefusedCount() const { return m_refused.load(std::memory_order_relaxed); }

private:
    // `text` on `channel` at `level` unless a line of this door was written
    // less than a second ago; the count of lines since the last one follows
    // it, then `countText`.
    void writeLimited(const CTraceChannel& channel, std::int32_t level, const std::string& text, const char* countText);

    const CTraceChannel& m_channel;
    const char* m_what;
    std::int32_t m_level{kError};
    std::atomic<std::uint64_t> m_refused{0};
    // Refusals since the last line.
    std::atomic<std::uint64_t> m_unreported{0};
    // When the next line may be written: the clock's restart count (its low
    // 16 bits) above the clock milliseconds before which no line is
    // written. A deadline of an earlier run of the clock (a test's manual
    // clock starts at 0 again) does not hold back the line of this run.
    static constexpr unsigned kDeadlineBits = 48;
    std::atomic<std::uint64_t> m_quietUntil{0};
};

// While open on a thread, the Error and Warning lines that `trace` writes
// there, on any channel, are lines the door's input causes: those of the
// layers below that the input reaches (the parser of a host's script, the
// script reader) keep the door's limit as `tell` does, each on its own
// channel and at its own level. Scopes nest; the innermost one counts.
//
//     static TCSI::COutsideDoor door(TCSI::Channel::CSI, "Host script");
//     const TCSI::COutsideLineScope lines(door);
//     load what the host sent;
class COutsideLineScope {
public:
    explicit COutsideLineScope(COutsideDoor& door);
    ~COutsideLineScope();

    COutsideLineScope(const COutsideLineScope&) = delete;
    COutsideLineScope& operator=(const COutsideLineScope&) = delete;

    // The door of the innermost scope open on this thread; null when none is.
    static COutsideDoor* current();

private:
    COutsideDoor& m_door;
    COutsideLineScope* m_outer;
};

}  // namespace TCSI
