#include "UEPExp/CStitchCoordPool.h"

#include "UEPExp/CStitchCoord.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace UEPExp {

namespace {

void queryOSServices(std::size_t& budget, std::size_t& used)
{
    OSSI::IOSServiceMGR* services = OSSI::IOSServiceMGR::getInstance();
    if (services == nullptr) {
        budget = 0;
        used = 0;
        return;
    }
    services->getMemoryStatus(budget, used);
}

std::atomic<CStitchCoordPool*> g_active{nullptr};

CStitchCoordPool& processPool()
{
    static CStitchCoordPool* const pool = new CStitchCoordPool(CStitchCoordPool::kLimit);
    return *pool;
}

}  // namespace

CStitchCoordPool::CStitchCoordPool(std::int32_t limit)
    : m_limit(limit),
      m_freeStitches("FreeStitches", TCSI::Channel::UEPExp, limit),
      m_usedStitches("UsedStitches", TCSI::Channel::UEPExp, 0),
      m_blocks(MMU::CPagedPool::forBlockSize(sizeof(CStitchCoord)))
{
}

CStitchCoordPool& CStitchCoordPool::getInstance()
{
    CStitchCoordPool* active = g_active.load(std::memory_order_acquire);
    return active != nullptr ? *active : processPool();
}

void CStitchCoordPool::setInstance(CStitchCoordPool* pool)
{
    g_active.store(pool, std::memory_order_release);
}

void* CStitchCoordPool::allocate()
{
    void* block = nullptr;
    const std::int32_t count = m_allocationsSinceCheck.fetch_add(1, std::memory_order_relaxed) + 1;
    if (!m_outOfMemory.load(std::memory_order_relaxed)) {
        if (count > kCheckInterval) {
            m_allocationsSinceCheck.store(0, std::memory_order_relaxed);
            if (m_used.load(std::memory_order_relaxed) >= m_limit) {
                TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                            "Allocate UEPExp::CStitchCoord failed! Not enough Memory!");
                m_outOfMemory.store(true, std::memory_order_relaxed);
            }
        }
        if (!m_outOfMemory.load(std::memory_order_relaxed)) {
            block = m_blocks.allocate();
        }
    }
    if (block == nullptr) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kWarning, TCSI::kDefault, "Could not clone Stitch!");
        return nullptr;
    }
    m_usedStitches.setValue(m_used.fetch_add(1, std::memory_order_relaxed) + 1);
    return block;
}

std::size_t CStitchCoordPool::allocateMany(void** blocks, std::size_t count)
{
    const std::int64_t room = static_cast<std::int64_t>(m_limit) - m_used.load(std::memory_order_relaxed);
    const auto given = static_cast<std::size_t>(std::clamp<std::int64_t>(room, 0, static_cast<std::int64_t>(count)));
    if (given < count && !m_outOfMemory.load(std::memory_order_relaxed)) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                    "Allocate UEPExp::CStitchCoord failed! Not enough Memory!");
        m_outOfMemory.store(true, std::memory_order_relaxed);
    }
    if (given == 0) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kWarning, TCSI::kDefault, "Could not clone Stitch!");
        return 0;
    }
    m_blocks.allocateMany(blocks, given);
    const auto added = static_cast<std::int32_t>(given);
    m_usedStitches.setValue(m_used.fetch_add(added, std::memory_order_relaxed) + added);
    return given;
}

void CStitchCoordPool::freeMany(void* const* blocks, std::size_t count)
{
    if (count == 0) {
        return;
    }
    const auto removed = static_cast<std::int32_t>(count);
    const std::int32_t used = m_used.fetch_sub(removed, std::memory_order_relaxed) - removed;
    m_usedStitches.setValue(used);
    m_blocks.freeMany(blocks, count);
    if (used < m_limit) {
        m_outOfMemory.store(false, std::memory_order_relaxed);
    }
}

void CStitchCoordPool::deleteChain(CStitchCoord* first)
{
    std::array<void*, 64> blocks{};
    std::size_t count = 0;
    for (CStitchCoord* point = first; point != nullptr;) {
        CStitchCoord* const next = point->getNext();
        point->~CStitchCoord();
        blocks[count++] = point;
        if (count == blocks.size()) {
            freeMany(blocks.data(), count);
            count = 0;
        }
        point = next;
    }
    freeMany(blocks.data(), count);
}

CStitchCoordPool::CReserve::~CReserve()
{
    m_pool.freeMany(m_blocks.data() + m_next, m_count - m_next);
}

CStitchCoord* CStitchCoordPool::CReserve::make(float x, float y, std::uint8_t kind)
{
    if (m_next == m_count) {
        m_next = 0;
        const std::size_t wanted = m_expected == 0 ? m_blocks.size() : std::min(m_expected, m_blocks.size());
        m_count = m_pool.allocateMany(m_blocks.data(), wanted);
        if (m_count == 0) {
            return nullptr;
        }
        m_expected -= std::min(m_expected, m_count);
    }
    // The block is the pool's, so `delete` gives it back through the class's own operator.
    return ::new (m_blocks[m_next++]) CStitchCoord(x, y, kind);
}

void CStitchCoordPool::free(void* block)
{
    if (block == nullptr) {
        return;
    }
    const std::int32_t used = m_used.fetch_sub(1, std::memory_order_relaxed) - 1;
    m_usedStitches.setValue(used);
    m_blocks.free(block);
    if (used < m_limit) {
        m_outOfMemory.store(false, std::memory_order_relaxed);
    }
}

std::int32_t CStitchCoordPool::getFreeStitchCount()
{
    std::size_t budget = 0;
    std::size_t used = 0;
    (m_memoryQuery != nullptr ? m_memoryQuery : &queryOSServices)(budget, used);
    const std::size_t reserve = budget / 10;
    const std::size_t left = budget > used ? budget - used : 0;
    const std::size_t headroom = left > reserve ? left - reserve : 0;
    const std::int64_t byMemory = static_cast<std::int64_t>(headroom / kBytesPerCoordinate);
    const std::int64_t byLimit = static_cast<std::int64_t>(m_limit) - m_used.load(std::memory_order_relaxed);
    // Past the limit (it is checked only every thousand allocations) nothing is free.
    const auto free = static_cast<std::int32_t>(std::max<std::int64_t>(0, std::min(byLimit, byMemory)));
    return m_freeStitches.setValue(free);
}

void CStitchCoordPool::setMemoryQuery(MemoryQuery query)
{
    m_memoryQuery = query;
}

}  // namespace UEPExp
