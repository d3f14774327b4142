// A pool of a fixed number of equal blocks, made once, with a low-water report and a fall-back to the heap.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace MMU {

// The blocks that came back wait in a ring of block indices, taken at one
// end and returned at the other without a lock: each cell holds an index
// with the position it was returned at, so a taker sees whether the cell is
// filled for its position and a returner whether it is emptied for its own.
// The block taken is the one returned longest ago, whose memory has most
// likely left the cache of the thread that returned it. Only when none waits
// there does a take hand out a block never used before, in storage order; so
// the storage and the ring of a large pool (mapped untouched, see
// `os::allocateZeroPages`) cost memory for the blocks in use at once at
// most, not for every block. The free count is the distance between the two
// ends of the ring plus the blocks never used.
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

    // Every pool of the process that is made (`init`) and not destroyed.
    struct STotals {
        std::uint32_t pools{0};
        std::uint64_t blocks{0};
        // Storage and rings as made.
        std::uint64_t reservedBytes{0};
        // The blocks handed out at least once (the storage a pool has used).
        std::uint64_t usedBytes{0};
    };

    CUntypedMemPool() = default;
    // `init` at once.
    CUntypedMemPool(std::uint32_t count, std::uint32_t blockSize, const char* name);
    // `destroy` when the pool was made.
    ~CUntypedMemPool();
    CUntypedMemPool(const CUntypedMemPool&) = delete;
    CUntypedMemPool& operator=(const CUntypedMemPool&) = delete;

    // Makes the tables and the storage; `name` is the class name of the objects
    // served (copied). A second `init`, or a count above `kMaxBlocks`, asserts
    // and changes nothing.
    void init(std::uint32_t count, std::uint32_t blockSize, const char* name);
    // Frees the tables and the storage. Asserts when blocks are still in use
    // and then keeps both, so the holders' blocks stay valid.
    void destroy();

    void* allocate();
    // A block of this pool goes back to the pool; any other non-null pointer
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
    // The blocks handed out at least once; the others were never touched.
    std::uint32_t getUsedOnceCount() const { return m_fresh.load(std::memory_order_relaxed); }
    std::uint32_t getLowMark() const { return m_lowMark; }
    bool isLow() const { return m_low.load(std::memory_order_relaxed); }
    bool wasEmptyReported() const { return m_emptyReported.load(std::memory_order_relaxed); }

    // Process-wide; null removes the callback. Without a pool-empty callback
    // an empty pool is reported through the assertion function.
    static void setPoolLowCallback(PoolLowCallback callback);
    static void setPoolEmptyCallback(PoolEmptyCallback callback);
    static STotals getProcessTotals();

private:
    void* allocateFromHeap();
    void reportEmpty();
    void noteFreeCount(std::uint32_t freeCount);
    // The index returned longest ago, else one never used, or `kNoIndex`
    // when none is free; the free count it leaves.
    std::uint16_t takeFree(std::uint32_t& freeCount);
    std::uint16_t takeReturned(std::uint32_t& freeCount);
    std::uint16_t takeNeverUsed(std::uint32_t& freeCount);
    // False when the ring is full (the block came back while all were free).
    bool returnFree(std::uint16_t index);
    bool isInStorage(const void* block) const;
    std::size_t getStorageBytes() const { return static_cast<std::size_t>(m_count) * m_blockSize; }
    std::size_t getRingBytes() const { return static_cast<std::size_t>(m_mask + 1) * sizeof(std::uint64_t); }

    // A cell: bits 0-15 the block index, 16-47 the position it waits for,
    // kept less the cell's own place in the ring: a ring of zeros is then a
    // ring of empty cells, each waiting for the first return that comes to
    // it, and needs no writing before it is used. `at` is a position that
    // lies in the cell.
    static constexpr unsigned kPositionShift = 16;
    std::atomic<std::uint64_t>& cellAt(std::uint32_t at) const { return m_cells[at & m_mask]; }
    std::uint64_t makeCell(std::uint32_t at, std::uint32_t waitsFor, std::uint16_t index) const
    {
        return (static_cast<std::uint64_t>(waitsFor - (at & m_mask)) << kPositionShift) | index;
    }
    std::uint32_t positionOf(std::uint32_t at, std::uint64_t cell) const
    {
        return static_cast<std::uint32_t>(cell >> kPositionShift) + (at & m_mask);
    }
    static std::uint16_t indexIn(std::uint64_t cell) { return static_cast<std::uint16_t>(cell & 0xFFFF); }

    std::uint32_t m_blockSize{0};
    std::uint32_t m_lowMark{0};
    std::string m_name;
    std::uint8_t* m_storage{nullptr};
    // The ring: a power of two at least as large as the count.
    std::atomic<std::uint64_t>* m_cells{nullptr};
    std::uint32_t m_mask{0};
    std::uint16_t m_count{0};
    std::atomic<bool> m_emptyReported{false};
    std::atomic<bool> m_low{false};
    std::atomic<std::uint32_t> m_minFree{0};
    // Where the next take and the next return go: each on a line of its own,
    // apart from the fields above, which only change at `init` and `destroy`.
    // Each end also keeps the other end as last read: the free count it
    // gives is on the safe side (fewer free for a take, more for a return),
    // so the other end's line is read only when the figure matters.
    alignas(64) std::atomic<std::uint32_t> m_takePosition{0};
    std::atomic<std::uint32_t> m_returnSeen{0};
    alignas(64) std::atomic<std::uint32_t> m_returnPosition{0};
    std::atomic<std::uint32_t> m_takeSeen{0};
    // The blocks handed out at least once (from index 0 up): written only
    // while a pool fills for the first time.
    alignas(64) std::atomic<std::uint32_t> m_fresh{0};
};

}  // namespace MMU
