/*
 * Holds pending messages in arrival order and a separate list of timers, which meet in
 * `timerTick`: an expired timer becomes a message through `fold`. Both `post` and the fallback of
 * `fold` go through the virtual `push`, so an override of it sees them too. There is no lock here,
 * so calls on the base queue must not overlap.
 */
#include "kit/PegMessageQueue.h"

#include <algorithm>

PegMessageQueue::~PegMessageQueue() = default;

void PegMessageQueue::post(const PegMessage& message)
{
    push(message);
}

void PegMessageQueue::push(const PegMessage& message)
{
    m_messages.push_back(message);
}

bool PegMessageQueue::pop(PegMessage& out)
{
    if (m_messages.empty()) {
        return false;
    }
    out = m_messages.front();
    m_messages.pop_front();
    return true;
}

void PegMessageQueue::fold(const PegMessage& message)
{
    for (PegMessage& pending : m_messages) {
        if (pending.type == message.type && pending.target == message.target && pending.data == message.data) {
            // The message keeps its old place in the queue but takes the new point, rectangle and
            // extra word.
            pending = message;
            return;
        }
    }
    push(message);
}

void PegMessageQueue::purge(const PegThing* target)
{
    // Timers are left alone: an owner about to go also needs `killTimer` with id 0, since its
    // timers hold a plain pointer to it.
    std::erase_if(m_messages, [target](const PegMessage& pending) { return pending.target == target; });
}

void PegMessageQueue::setTimer(PegThing* owner, std::uint16_t id, std::int32_t ticks, std::int32_t reload)
{
    for (STimer& timer : m_timers) {
        if (timer.owner == owner && timer.id == id) {
            timer.ticksLeft = ticks;
            timer.reload = reload;
            return;
        }
    }
    // Read before the timer is added, so the hook runs only when the list stops being empty, not
    // on a restart.
    const bool wasEmpty = m_timers.empty();
    m_timers.push_back(STimer{owner, id, ticks, reload});
    if (wasEmpty && m_timersWaiting) {
        m_timersWaiting();
    }
}

void PegMessageQueue::killTimer(const PegThing* owner, std::uint16_t id)
{
    std::erase_if(m_timers, [&](const STimer& timer) { return timer.owner == owner && (id == 0 || timer.id == id); });
}

void PegMessageQueue::timerTick()
{
    // Expired timers are collected first: folding may run kit code that sets
    // or kills timers.
    std::vector<STimer> expired;
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        // With 3 ticks and a reload of 5, the timer expires on the third call and then on every
        // fifth. A count of 0 or less expires on the next call.
        if (--it->ticksLeft > 0) {
            ++it;
            continue;
        }
        expired.push_back(*it);
        if (it->reload > 0) {
            it->ticksLeft = it->reload;
            ++it;
        } else {
            it = m_timers.erase(it);
        }
    }
    for (const STimer& timer : expired) {
        PegMessage message(PegMsg::kTimer, timer.owner);
        message.data = timer.id;
        fold(message);
    }
}
