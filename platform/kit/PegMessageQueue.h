// The kit's message queue: post, fold and purge of kit messages, and the kit timers counted in window ticks.
#pragma once

#include "kit/PegMessage.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

// The base keeps its messages in a list of its own; a queue that carries
// them elsewhere (the window thread's event queue) overrides push, pop, fold
// and purge. The timer list is the base's in every case: `timerTick` counts
// every timer down by one tick and folds a timer message (type 31, data word
// the timer id) for each that expires.
class PegMessageQueue {
public:
    PegMessageQueue() = default;
    virtual ~PegMessageQueue();

    PegMessageQueue(const PegMessageQueue&) = delete;
    PegMessageQueue& operator=(const PegMessageQueue&) = delete;

    // The kit's post: forwards to `push`.
    virtual void post(const PegMessage& message);
    virtual void push(const PegMessage& message);
    // The next message; false when none will come (the kit's loop ends).
    virtual bool pop(PegMessage& out);
    // Replaces the oldest pending message of the same type, target and data
    // word in place; pushes when there is none.
    virtual void fold(const PegMessage& message);
    // Drops every pending message addressed to `target`.
    virtual void purge(const PegThing* target);

    // A timer of `owner` that expires after `ticks` and then every `reload`
    // ticks (0: once). Setting an existing id restarts it.
    void setTimer(PegThing* owner, std::uint16_t id, std::int32_t ticks, std::int32_t reload);
    // Called by `setTimer` when it adds a timer to an empty list (whoever
    // ticks the timers may rest while there are none).
    void setTimersWaitingHook(std::function<void()> hook) { m_timersWaiting = std::move(hook); }
    // Id 0 removes every timer of `owner`.
    void killTimer(const PegThing* owner, std::uint16_t id);
    void timerTick();
    std::size_t getTimerCount() const { return m_timers.size(); }
    std::size_t getPendingCount() const { return m_messages.size(); }

private:
    struct STimer {
        PegThing* owner{nullptr};
        std::uint16_t id{0};
        std::int32_t ticksLeft{0};
        std::int32_t reload{0};
    };

    std::deque<PegMessage> m_messages;
    std::vector<STimer> m_timers;
    std::function<void()> m_timersWaiting;
};
