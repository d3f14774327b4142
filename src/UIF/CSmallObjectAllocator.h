// Fixed-size blocks in 4096-byte chunks, one fixed allocator per block size: the memory of the small objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace UIF {

// Allocates blocks of one size. Each chunk keeps its free blocks as a list
// through their first byte; searches start at the chunk used last. One
// completely free chunk stays so that a pool shrinking and growing at its
// edge does not free and reallocate a chunk each time.
class CFixedAllocator {
public:
    static constexpr std::size_t kChunkSize = 4096;

    explicit CFixedAllocator(std::size_t blockSize);
    ~CFixedAllocator();

    CFixedAllocator(CFixedAllocator&&) noexcept = default;
    CFixedAllocator& operator=(CFixedAllocator&&) noexcept = default;

    void* allocate();
    // False (with an assertion) when the block is not one of this allocator's.
    bool release(void* block);
    std::size_t getBlockSize() const { return m_blockSize; }
    std::size_t getChunkCount() const { return m_chunks.size(); }

private:
    struct SChunk {
        std::unique_ptr<std::uint8_t[]> data;
        std::uint8_t firstFree{0};
        std::uint8_t freeCount{0};
    };

    void addChunk();
    bool holds(const SChunk& chunk, const void* block) const;
    // Frees or moves completely free chunks as described above.
    void tidy(std::size_t freedChunk);

    std::size_t m_blockSize{0};
    std::uint8_t m_blocksPerChunk{0};
    std::vector<SChunk> m_chunks;
    std::size_t m_allocChunk{0};
    std::size_t m_releaseChunk{0};
};

// The allocator of every small object in the process. Small objects are
// made and let go on more than one thread (a catalog's models end with the
// catalog on its own thread while the window thread makes its own), so each
// call holds the allocator's lock.
class CSmallObjectAllocator {
public:
    static CSmallObjectAllocator& instance();

    void* allocate(std::size_t size);
    void release(void* block, std::size_t size);
    // The fixed allocator of `size`, or null when none was made yet.
    const CFixedAllocator* findFixed(std::size_t size) const;

private:
    CFixedAllocator* lookup(std::size_t size);

    mutable std::mutex m_mutex;
    // Sorted by block size.
    std::vector<CFixedAllocator> m_fixed;
};

}  // namespace UIF
