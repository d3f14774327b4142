// The time-out event: posted to a reactive object when one of its scheduled time-outs expires.
#pragma once

#include "oxf/OMEvent.h"

#include <cstddef>
#include <cstdint>

class OMState;

// Identifies one scheduled time-out; 0 means "none". Handles are never reused
// within a run, so a stale handle can never match a newer time-out.
using OMTimeoutHandle = std::uint32_t;
constexpr OMTimeoutHandle OMNoTimeout = 0;

class OMTimeout : public OMEvent {
public:
    OMTimeout(OMTimeoutHandle handle, OMReactive* destination, OMState* state, std::uint32_t delayMs = 0);
    ~OMTimeout() override;

    OMTimeoutHandle getHandle() const { return m_handle; }
    // The state that scheduled the time-out (null when it was scheduled without one).
    OMState* getState() const { return m_state; }
    // The delay it was scheduled with, in ms.
    std::uint32_t getDelayMs() const { return m_delayMs; }
    const char* getClassName() const override { return "OMTimeout"; }

    // Time-out events come from a fixed pool the size of the time-out table.
    static void* operator new(std::size_t size);
    static void operator delete(void* block);

private:
    OMTimeoutHandle m_handle;
    OMState* m_state;
    std::uint32_t m_delayMs;
};

// ticks = max(1, ceil(ms / tick)) for the framework's tick length.
std::uint32_t OMMillisToTicks(std::uint32_t ms, std::uint32_t tickMs);
