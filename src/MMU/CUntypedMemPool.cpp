#include "MMU/CUntypedMemPool.h"

#include "OSSI/Assert.h"
#include "os/AddressPoisoning.h"

#include <cstdint>
#include <new>

namespace MMU {

namespace {

std::atomic<CUntypedMemPool::PoolLowCallback> g_poolLowCallback{nullptr};
std::atomic<CUntypedMemPool::PoolEmptyCallback> g_poolEmptyCallback{nullptr};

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
    if (m_ring != nullptr || m_storage != nullptr) {
        destroy();
    }
}

void CUntypedMemPool::init(std::uint32_t count, std::uint32_t blockSize, const char* name)
{
    if (!VXK_CHECK(m_ring == nullptr, "CUntypedMemPool", 39) ||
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
    m_count = static_cast<std::uint16_t>(count);
    m_lowMark = count - (count * 4U) / 5U;
    m_readIndex = 1;
    m_writeIndex = 0;
    m_minFree.store(count, std::memory_order_relaxed);
    m_emptyReported.store(false, std::memory_order_relaxed);
    m_low.store(false, std::memory_order_relaxed);

    m_storage = new (std::nothrow) std::uint8_t[static_cast<std::size_t>(count) * blockSize];
    m_ring = new (std::nothrow) std::uint16_t[count + 1];
    if (!VXK_CHECK(m_storage != nullptr && m_ring != nullptr, "CUntypedMemPool", 49)) {
        delete[] m_storage;
        delete[] m_ring;
        m_storage = nullptr;
        m_ring = nullptr;
        m_count = 0;
        return;
    }
    m_ring[0] = kNoIndex;
    for (std::uint32_t i = 0; i < count; ++i) {
        m_ring[i + 1] = static_cast<std::uint16_t>(i);
    }
    os::poisonMemory(m_storage, static_cast<std::size_t>(count) * blockSize);
}

void CUntypedMemPool::destroy()
{
    if (!VXK_CHECK(getUsedCount() == 0, "CUntypedMemPool", 75)) {
        return;
    }
    os::unpoisonMemory(m_storage, static_cast<std::size_t>(m_count) * m_blockSize);
    delete[] m_ring;
    delete[] m_storage;
    m_ring = nullptr;
    m_storage = nullptr;
    m_count = 0;
    m_readIndex = 0;
    m_writeIndex = 0;
}

// The ring is taken and refilled here under the pool's own lock, the one
// lock of each operation: the free count and the overfill check need both
// indices together with the change, and one lock per pool keeps threads that
// use different pools apart.
void* CUntypedMemPool::allocate()
{
    std::uint16_t index = kNoIndex;
    std::uint32_t freeCount = 0;
    if (m_ring != nullptr) {
        const std::lock_guard<std::recursive_mutex> guard(m_ringLock);
        if (m_readIndex != m_writeIndex) {
            index = m_ring[m_readIndex];
            m_readIndex = static_cast<std::uint16_t>((m_readIndex + 1u) % getRingSize());
        }
        freeCount = countFree();
    }
    if (index >= m_count) {
        return allocateFromHeap();
    }
    // Reported outside the ring lock: a report may itself take blocks.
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
    bool accepted = false;
    {
        const std::lock_guard<std::recursive_mutex> guard(m_ringLock);
        // Checked before the put: a block returned while all are free would
        // let the write index catch up with the read index, and the ring
        // would look empty.
        accepted = countFree() < m_count;
        if (accepted) {
            m_ring[m_writeIndex] = index;
            m_writeIndex = static_cast<std::uint16_t>((m_writeIndex + 1u) % getRingSize());
            // Poisoned before another thread can take the block again.
            os::poisonMemory(block, m_blockSize);
        }
    }
    VXK_CHECK(accepted, "CUntypedMemPool", 198);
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
    if (m_ring == nullptr) {
        return 0;
    }
    const std::lock_guard<std::recursive_mutex> guard(m_ringLock);
    return countFree();
}

CUntypedMemPool::SStatistics CUntypedMemPool::getStatistics() const
{
    return SStatistics{m_count, getFreeCount(), m_minFree.load(std::memory_order_relaxed)};
}

void CUntypedMemPool::listUsedBlocks(std::vector<std::uint16_t>& indices) const
{
    if (m_ring == nullptr) {
        return;
    }
    // The ring holds the free blocks only; a block is in use when it is not
    // among them. (Positions outside the free range keep stale entries once
    // blocks come back out of order, so they cannot be listed directly.)
    std::vector<bool> isFree(m_count, false);
    const std::uint16_t size = getRingSize();
    const std::lock_guard<std::recursive_mutex> guard(m_ringLock);
    for (std::uint16_t pos = m_readIndex; pos != m_writeIndex; pos = static_cast<std::uint16_t>((pos + 1) % size)) {
        if (m_ring[pos] < m_count) {
            isFree[m_ring[pos]] = true;
        }
    }
    for (std::uint16_t i = 0; i < m_count; ++i) {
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
    if (m_low.exchange(low) != low) {
        const PoolLowCallback callback = g_poolLowCallback.load();
        if (callback != nullptr) {
            callback(m_name.c_str(), freeCount);
        }
    }
}

std::uint32_t CUntypedMemPool::countFree() const
{
    const std::uint32_t size = getRingSize();
    return (static_cast<std::uint32_t>(m_writeIndex) + size - m_readIndex) % size;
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
