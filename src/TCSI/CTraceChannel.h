// A named trace channel with a default and a current level.
#pragma once

#include "TCSI/TraceTypes.h"

#include <atomic>
#include <cstdint>

namespace TCSI {

// Channels register themselves on construction (see `CTraceChannelRegistry`)
// and are found there by their id, the lookup2 hash of the name. The name is
// not copied: it must be static text.
class CTraceChannel {
public:
    CTraceChannel(const char* name, std::int32_t defaultLevel);
    ~CTraceChannel();

    CTraceChannel(const CTraceChannel&) = delete;
    CTraceChannel& operator=(const CTraceChannel&) = delete;

    // lookup2 (Bob Jenkins, 1996) over the text without its terminator,
    // initial value 1.
    static std::uint32_t computeId(const char* name);

    // One comparison: the test to make before formatting a line. The level
    // is read without a lock; a change is seen by the next test.
    bool isEnabled(std::int32_t level) const
    {
        return level != kTraceOff && m_currentLevel.load(std::memory_order_relaxed) >= level;
    }

    const char* getName() const { return m_name; }
    std::uint32_t getId() const { return m_id; }
    // The level the channel returns to when the levels are reset (a trace
    // monitor leaving); the console setting of the program may move it.
    std::int32_t getDefaultLevel() const { return m_defaultLevel.load(std::memory_order_relaxed); }
    void setDefaultLevel(std::int32_t level) { m_defaultLevel.store(level, std::memory_order_relaxed); }
    std::int32_t getCurrentLevel() const { return m_currentLevel.load(std::memory_order_relaxed); }
    void setCurrentLevel(std::int32_t level) { m_currentLevel.store(level, std::memory_order_relaxed); }

    // Open timing scopes (`CTraceScope`); shared by every thread using the channel.
    std::int32_t getDepth() const { return m_depth.load(std::memory_order_relaxed); }
    // Both answer the new depth.
    std::int32_t increaseDepth() { return m_depth.fetch_add(1, std::memory_order_relaxed) + 1; }
    std::int32_t decreaseDepth() { return m_depth.fetch_sub(1, std::memory_order_relaxed) - 1; }

private:
    std::atomic<std::int32_t> m_depth{0};
    std::atomic<std::int32_t> m_defaultLevel{0};
    std::uint32_t m_id{0};
    const char* m_name{nullptr};
    std::atomic<std::int32_t> m_currentLevel{0};
};

}  // namespace TCSI
