#include "MMU/CUntypedMemPool.h"

#include "OSSI/Assert.h"
#include "os/AddressPoisoning.h"
#include "os/CpuPause.h"
#include "os/ZeroPages.h"

#include <cstdint>
#include <new>

namespace MMU {

namespace {

std::atomic<CUntypedMemPool::PoolLowCallback> g_poolLowCallback{nullptr};
std::atomic<CUntypedMemPool::PoolEmptyCallback> g_poolEmptyCallback{nullptr};

// The process's figures over every pool made and not destroyed.
std::atomic<std::uint32_t> g_totalPools{0};
std::atomic<std::uint64_t> g_totalBlocks{0};
std::atomic<std::uint64_t> g_totalReservedBytes{0};
std::atomic<std::uint64_t> g_totalUsedBytes{0};

std::uintptr_t addressOf(const void* pointer)
{
    return reinterpret_cast<std::uintptr_t>(pointer);
}

}  // namespace

CUntypedMemPool::CUntypedMemPool(std::uint32_t count, std::uint32_t blockSize, const char* name)
{
    init(count, blockSize, name);
}

CUntypedMemPool::~CUntypedMemPool()
{
    if (m_cells != nullptr || m_storage != nullptr) {
        destroy();
    }
}

void CUntypedMemPool::init(std::uint32_t count, std::uint32_t blockSize, const char* name)
{
    if (!VXK_CHECK(m_cells == nullptr, "CUntypedMemPool", 39) ||
        !VXK_CHECK(m_storage == nullptr, "CUntypedMemPool", 40)) {
        return;
    }
    if (!VXK_CHECK(count <= kMaxBlocks, "CUntypedMemPool", 50)) {
        return;
    }
    // Without blocks there is no storage to serve from; every allocation then
    // takes the empty path.
    if (!VXK_CHECK(count > 0 && blockSize > 0, "CUntypedMemPool", 49)) {
        return;
    }
    m_name = (name != nullptr) ? name : "";
    m_blockSize = blockSize;
    m_lowMark = count - (count * 4U) / 5U;
    m_minFree.store(count, std::memory_order_relaxed);
    m_emptyReported.store(false, std::memory_order_relaxed);
    m_low.store(false, std::memory_order_relaxed);

    std::uint32_t ringSize = 1;
    while (ringSize < count) {
        ringSize *= 2;
    }
    // Both zero-filled, untouched until used: an empty ring is all zeros.
    m_storage = static_cast<std::uint8_t*>(os::allocateZeroPages(static_cast<std::size_t>(count) * blockSize));
    m_cells = static_cast<std::atomic<std::uint64_t>*>(os::allocateZeroPages(ringSize * sizeof(std::uint64_t)));
    if (!VXK_CHECK(m_storage != nullptr && m_cells != nullptr, "CUntypedMemPool", 49)) {
        os::releaseZeroPages(m_storage, static_cast<std::size_t>(count) * blockSize);
        os::releaseZeroPages(m_cells, ringSize * sizeof(std::uint64_t));
        m_storage = nullptr;
        m_cells = nullptr;
        return;
    }
    m_count = static_cast<std::uint16_t>(count);
    m_mask = ringSize - 1;
    m_fresh.store(0, std::memory_order_relaxed);
    m_takePosition.store(0, std::memory_order_relaxed);
    m_takeSeen.store(0, std::memory_order_relaxed);
    m_returnSeen.store(0, std::memory_order_relaxed);
    m_returnPosition.store(0, std::memory_order_release);
    os::poisonMemory(m_storage, getStorageBytes());
    g_totalPools.fetch_add(1, std::memory_order_relaxed);
    g_totalBlocks.fetch_add(m_count, std::memory_order_relaxed);
    g_totalReservedBytes.fetch_add(getStorageBytes() + getRingBytes(), std::memory_order_relaxed);
}

void CUntypedMemPool::destroy()
{
    if (!VXK_CHECK(getUsedCount() == 0, "CUntypedMemPool", 75)) {
        return;
    }
    if (m_storage == nullptr) {
        return;
    }
    g_totalPools.fetch_sub(1, std::memory_order_relaxed);
    g_totalBlocks.fetch_sub(m_count, std::memory_order_relaxed);
    g_totalReservedBytes.fetch_sub(getStorageBytes() + getRingBytes(), std::memory_order_relaxed);
    g_totalUsedBytes.fetch_sub(static_cast<std::uint64_t>(m_fresh.load(std::memory_order_relaxed)) * m_blockSize,
                               std::memory_order_relaxed);
    os::unpoisonMemory(m_storage, getStorageBytes());
    os::releaseZeroPages(m_cells, getRingBytes());
    os::releaseZeroPages(m_storage, getStorageBytes());
    m_cells = nullptr;
    m_storage = nullptr;
    m_count = 0;
    m_mask = 0;
    m_fresh.store(0, std::memory_order_relaxed);
    m_takePosition.store(0, std::memory_order_relaxed);
    m_takeSeen.store(0, std::memory_order_relaxed);
    m_returnSeen.store(0, std::memory_order_relaxed);
    m_returnPosition.store(0, std::memory_order_relaxed);
}

void* CUntypedMemPool::allocate()
{
    std::uint32_t freeCount = 0;
    const std::uint16_t index = m_cells != nullptr ? takeFree(freeCount) : kNoIndex;
    if (index == kNoIndex) {
        return allocateFromHeap();
    }
    // Reported after the take: a report may itself take blocks.
    noteFreeCount(freeCount);
    std::uint8_t* const block = m_storage + static_cast<std::size_t>(index) * m_blockSize;
    os::unpoisonMemory(block, m_blockSize);
    return block;
}

void CUntypedMemPool::free(void* block)
{
    if (block == nullptr) {
        return;
    }
    if (!isInStorage(block)) {
        ::operator delete(block);
        return;
    }
    const std::uint16_t index = indexOf(block);
    if (index == kNoIndex) {
        return;  // not the start of a block: reported by `indexOf`
    }
    // Poisoned before another thread can take the block again. A refused
    // block is free already, so poisoned either way.
    os::poisonMemory(block, m_blockSize);
    VXK_CHECK(returnFree(index), "CUntypedMemPool", 198);
}

std::uint16_t CUntypedMemPool::takeFree(std::uint32_t& freeCount)
{
    std::uint16_t index = takeReturned(freeCount);
    if (index != kNoIndex) {
        return index;
    }
    index = takeNeverUsed(freeCount);
    if (index != kNoIndex) {
        return index;
    }
    // Every block was handed out once; one may have come back meanwhile.
    return takeReturned(freeCount);
}

std::uint16_t CUntypedMemPool::takeReturned(std::uint32_t& freeCount)
{
    std::uint32_t position = m_takePosition.load(std::memory_order_relaxed);
    for (;;) {
        std::atomic<std::uint64_t>& cell = cellAt(position);
        const std::uint64_t content = cell.load(std::memory_order_acquire);
        const auto ahead = static_cast<std::int32_t>(positionOf(position, content) - (position + 1));
        if (ahead == 0) {
            if (m_takePosition.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
                // Emptied for the return that comes round to this cell next.
                cell.store(makeCell(position, position + m_mask + 1, kNoIndex), std::memory_order_release);
                // At most as many as are free: exact only where it decides
                // the low mark or a new lowest figure.
                const auto neverUsed = static_cast<std::int32_t>(m_count - m_fresh.load(std::memory_order_relaxed));
                std::uint32_t returned = m_returnSeen.load(std::memory_order_relaxed);
                auto left = static_cast<std::int32_t>(returned - (position + 1)) + neverUsed;
                if (left <= static_cast<std::int32_t>(m_lowMark) ||
                    left < static_cast<std::int32_t>(m_minFree.load(std::memory_order_relaxed))) {
                    returned = m_returnPosition.load(std::memory_order_relaxed);
                    m_returnSeen.store(returned, std::memory_order_relaxed);
                    left = static_cast<std::int32_t>(returned - (position + 1)) + neverUsed;
                }
                freeCount = left > 0 ? static_cast<std::uint32_t>(left) : 0;
                return indexIn(content);
            }
        } else if (ahead < 0) {
            // Not filled yet: empty, unless a return has claimed the
            // position and is only just filling it.
            const std::uint32_t returned = m_returnPosition.load(std::memory_order_acquire);
            if (static_cast<std::int32_t>(returned - position) <= 0) {
                return kNoIndex;
            }
            os::pauseCpu();
            position = m_takePosition.load(std::memory_order_relaxed);
        } else {
            position = m_takePosition.load(std::memory_order_relaxed);
        }
    }
}

std::uint16_t CUntypedMemPool::takeNeverUsed(std::uint32_t& freeCount)
{
    std::uint32_t fresh = m_fresh.load(std::memory_order_relaxed);
    while (fresh < m_count) {
        if (m_fresh.compare_exchange_weak(fresh, fresh + 1, std::memory_order_relaxed)) {
            g_totalUsedBytes.fetch_add(m_blockSize, std::memory_order_relaxed);
            // The ring looked empty a moment ago; read again, as every take
            // from here on decides a new lowest figure.
            const std::uint32_t returned = m_returnPosition.load(std::memory_order_acquire);
            const std::uint32_t taken = m_takePosition.load(std::memory_order_acquire);
            const auto inRing = static_cast<std::int32_t>(returned - taken);
            freeCount = (m_count - fresh - 1) + (inRing > 0 ? static_cast<std::uint32_t>(inRing) : 0);
            return static_cast<std::uint16_t>(fresh);
        }
    }
    return kNoIndex;
}

bool CUntypedMemPool::returnFree(std::uint16_t index)
{
    // All free already: every block handed out is in the ring, and this one
    // would stand in it twice. The return end is read first, so takes and
    // returns in between can only lower the figure (below zero even); a
    // return under way is of another block that is out. The blocks handed
    // out are read last: more may have been handed out meanwhile, never
    // fewer, and this block was out when the return end was read.
    // The take end as last read gives at least as many in the ring as there
    // are; only a figure that looks full is read again.
    const std::uint32_t returned = m_returnPosition.load(std::memory_order_acquire);
    std::uint32_t taken = m_takeSeen.load(std::memory_order_relaxed);
    if (static_cast<std::int32_t>(returned - taken) >=
        static_cast<std::int32_t>(m_fresh.load(std::memory_order_acquire))) {
        taken = m_takePosition.load(std::memory_order_acquire);
        m_takeSeen.store(taken, std::memory_order_relaxed);
        if (static_cast<std::int32_t>(returned - taken) >=
            static_cast<std::int32_t>(m_fresh.load(std::memory_order_acquire))) {
            return false;
        }
    }
    std::uint32_t position = m_returnPosition.load(std::memory_order_relaxed);
    for (;;) {
        std::atomic<std::uint64_t>& cell = cellAt(position);
        const std::uint64_t content = cell.load(std::memory_order_acquire);
        const auto ahead = static_cast<std::int32_t>(positionOf(position, content) - position);
        if (ahead == 0) {
            if (m_returnPosition.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
                cell.store(makeCell(position, position + 1, index), std::memory_order_release);
                return true;
            }
        } else if (ahead < 0) {
            // Still filled from the last round: full, unless a take has
            // claimed that position and is only just emptying the cell.
            const std::uint32_t takenNow = m_takePosition.load(std::memory_order_acquire);
            if (static_cast<std::int32_t>(takenNow - (position - m_mask - 1)) <= 0) {
                return false;
            }
            os::pauseCpu();
            position = m_returnPosition.load(std::memory_order_relaxed);
        } else {
            position = m_returnPosition.load(std::memory_order_relaxed);
        }
    }
}

std::uint16_t CUntypedMemPool::indexOf(const void* block) const
{
    if (block == nullptr || !isInStorage(block)) {
        return kNoIndex;
    }
    const std::uintptr_t offset = addressOf(block) - addressOf(m_storage);
    if (!VXK_CHECK(offset % m_blockSize == 0, "CUntypedMemPool", 161)) {
        return kNoIndex;
    }
    return static_cast<std::uint16_t>(offset / m_blockSize);
}

void* CUntypedMemPool::blockAt(std::uint16_t index) const
{
    if (index == kNoIndex) {
        return nullptr;
    }
    if (!VXK_CHECK(index < m_count, "CUntypedMemPool", 88)) {
        return nullptr;
    }
    return m_storage + static_cast<std::size_t>(index) * m_blockSize;
}

std::uint32_t CUntypedMemPool::getFreeCount() const
{
    if (m_cells == nullptr) {
        return 0;
    }
    // The return end first: takes and returns in between can only lower the
    // figure, which is then held at 0.
    const std::uint32_t returned = m_returnPosition.load(std::memory_order_acquire);
    const std::uint32_t taken = m_takePosition.load(std::memory_order_acquire);
    const auto inRing = static_cast<std::int32_t>(returned - taken);
    return (inRing > 0 ? static_cast<std::uint32_t>(inRing) : 0) + (m_count - m_fresh.load(std::memory_order_acquire));
}

CUntypedMemPool::SStatistics CUntypedMemPool::getStatistics() const
{
    return SStatistics{m_count, getFreeCount(), m_minFree.load(std::memory_order_relaxed)};
}

void CUntypedMemPool::listUsedBlocks(std::vector<std::uint16_t>& indices) const
{
    if (m_cells == nullptr) {
        return;
    }
    // A block is in use when it was handed out and is not in the ring. Exact
    // while no other thread takes or returns blocks (the walk is bounded
    // either way).
    const std::uint32_t handedOut = m_fresh.load(std::memory_order_acquire);
    std::vector<bool> isFree(m_count, false);
    const std::uint32_t end = m_returnPosition.load(std::memory_order_acquire);
    for (std::uint32_t position = m_takePosition.load(std::memory_order_acquire);
         position != end && static_cast<std::int32_t>(end - position) <= static_cast<std::int32_t>(m_mask + 1);
         ++position) {
        const std::uint64_t content = cellAt(position).load(std::memory_order_acquire);
        if (positionOf(position, content) == position + 1 && indexIn(content) < m_count) {
            isFree[indexIn(content)] = true;
        }
    }
    for (std::uint16_t i = 0; i < handedOut && i < m_count; ++i) {
        if (!isFree[i]) {
            indices.push_back(i);
        }
    }
}

void CUntypedMemPool::setPoolLowCallback(PoolLowCallback callback)
{
    g_poolLowCallback.store(callback);
}

void CUntypedMemPool::setPoolEmptyCallback(PoolEmptyCallback callback)
{
    g_poolEmptyCallback.store(callback);
}

CUntypedMemPool::STotals CUntypedMemPool::getProcessTotals()
{
    return STotals{g_totalPools.load(std::memory_order_relaxed), g_totalBlocks.load(std::memory_order_relaxed),
                   g_totalReservedBytes.load(std::memory_order_relaxed),
                   g_totalUsedBytes.load(std::memory_order_relaxed)};
}

void* CUntypedMemPool::allocateFromHeap()
{
    reportEmpty();
    return ::operator new(m_blockSize);
}

void CUntypedMemPool::reportEmpty()
{
    if (m_emptyReported.exchange(true)) {
        return;
    }
    const PoolEmptyCallback callback = g_poolEmptyCallback.load();
    if (callback != nullptr) {
        callback(m_name.c_str());
    } else {
        ::assertionFailed("CBadAlloc", 45);
    }
}

void CUntypedMemPool::noteFreeCount(std::uint32_t freeCount)
{
    std::uint32_t minFree = m_minFree.load(std::memory_order_relaxed);
    while (freeCount < minFree && !m_minFree.compare_exchange_weak(minFree, freeCount, std::memory_order_relaxed)) {
    }
    const bool low = freeCount <= m_lowMark;
    // Read first: most calls change nothing, and a write would take the
    // line away from the threads that return blocks.
    if (m_low.load(std::memory_order_relaxed) != low && m_low.exchange(low) != low) {
        const PoolLowCallback callback = g_poolLowCallback.load();
        if (callback != nullptr) {
            callback(m_name.c_str(), freeCount);
        }
    }
}

bool CUntypedMemPool::isInStorage(const void* block) const
{
    if (m_storage == nullptr) {
        return false;
    }
    const std::uintptr_t start = addressOf(m_storage);
    const std::uintptr_t address = addressOf(block);
    return address >= start && address - start < static_cast<std::uintptr_t>(m_count) * m_blockSize;
}

}  // namespace MMU
