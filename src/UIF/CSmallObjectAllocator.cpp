/*
 * Serves small objects from pools of equal-sized blocks and passes sizes of zero or above the
 * limit to the global heap. The class operators new and delete reach one process-wide allocator,
 * which finds or creates the pool for the exact size under its mutex; the pool then takes or
 * returns a block in one of its chunks. Pools do no locking themselves and rely on that mutex. A
 * block must be released with the size it was allocated with, because the size alone selects pool
 * or heap.
 */
#include "UIF/CSmallObjectAllocator.h"

#include "UIF/CUIFSmallObject.h"
#include "OSSI/Assert.h"
#include "os/AddressPoisoning.h"

#include <algorithm>

namespace UIF {

namespace {
constexpr const char* kCSmallObjectAllocatorSource = "CUIFSmallObject";
}  // namespace

CFixedAllocator::CFixedAllocator(std::size_t blockSize) : m_blockSize(blockSize)
{
    VXK_CHECK(blockSize != 0, kCSmallObjectAllocatorSource, 1);
    m_blockSize = blockSize == 0 ? 1 : blockSize;
    // A chunk holds at most 255 blocks because indexes and counts are single bytes: 24-byte blocks
    // give 4096 / 24 = 170, while 8-byte blocks give 512 and are cut to 255.
    m_blocksPerChunk = static_cast<std::uint8_t>(std::min<std::size_t>(kChunkSize / m_blockSize, 255));
}

CFixedAllocator::~CFixedAllocator()
{
    // A pool that was moved from has an empty chunk list, so moving pools within their vector does
    // not trip this check.
    for (const SChunk& chunk : m_chunks) {
        if (chunk.data) {
            VXK_CHECK(chunk.freeCount == m_blocksPerChunk, kCSmallObjectAllocatorSource, 2);
        }
    }
}

void CFixedAllocator::addChunk()
{
    SChunk chunk;
    chunk.data = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(m_blocksPerChunk) * m_blockSize);
    for (std::uint8_t i = 0; i < m_blocksPerChunk; ++i) {
        // Each free block's first byte names the next free one. The last link equals the block
        // count and is no valid index, but it is not followed because freeCount is 0 by then.
        chunk.data[static_cast<std::size_t>(i) * m_blockSize] = static_cast<std::uint8_t>(i + 1);
    }
    chunk.firstFree = 0;
    chunk.freeCount = m_blocksPerChunk;
    m_chunks.push_back(std::move(chunk));
    m_allocChunk = m_chunks.size() - 1;
    m_releaseChunk = 0;
}

void* CFixedAllocator::allocate()
{
    if (m_chunks.empty() || m_chunks[m_allocChunk].freeCount == 0) {
        const auto found =
            std::find_if(m_chunks.begin(), m_chunks.end(), [](const SChunk& chunk) { return chunk.freeCount > 0; });
        if (found == m_chunks.end()) {
            addChunk();
        } else {
            m_allocChunk = static_cast<std::size_t>(found - m_chunks.begin());
        }
    }
    SChunk& chunk = m_chunks[m_allocChunk];
    std::uint8_t* block = chunk.data.get() + static_cast<std::size_t>(chunk.firstFree) * m_blockSize;
    // Unlinks the block by reading its link before the caller can overwrite it: in a fresh chunk,
    // block 0 goes out and firstFree becomes 1.
    chunk.firstFree = *block;
    --chunk.freeCount;
    return block;
}

bool CFixedAllocator::holds(const SChunk& chunk, const void* block) const
{
    const auto* begin = chunk.data.get();
    const auto* end = begin + static_cast<std::size_t>(m_blocksPerChunk) * m_blockSize;
    const auto* at = static_cast<const std::uint8_t*>(block);
    return at >= begin && at < end;
}

bool CFixedAllocator::release(void* block)
{
    // Outward from the chunk released into last: one down, one up, in turn.
    std::size_t found = m_chunks.size();
    const auto count = static_cast<std::ptrdiff_t>(m_chunks.size());
    auto down = static_cast<std::ptrdiff_t>(std::min(m_releaseChunk, m_chunks.size()));
    auto up = down + 1;
    // With five chunks and a start at 2, the order is 2, 3, 1, 4, 0.
    while (found == m_chunks.size() && (down >= 0 || up < count)) {
        if (down >= 0 && down < count && holds(m_chunks[static_cast<std::size_t>(down)], block)) {
            found = static_cast<std::size_t>(down);
        } else if (up < count && holds(m_chunks[static_cast<std::size_t>(up)], block)) {
            found = static_cast<std::size_t>(up);
        }
        --down;
        ++up;
    }
    if (!VXK_CHECK(found < m_chunks.size(), kCSmallObjectAllocatorSource, 3)) {
        return false;
    }
    SChunk& chunk = m_chunks[found];
    const auto offset = static_cast<std::size_t>(static_cast<std::uint8_t*>(block) - chunk.data.get());
    if (!VXK_CHECK(offset % m_blockSize == 0, kCSmallObjectAllocatorSource, 4)) {
        return false;
    }
    *static_cast<std::uint8_t*>(block) = chunk.firstFree;
    chunk.firstFree = static_cast<std::uint8_t>(offset / m_blockSize);
    ++chunk.freeCount;
    m_releaseChunk = found;
    if (chunk.freeCount == m_blocksPerChunk) {
        tidy(found);
    }
    return true;
}

