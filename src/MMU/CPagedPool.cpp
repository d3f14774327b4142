/*
 * Hands out fixed-size blocks from pages that are added on demand and dropped when a second one
 * becomes completely free. Allocating and freeing take the lock and pass to the Locked helpers.
 * Allocation pops the current page's free list; freeing finds the owning page, pushes the block
 * back and lets keepOneFreePage act once that page is wholly free. The current page and the last
 * release page are kept as indices, so code that erases or moves pages must correct them.
 */
#include "MMU/CPagedPool.h"

#include "OSSI/Assert.h"
#include "os/AddressPoisoning.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace MMU {

namespace {

constexpr std::uint32_t kSmallBlockLimit = 9;
constexpr std::uint32_t kSmallPageBytes = 2048;
constexpr std::uint32_t kPageBytes = 4096;
// Links are one byte and the final one is one past the last index: 255 blocks have indices 0 to
// 254 and end with 255.
constexpr std::uint32_t kMaxBlocksPerPage = 255;

std::uint8_t computeBlocksPerPage(std::uint32_t blockSize)
{
    // 8-byte blocks give 2048 / 8 = 256, clamped to 255; 24-byte blocks give 4096 / 24 = 170.
    const std::uint32_t perPage = (blockSize < kSmallBlockLimit) ? kSmallPageBytes / blockSize : kPageBytes / blockSize;
    // Blocks above 4096 bytes are outside the design; one per page keeps them working.
    return static_cast<std::uint8_t>(std::clamp(perPage, 1U, kMaxBlocksPerPage));
}

struct SPoolRegistry {
    std::mutex lock;
    std::map<std::uint32_t, CPagedPool*> pools;
};

}  // namespace

// Size 0 becomes 1 before it serves as a divisor; m_blockSize is declared, and so initialized,
// before m_blocksPerPage.
CPagedPool::CPagedPool(std::uint32_t blockSize)
    : m_blockSize(std::max(blockSize, 1U)), m_blocksPerPage(computeBlocksPerPage(m_blockSize))
{
}

CPagedPool::~CPagedPool()
{
    for (SPageEntry& page : m_pages) {
        os::unpoisonMemory(page.memory, static_cast<std::size_t>(m_blocksPerPage) * m_blockSize);
        delete[] page.memory;
    }
}

CPagedPool& CPagedPool::forBlockSize(std::uint32_t blockSize)
{
    static SPoolRegistry* const registry = new SPoolRegistry();
    // Held while the pool is made, so two threads asking for a new size get the same pool.
    std::lock_guard<std::mutex> guard(registry->lock);
    CPagedPool*& pool = registry->pools[blockSize];
    if (pool == nullptr) {
        pool = new CPagedPool(blockSize);
    }
    return *pool;
}

void* CPagedPool::allocate()
{
    OMResourceGuard guard(m_lock);
    return allocateLocked();
}

void CPagedPool::free(void* block)
{
    if (block == nullptr) {
        return;
    }
    OMResourceGuard guard(m_lock);
    freeLocked(block);
}

void CPagedPool::allocateMany(void** blocks, std::size_t count)
{
    OMResourceGuard guard(m_lock);
    for (std::size_t i = 0; i < count; ++i) {
        blocks[i] = allocateLocked();
    }
}

void CPagedPool::freeMany(void* const* blocks, std::size_t count)
{
    OMResourceGuard guard(m_lock);
    for (std::size_t i = 0; i < count; ++i) {
        // Null is not filtered as in `free`; it would fail the check in freeLocked.
        freeLocked(blocks[i]);
    }
}

void* CPagedPool::allocateLocked()
{
    if (m_currentPage == kNoPage || m_pages[m_currentPage].freeCount == 0) {
        m_currentPage = kNoPage;
        for (std::size_t i = 0; i < m_pages.size(); ++i) {
            if (m_pages[i].freeCount > 0) {
                m_currentPage = i;
                break;
            }
        }
        if (m_currentPage == kNoPage) {
            addPage();
        }
    }
    // Bound only now, because addPage can reallocate the vector.
    SPageEntry& page = m_pages[m_currentPage];
    std::uint8_t* block = page.memory + static_cast<std::size_t>(page.firstFree) * m_blockSize;
    os::unpoisonMemory(block, m_blockSize);
    // The link is read after unpoisoning and before the caller can overwrite it. The last free
    // block yields the index one past the end, which freeCount 0 keeps from being followed.
    page.firstFree = block[0];
    --page.freeCount;
    return block;
}

