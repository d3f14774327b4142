// A pool of a fixed number of equal blocks, made once, with a low-water report and a fall-back to the heap.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace MMU {

// The free blocks are the index-ring entries from the read index up to (not
// including) the write index, modulo count + 1. One short lock of the pool's
// own guards the ring: a take or a return, the free count it leaves
// (statistics, low mark) and the check that a return does not overfill the
// ring happen together under it, and nothing else is done while it is held.
// Each pool has its own, so threads that use different pools never meet on
// it (the ring is not handed to the OS-service table's lock as well).
//
// `allocate` never fails: once the blocks are used up it reports the pool
// empty (one time in the pool's life) and serves blocks from the heap; `free`
// returns such blocks to the heap.
class CUntypedMemPool {
public:
    // Pool low: at every change between low and not low, noticed at an allocation.
    using PoolLowCallback = void (*)(const char* name, std::uint32_t freeCount);
    // Pool empty: once, at the first allocation that finds no free block.
    using PoolEmptyCallback = void (*)(const char* name);

    static constexpr std::uint16_t kNoIndex = 0xFFFF;
    static constexpr std::uint32_t kMaxBlocks = 0xFFFD;

    struct SStatistics {
        std::uint32_t count{0};
        std::uint32_t freeCount{0};
        std::uint32_t minFree{0};  // the lowest free count seen
    };

    CUntypedMemPool() = default;
    // `init` at once.
    CUntypedMemPool(std::uint32_t count, std::uint32_t blockSize, const char* name);
    // `destroy` when the pool was made.
    ~CUntypedMemPool();
    CUntypedMemPool(const CUntypedMemPool&) = delete;
    CUntypedMemPool& operator=(const CUntypedMemPool&) = delete;

    // Makes the ring and the storage; `name` is the class name of the objects
    // served (copied). A second `init`, or a count above `kMaxBlocks`, asserts
    // and changes nothing.
    void init(std::uint32_t count, std::uint32_t blockSize, const char* name);
    // Frees the ring and the storage. Asserts when blocks are still in use
    // and then keeps both, so the holders' blocks stay valid.
    void destroy();

    void* allocate();
    // A block of this pool goes back to the ring; any other non-null pointer
    // is released to the heap; null does nothing. Returning a block when all
    // are free asserts and changes nothing. (Returning a block twice while
    // others are out cannot be noticed; returning each block once is the
    // caller's duty.)
    void free(void* block);

    // `kNoIndex` for null and pointers outside the storage; a pointer inside
    // the storage that is not the start of a block asserts.
    std::uint16_t indexOf(const void* block) const;
    // Null for `kNoIndex`; an index at or above the count asserts.
    void* blockAt(std::uint16_t index) const;

    std::uint32_t getFreeCount() const;
    std::uint32_t getUsedCount() const { return m_count - getFreeCount(); }
    SStatistics getStatistics() const;
    // Appends the indices of the blocks in use, ascending (pending messages).
    void listUsedBlocks(std::vector<std::uint16_t>& indices) const;

    const std::string& getName() const { return m_name; }
    std::uint32_t getBlockSize() const { return m_blockSize; }
    std::uint32_t getCount() const { return m_count; }
    std::uint32_t getLowMark() const { return m_lowMark; }
    bool isLow() const { return m_low.load(std::memory_order_relaxed); }
    bool wasEmptyReported() const { return m_emptyReported.load(std::memory_order_relaxed); }

    // Process-wide; null removes the callback. Without a pool-empty callback
    // an empty pool is reported through the assertion function.
    static void setPoolLowCallback(PoolLowCallback callback);
    static void setPoolEmptyCallback(PoolEmptyCallback callback);

private:
    void* allocateFromHeap();
    void reportEmpty();
    void noteFreeCount(std::uint32_t freeCount);
    // Under `m_ringLock`.
    std::uint32_t countFree() const;
    bool isInStorage(const void* block) const;
    std::uint16_t getRingSize() const { return static_cast<std::uint16_t>(m_count + 1); }

    std::uint32_t m_blockSize{0};
    std::uint16_t* m_ring{nullptr};
    std::uint16_t m_writeIndex{0};
    std::uint32_t m_lowMark{0};
    std::string m_name;
    std::uint16_t m_readIndex{0};
    std::atomic<std::uint32_t> m_minFree{0};
    std::uint8_t* m_storage{nullptr};
    std::atomic<bool> m_emptyReported{false};
    std::atomic<bool> m_low{false};
    std::uint16_t m_count{0};
    // Held for a few instructions and never nested; checks and reports run
    // after it is released.
    mutable std::recursive_mutex m_ringLock;
};

}  // namespace MMU
