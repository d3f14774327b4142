/*
 * Turns outside input away before it drains a pool or fills an event queue, and limits the trace
 * lines such input causes. A failed pool or queue check ends in `refuse`, as does an event its
 * target does not take. `refuse` and `tellAs` both lead to `writeLimited`, where one deadline
 * serves all lines of the door.
 */
#include "TCSI/COutsideDoor.h"

#include "TCSI/Trace.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/TraceTypes.h"
#include "oxf/OMClock.h"
#include "oxf/OMReactive.h"
#include "oxf/OMThread.h"

#include <algorithm>

namespace TCSI {

COutsideDoor::COutsideDoor(const CTraceChannel& channel, const char* what, std::int32_t level)
    : m_channel(channel), m_what(what), m_level(level)
{
}

std::uint32_t COutsideDoor::reserveOf(const MMU::CUntypedMemPool& pool)
{
    // Above the low mark too: a pool that outside input brought low would
    // report it (to the exception manager) at every swing of a flood.
    return std::max({1U, pool.getCount() / 4U, pool.getLowMark() + 1U});
}

bool COutsideDoor::admit(const MMU::CUntypedMemPool& pool, std::uint32_t blocks)
{
    // With 100 blocks and a low mark of 10 the reserve is the largest of 1, 25 and 11, so one
    // block is admitted at 26 free and refused at 25.
    if (pool.getFreeCount() >= reserveOf(pool) + blocks) {
        return true;
    }
    refuse("pool " + pool.getName() + " has no room");
    return false;
}

bool COutsideDoor::admitQueue(const OMReactive& reactive)
{
    const OMThread* thread = reactive.getThread();
    return thread == nullptr || admitQueue(*thread);
}

bool COutsideDoor::admitQueue(const OMThread& thread)
{
    const std::size_t capacity = thread.getQueueCapacity();
    // With a capacity of 100, 74 queued events pass (74 + 25 < 100) and 75 do not.
    if (thread.getQueuedCount() + capacity / 4U < capacity) {
        return true;
    }
    refuse(std::string("the queue of ") + thread.getName() + " has no room");
    return false;
}

bool COutsideDoor::tryPost(OMReactive& reactive, OMEvent* event)
{
    if (event == nullptr) {
        return false;
    }
    // Copied first: a refused `gen` destroys the event, and the refusal line still needs its name.
    const std::string name = event->getClassName();
    if (reactive.gen(event)) {
        return true;
    }
    refuse("event " + name + " not queued");
    return false;
}

void COutsideDoor::refuse(const std::string& reason)
{
    m_refused.fetch_add(1, std::memory_order_relaxed);
    writeLimited(m_channel, m_level, std::string(m_what) + " refused: " + reason, " refused since the last line");
}

void COutsideDoor::tell(const std::string& text)
{
    tellAs(m_channel, m_level, text);
}

void COutsideDoor::tellAs(const CTraceChannel& channel, std::int32_t level, const std::string& text)
{
    writeLimited(channel, level, text, " lines of this door since the last one");
}

void COutsideDoor::writeLimited(const CTraceChannel& channel, std::int32_t level, const std::string& text,
                                const char* countText)
{
    const std::uint64_t unreported = m_unreported.fetch_add(1, std::memory_order_relaxed) + 1;
    constexpr std::uint64_t kDeadlineMask = (std::uint64_t{1} << kDeadlineBits) - 1U;
    const std::uint64_t now = OMClock::nowMillis();
    const std::uint64_t run = std::uint64_t{OMClock::getRestartCount()} << kDeadlineBits;
    const std::uint64_t next = run | ((now + kLineIntervalMs) & kDeadlineMask);
    std::uint64_t quietUntil = m_quietUntil.load(std::memory_order_relaxed);
    // One thread wins the right to write the line of this interval.
    do {
        // A line written at 5000 ms sets the deadline to 6000, so one at 5999 returns here and
        // stays counted. A thread that loses the exchange gets the winner's value in `quietUntil`
        // and tests again.
        if ((quietUntil & ~kDeadlineMask) == run && now < (quietUntil & kDeadlineMask)) {
            return;
        }
    } while (!m_quietUntil.compare_exchange_weak(quietUntil, next, std::memory_order_relaxed));
    // Subtracts the number read above instead of storing 0, so lines that other threads counted
    // meanwhile stay for the next report.
    m_unreported.fetch_sub(unreported, std::memory_order_relaxed);
    std::string line = text;
    if (unreported > 1) {
        line += " (" + std::to_string(unreported) + countText + ")";
    }
    // Past `trace`: a line scope open on this thread would count it again.
    if (channel.isEnabled(level)) {
        openTraceLine(channel, level, kDefault)->writeString(line);
    }
}

namespace {

thread_local COutsideLineScope* t_lineScope = nullptr;

}  // namespace

COutsideLineScope::COutsideLineScope(COutsideDoor& door) : m_door(door), m_outer(t_lineScope)
{
    t_lineScope = this;
}

COutsideLineScope::~COutsideLineScope()
{
    // Scopes must close in reverse order on their own thread, or this would leave a pointer to a
    // dead scope.
    t_lineScope = m_outer;
}

COutsideDoor* COutsideLineScope::current()
{
    return t_lineScope != nullptr ? &t_lineScope->m_door : nullptr;
}

}  // namespace TCSI
