// A pool of one block size that grows by pages, without limit.
#pragma once

#include "oxf/OMProtected.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MMU {

// Used as the class allocator of frequently made objects of one size. The
// free blocks of a page form a singly linked list held in the first byte of
// each free block, so a page needs no memory beyond its blocks. At most one
// completely free page stays allocated. Blocks larger than 4096 bytes and
// blocks that do not belong to the pool are outside its design.
class CPagedPool {
public:
    explicit CPagedPool(std::uint32_t blockSize);
    ~CPagedPool();
    CPagedPool(const CPagedPool&) = delete;
    CPagedPool& operator=(const CPagedPool&) = delete;

    // The process-wide pool of one block size, made on first use and never
    // destroyed (objects may be released during static destruction). A class
    // allocator writes:
    //   static void* operator new(std::size_t size) { return MMU::CPagedPool::forBlockSize(size).allocate(); }
    //   static void operator delete(void* p, std::size_t size) { MMU::CPagedPool::forBlockSize(size).free(p); }
    static CPagedPool& forBlockSize(std::uint32_t blockSize);

    void* allocate();
    // Null does nothing.
    void free(void* block);
    // `count` blocks into `blocks`, and `count` blocks (none null) back,
    // each under one taking of the lock: for an owner that makes or drops
    // many objects at once.
    void allocateMany(void** blocks, std::size_t count);
    void freeMany(void* const* blocks, std::size_t count);

    std::uint32_t getBlockSize() const { return m_blockSize; }
    std::uint32_t getBlocksPerPage() const { return m_blocksPerPage; }
    std::size_t getPageCount();

private:
    static constexpr std::size_t kNoPage = static_cast<std::size_t>(-1);

    struct SPageEntry {
        std::uint8_t freeCount{0};
        std::uint8_t firstFree{0};
        std::uint8_t* memory{nullptr};
    };

    // The lock is held.
    void* allocateLocked();
    void freeLocked(void* block);
    void addPage();
    std::size_t findPage(const std::uint8_t* block) const;
    bool holds(const SPageEntry& page, const std::uint8_t* block) const;
    // At most one completely free page stays allocated.
    void keepOneFreePage(std::size_t freedPage);
    bool isCompletelyFree(std::size_t page) const;
    std::size_t findFreePageExcept(std::size_t page) const;
    void dropPage(std::size_t page);

    OMProtected m_lock;
    std::size_t m_currentPage{kNoPage};
    std::uint32_t m_blockSize{0};
    std::vector<SPageEntry> m_pages;
    std::size_t m_lastReleasePage{0};
    std::uint8_t m_blocksPerPage{0};
};

}  // namespace MMU