void CPagedPool::freeLocked(void* block)
{
    auto* bytes = static_cast<std::uint8_t*>(block);
    const std::size_t found = findPage(bytes);
    if (!VXK_CHECK(found != kNoPage, "CPagedPool", 120)) {
        return;  // not a block of this pool
    }
    m_lastReleasePage = found;
    SPageEntry& page = m_pages[found];
    bytes[0] = page.firstFree;
    os::poisonMemory(bytes, m_blockSize);
    // With 24-byte blocks, offset 72 is index 3. The block now heads the list, so this page hands
    // it out first.
    page.firstFree = static_cast<std::uint8_t>(static_cast<std::size_t>(bytes - page.memory) / m_blockSize);
    ++page.freeCount;
    if (page.freeCount == m_blocksPerPage) {
        // `page` must not be used after this call, which may erase or swap entries.
        keepOneFreePage(found);
    }
}

std::size_t CPagedPool::getPageCount()
{
    OMResourceGuard guard(m_lock);
    return m_pages.size();
}

void CPagedPool::addPage()
{
    auto* memory = new std::uint8_t[static_cast<std::size_t>(m_blocksPerPage) * m_blockSize];
    for (std::uint32_t i = 0; i < m_blocksPerPage; ++i) {
        memory[static_cast<std::size_t>(i) * m_blockSize] = static_cast<std::uint8_t>(i + 1);
    }
    os::poisonMemory(memory, static_cast<std::size_t>(m_blocksPerPage) * m_blockSize);
    m_pages.push_back(SPageEntry{m_blocksPerPage, 0, memory});
    m_currentPage = m_pages.size() - 1;
    m_lastReleasePage = 0;
}

std::size_t CPagedPool::findPage(const std::uint8_t* block) const
{
    if (m_pages.empty()) {
        return kNoPage;
    }
    // Outward from the page of the last release: releases tend to cluster.
    const std::size_t start = std::min(m_lastReleasePage, m_pages.size() - 1);
    // From page 2 of 5 the order is 2, 1, 3, 0, 4.
    for (std::size_t distance = 0; distance < m_pages.size(); ++distance) {
        if (distance <= start && holds(m_pages[start - distance], block)) {
            return start - distance;
        }
        if (distance > 0 && start + distance < m_pages.size() && holds(m_pages[start + distance], block)) {
            return start + distance;
        }
    }
    return kNoPage;
}

bool CPagedPool::holds(const SPageEntry& page, const std::uint8_t* block) const
{
    const auto start = reinterpret_cast<std::uintptr_t>(page.memory);
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t pageBytes = static_cast<std::uintptr_t>(m_blocksPerPage) * m_blockSize;
    // The first test keeps the subtraction from wrapping; the last rejects addresses inside a
    // block.
    return address >= start && address - start < pageBytes && (address - start) % m_blockSize == 0;
}

// At most one other page is completely free on entry, so dropping one restores the limit.
void CPagedPool::keepOneFreePage(std::size_t freedPage)
{
    const std::size_t last = m_pages.size() - 1;
    if (freedPage != last) {
        if (isCompletelyFree(last)) {
            dropPage(last);
            m_currentPage = freedPage;
            return;
        }
        // A page freed earlier may have stayed in the middle (when the last
        // page was dropped in its favour); two free pages are one too many.
        const std::size_t other = findFreePageExcept(freedPage);
        if (other != kNoPage) {
            dropPage(other);
            // Erasing a lower page shifts the freed one down: freed 3, dropped 1, now 2.
            m_currentPage = (freedPage > other) ? freedPage - 1 : freedPage;
            m_lastReleasePage = m_currentPage;
            return;
        }
        // The only free page moves to the end, where the next call looks first.
        std::swap(m_pages[freedPage], m_pages[last]);
        m_currentPage = last;
        return;
    }
    if (freedPage > 0 && isCompletelyFree(freedPage - 1)) {
        dropPage(last);
        // Page 0 may be full; allocateLocked then searches for a page with room.
        m_currentPage = 0;
        m_lastReleasePage = 0;
        return;
    }
    const std::size_t other = findFreePageExcept(freedPage);
    if (other != kNoPage) {
        dropPage(last);
        m_currentPage = other;
        m_lastReleasePage = other;
    }
}

bool CPagedPool::isCompletelyFree(std::size_t page) const
{
    return m_pages[page].freeCount == m_blocksPerPage;
}

std::size_t CPagedPool::findFreePageExcept(std::size_t page) const
{
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (i != page && isCompletelyFree(i)) {
            return i;
        }
    }
    return kNoPage;
}

void CPagedPool::dropPage(std::size_t page)
{
    os::unpoisonMemory(m_pages[page].memory, static_cast<std::size_t>(m_blocksPerPage) * m_blockSize);
    delete[] m_pages[page].memory;
    m_pages.erase(m_pages.begin() + static_cast<std::ptrdiff_t>(page));
    if (m_currentPage == page) {
        m_currentPage = kNoPage;
    } else if (m_currentPage != kNoPage && m_currentPage > page) {
        --m_currentPage;
    }
    // Only a starting point for findPage, so any valid index will do, even one that now names
    // another page.
    if (m_lastReleasePage >= m_pages.size()) {
        m_lastReleasePage = 0;
    }
}

}  // namespace MMU