// Indexes may name a different chunk after the swap or pop. That does not matter, since
// m_allocChunk is checked for free blocks before use and m_releaseChunk is only where a search
// starts.
void CFixedAllocator::tidy(std::size_t freedChunk)
{
    const std::size_t last = m_chunks.size() - 1;
    auto isFree = [this](const SChunk& chunk) { return chunk.freeCount == m_blocksPerChunk; };
    if (freedChunk == last) {
        // The last chunk goes only when the one before it is free too: one empty chunk stays.
        if (last > 0 && isFree(m_chunks[last - 1])) {
            m_chunks.pop_back();
        }
    } else if (isFree(m_chunks[last])) {
        // With chunks A, B, C, where C is free and A becomes free, C goes and A stays at index 0.
        m_chunks.pop_back();
    } else {
        std::swap(m_chunks[freedChunk], m_chunks[last]);
    }
    // A chunk is removed only while another remains, so size() - 1 does not wrap.
    m_allocChunk = std::min(m_allocChunk, m_chunks.size() - 1);
    m_releaseChunk = std::min(m_releaseChunk, m_chunks.size() - 1);
}

CSmallObjectAllocator& CSmallObjectAllocator::instance()
{
    static CSmallObjectAllocator allocator;
    return allocator;
}

// The caller must hold m_mutex, which is not recursive, so this method cannot lock it itself. The
// pointer is good only until a new size is inserted, which may move the pools.
CFixedAllocator* CSmallObjectAllocator::lookup(std::size_t size)
{
    const auto it = std::lower_bound(
        m_fixed.begin(), m_fixed.end(), size,
        [](const CFixedAllocator& fixed, std::size_t wanted) { return fixed.getBlockSize() < wanted; });
    return it != m_fixed.end() && it->getBlockSize() == size ? &*it : nullptr;
}

const CFixedAllocator* CSmallObjectAllocator::findFixed(std::size_t size) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return const_cast<CSmallObjectAllocator*>(this)->lookup(size);
}

void* CSmallObjectAllocator::allocate(std::size_t size)
{
    if (size > CUIFSmallObject::kMaxSmallObjectSize || size == 0) {
        return ::operator new(size);
    }
    const std::lock_guard<std::mutex> lock(m_mutex);
    CFixedAllocator* fixed = lookup(size);
    if (fixed == nullptr) {
        const auto it =
            std::lower_bound(m_fixed.begin(), m_fixed.end(), size,
                             [](const CFixedAllocator& f, std::size_t wanted) { return f.getBlockSize() < wanted; });
        // Inserting at the lower bound keeps the order that lookup's binary search needs. Blocks
        // already handed out stay where they are, because moving a pool moves only the pointers to
        // its chunks.
        fixed = &*m_fixed.insert(it, CFixedAllocator(size));
    }
    return fixed->allocate();
}

void CSmallObjectAllocator::release(void* block, std::size_t size)
{
    if (block == nullptr) {
        return;
    }
    if (size > CUIFSmallObject::kMaxSmallObjectSize || size == 0) {
        ::operator delete(block);
        return;
    }
    const std::lock_guard<std::mutex> lock(m_mutex);
    CFixedAllocator* fixed = lookup(size);
    if (VXK_CHECK(fixed != nullptr, kCSmallObjectAllocatorSource, 5)) {
        fixed->release(block);
    }
}

// Under AddressSanitizer each small object comes from the heap by itself, so
// a use after its end or an object nobody let go is reported at its own
// allocation (in a chunk it would only show as the chunk's neighbours).
void* CUIFSmallObject::operator new(std::size_t size)
{
#if defined(VXK_ADDRESS_POISONING)
    return ::operator new(size);
#else
    return CSmallObjectAllocator::instance().allocate(size);
#endif
}

void CUIFSmallObject::operator delete(void* block, std::size_t size) noexcept
{
#if defined(VXK_ADDRESS_POISONING)
    static_cast<void>(size);
    ::operator delete(block);
#else
    CSmallObjectAllocator::instance().release(block, size);
#endif
}

}  // namespace UIF
