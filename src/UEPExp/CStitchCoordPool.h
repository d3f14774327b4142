// The one pool of every stitch coordinate of the process, with its limit and its free figure.
#pragma once

#include "MMU/CPagedPool.h"
#include "TCSI/CObservableValue.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace UEPExp {

class CStitchCoord;

// Coordinates are blocks of a paged pool. At most `kLimit` may exist, and the
// free figure also leaves a tenth of the memory budget untouched. The limit
// is checked only every `kCheckInterval` allocations, so it can be passed by
// up to that many; operations that need many coordinates ask
// `getFreeStitchCount` before they start. A reader that makes many in a row
// takes them through a `CReserve`, and a layer gives its chain back with
// `deleteChain`: the paged pool's lock is then taken once a batch, not once
// a coordinate.
class CStitchCoordPool {
public:
    // Coordinates made from blocks taken from the pool a batch at a time; the
    // blocks not used go back when the reserve ends. A batch is cut at the
    // limit (two threads taking batches at the same moment may pass it by
    // less than a batch each). On the thread that makes it only.
    class CReserve {
    public:
        explicit CReserve(CStitchCoordPool& pool = getInstance()) : m_pool(pool) {}
        // A reserve for a caller that knows it makes at most `expected`
        // coordinates: its batches are cut to what is still expected, so that
        // a small design takes no blocks it does not use. Past `expected`
        // batches are whole again.
        CReserve(std::size_t expected, CStitchCoordPool& pool) : m_pool(pool), m_expected(expected) {}
        explicit CReserve(std::size_t expected) : CReserve(expected, getInstance()) {}
        ~CReserve();
        CReserve(const CReserve&) = delete;
        CReserve& operator=(const CReserve&) = delete;

        // A new coordinate, owned by the caller and freed with `delete`, or
        // null (with the pool's lines) when the pool refuses.
        CStitchCoord* make(float x, float y, std::uint8_t kind);

    private:
        static constexpr std::size_t kBatch = 64;

        CStitchCoordPool& m_pool;
        std::array<void*, kBatch> m_blocks{};
        std::size_t m_next{0};
        std::size_t m_count{0};
        // Coordinates still expected; 0 when unknown or passed.
        std::size_t m_expected{0};
    };

    static constexpr std::int32_t kLimit = 600'000;
    static constexpr std::int32_t kCheckInterval = 1000;
    // The memory one coordinate is reckoned to take, in bytes.
    static constexpr std::size_t kBytesPerCoordinate = 26;

    // (budget, used) in bytes.
    using MemoryQuery = void (*)(std::size_t& budget, std::size_t& used);

    explicit CStitchCoordPool(std::int32_t limit);
    CStitchCoordPool(const CStitchCoordPool&) = delete;
    CStitchCoordPool& operator=(const CStitchCoordPool&) = delete;

    // The pool coordinates are taken from: the process-wide one, made on first
    // use and never destroyed (coordinates may be freed during static
    // destruction), unless a test has put its own in place.
    static CStitchCoordPool& getInstance();
    // Puts `pool` in place of the process-wide one; null restores it. Only
    // while no coordinate of the pool being replaced is alive.
    static void setInstance(CStitchCoordPool* pool);

    // A block for one coordinate, or null (with a Warning line) when the pool refuses.
    void* allocate();
    // Null does nothing.
    void free(void* block);
    // Up to `count` blocks into `blocks` (fewer where the limit stops them,
    // with the lines of `allocate`); answers how many.
    std::size_t allocateMany(void** blocks, std::size_t count);
    // `count` blocks, none null.
    void freeMany(void* const* blocks, std::size_t count);
    // Destroys `first` and every coordinate linked behind it; null does nothing.
    void deleteChain(CStitchCoord* first);

    // min(limit − used, headroom / 26), where the headroom is what the
    // memory used leaves of the budget beyond a tenth of it; stored as
    // "FreeStitches".
    std::int32_t getFreeStitchCount();
    std::int32_t getUsedCount() const { return m_used.load(std::memory_order_relaxed); }
    bool isOutOfMemory() const { return m_outOfMemory.load(std::memory_order_relaxed); }
    // Replaces the query of the OS services (tests); null restores it.
    void setMemoryQuery(MemoryQuery query);

private:
    std::int32_t m_limit{kLimit};
    TCSI::CObservableLong m_freeStitches;
    TCSI::CObservableLong m_usedStitches;
    std::atomic<std::int32_t> m_used{0};
    std::atomic<bool> m_outOfMemory{false};
    std::atomic<std::int32_t> m_allocationsSinceCheck{0};
    MMU::CPagedPool& m_blocks;
    MemoryQuery m_memoryQuery{nullptr};
};

}  // namespace UEPExp
