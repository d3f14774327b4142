// The kit's bitmap memory: the byte budget of decoded pictures, with a shortage hook that frees pictures and an event hook that hears every take and give-back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

// The pool is a budget of bytes: a picture that fits is counted in the pool;
// one that does not first lets the shortage hook free pictures (one per call,
// as long as it answers true) and, when still nothing fits, is taken from the
// general heap with a warning event. The hooks run outside the lock, so a
// hook may free pictures, which give their bytes back through `give`.
class PegBitmapMemory {
public:
    enum EEvent : std::int32_t {
        kHeapTaken = 0,
        kPoolTaken = 1,
        kHeapGiven = 2,
        kPoolGiven = 3,
    };

    // Answers whether something was freed.
    using ShortageHook = bool (*)(std::uint32_t bytes);
    using EventHook = void (*)(std::int32_t event, std::uint32_t bytes);

    static constexpr std::size_t kDefaultCapacity = std::size_t{16} * 1024 * 1024;

    static PegBitmapMemory& instance();

    // Null removes a hook.
    void setHooks(ShortageHook shortage, EventHook event);
    void setCapacity(std::size_t bytes);
    std::size_t getCapacity() const;
    std::size_t getPoolUsed() const;

    // Counts `bytes` for a new picture; answers whether they are in the pool.
    bool take(std::size_t bytes);
    void give(std::size_t bytes, bool inPool);

private:
    PegBitmapMemory() = default;

    bool tryTakeFromPool(std::size_t bytes);
    void report(std::int32_t event, std::size_t bytes) const;

    mutable std::mutex m_lock;
    std::size_t m_capacity{kDefaultCapacity};
    std::size_t m_used{0};
    ShortageHook m_shortage{nullptr};
    EventHook m_event{nullptr};
    // A shortage hook that takes memory itself is not asked again inside.
    bool m_inShortage{false};
};
