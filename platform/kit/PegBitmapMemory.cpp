/*
 * Keeps count of bitmap bytes without allocating any pixels: a take ends as a pool or a heap
 * event, and `give` must be told the answer `take` gave so that the pool count shrinks only for
 * pool bytes. Budget, used count, hooks and shortage flag share one lock, which is released before
 * a hook is called, because hooks may come back in here.
 */
#include "kit/PegBitmapMemory.h"

#include <algorithm>
#include <limits>

namespace {

std::uint32_t countFor(std::size_t bytes)
{
    return static_cast<std::uint32_t>(std::min<std::size_t>(bytes, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

PegBitmapMemory& PegBitmapMemory::instance()
{
    // Never destroyed: pictures held by other process-wide objects give their
    // bytes back at the end of the program, in any order.
    static PegBitmapMemory* const memory = new PegBitmapMemory();
    return *memory;
}

void PegBitmapMemory::setHooks(ShortageHook shortage, EventHook event)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_shortage = shortage;
    m_event = event;
}

void PegBitmapMemory::setCapacity(std::size_t bytes)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_capacity = bytes;
}

std::size_t PegBitmapMemory::getCapacity() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_capacity;
}

std::size_t PegBitmapMemory::getPoolUsed() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_used;
}

bool PegBitmapMemory::tryTakeFromPool(std::size_t bytes)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Testing `bytes` first keeps the subtraction from wrapping, and the sum, which could
    // overflow, is never formed. With capacity 100 and 90 used, 30 fails since 90 > 70.
    if (bytes > m_capacity || m_used > m_capacity - bytes) {
        return false;
    }
    m_used += bytes;
    return true;
}

bool PegBitmapMemory::take(std::size_t bytes)
{
    if (tryTakeFromPool(bytes)) {
        report(kPoolTaken, bytes);
        return true;
    }
    ShortageHook shortage = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // A request above the whole capacity skips the hook: no freeing could make it fit.
        if (!m_inShortage && bytes <= m_capacity) {
            shortage = m_shortage;
            m_inShortage = shortage != nullptr;
        }
    }
    bool inPool = false;
    if (shortage != nullptr && bytes > 0) {
        // From 90 of 100 used, freeing 15 leaves 75, still above 70; freeing 10 more leaves 65, so
        // 30 fits and 95 are used.
        while (shortage(countFor(bytes))) {
            if (tryTakeFromPool(bytes)) {
                inPool = true;
                break;
            }
        }
        std::lock_guard<std::mutex> guard(m_lock);
        m_inShortage = false;
    }
    report(inPool ? kPoolTaken : kHeapTaken, bytes);
    return inPool;
}

void PegBitmapMemory::give(std::size_t bytes, bool inPool)
{
    if (inPool) {
        std::lock_guard<std::mutex> guard(m_lock);
        // The clamp keeps the unsigned count from wrapping below zero.
        m_used -= std::min(bytes, m_used);
    }
    report(inPool ? kPoolGiven : kHeapGiven, bytes);
}

void PegBitmapMemory::report(std::int32_t event, std::size_t bytes) const
{
    EventHook hook = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        hook = m_event;
    }
    if (hook != nullptr) {
        hook(event, countFor(bytes));
    }
}
