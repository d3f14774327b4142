#include "oxf/OMTimeout.h"

#include "oxf/internal/OMTimeoutPool.h"

#include <new>

OMTimeout::OMTimeout(OMTimeoutHandle handle, OMReactive* destination, OMState* state, std::uint32_t delayMs)
    : OMEvent(OMTimeoutEventId, destination), m_handle(handle), m_state(state), m_delayMs(delayMs)
{
}

OMTimeout::~OMTimeout() = default;

void* OMTimeout::operator new(std::size_t size)
{
    if (size <= sizeof(OMTimeout)) {
        if (void* block = OMTimeoutPool::take()) {
            return block;
        }
    }
    // Only when the time-out manager's own check was bypassed.
    return ::operator new(size);
}

void OMTimeout::operator delete(void* block)
{
    if (block != nullptr && !OMTimeoutPool::give(block)) {
        ::operator delete(block);
    }
}

std::uint32_t OMMillisToTicks(std::uint32_t ms, std::uint32_t tickMs)
{
    if (tickMs == 0) {
        tickMs = 1;
    }
    const std::uint64_t ticks = (static_cast<std::uint64_t>(ms) + tickMs - 1) / tickMs;
    return ticks == 0 ? 1u : static_cast<std::uint32_t>(ticks);
}
