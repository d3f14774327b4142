#include "MMU/CCountHolder.h"

#include "MMU/CUntypedMemPool.h"
#include "MMU/PooledClass.h"
#include "OSSI/IOSServiceMGR.h"
#include "OSSI/Assert.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace MMU {

namespace {

// Enough buckets that the cells of a full pool rarely share one.
constexpr std::size_t kAdoptionBuckets = 4096;
static_assert((kAdoptionBuckets & (kAdoptionBuckets - 1)) == 0, "a power of two");

struct SAdoptions {
    // Recursive: a count operation inside the lock may report a failed check,
    // and the report opens a counted trace line.
    std::recursive_mutex lock;
    std::array<CCountHolder*, kAdoptionBuckets> buckets{};
};

// Never destroyed: counted pointers may be released during static destruction.
SAdoptions& adoptions()
{
    static SAdoptions* const instance = new SAdoptions;
    return *instance;
}

}  // namespace

CCountHolder* CCountHolder::adopt(void* object, Deleter deleter, const void* identity)
{
    // Made before the lock is taken: taking a block may report an empty pool.
    auto* fresh = new CCountHolder(object, deleter, identity);
    CCountHolder* cell = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(adoptions().lock);
        CCountHolder*& head = bucketOf(identity);
        for (CCountHolder* known = head; known != nullptr; known = known->m_nextAdopted) {
            if (known->m_identity == identity) {
                cell = known;
                break;
            }
        }
        if (cell == nullptr) {
            fresh->m_nextAdopted = head;
            head = fresh;
            cell = fresh;
            fresh = nullptr;
        }
        // Last, so that a report from inside it finds the table settled.
        cell->addReference();
    }
    delete fresh;
    return cell;
}

void* CCountHolder::operator new(std::size_t size)
{
    if (!VXK_CHECK(size == sizeof(CCountHolder), "CCountHolder", 49)) {
        return ::operator new(size);  // the pool's blocks are too small for it
    }
    return getPool().allocate();
}

void CCountHolder::operator delete(void* block) noexcept
{
    getPool().free(block);
}

CUntypedMemPool& CCountHolder::getPool()
{
    static CUntypedMemPool* const pool = createClassPool(kPoolBlocks, sizeof(CCountHolder), "CCountHolder");
    return *pool;
}

std::uint16_t CCountHolder::getCount() const
{
    // Read the way the OS-service operations change it.
    return std::atomic_ref<std::uint16_t>(const_cast<std::uint16_t&>(m_count)).load();
}

void CCountHolder::addReference()
{
    OSSI::increment16(m_count);
}

bool CCountHolder::release()
{
    if (m_object == nullptr) {
        VXK_CHECK(m_count == 0, "CCountHolder", 59);
        return true;
    }
    if (OSSI::decrement16(m_count) != 0) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> guard(adoptions().lock);
    if (getCount() != 0) {
        return false;  // adopted again meanwhile: that holder deletes it
    }
    unlinkAdopted();
    return true;
}

void CCountHolder::deleteObject()
{
    void* object = m_object;
    m_object = nullptr;
    if (object != nullptr && m_deleter != nullptr) {
        m_deleter(object);
    }
}

CCountHolder*& CCountHolder::bucketOf(const void* identity)
{
    auto address = reinterpret_cast<std::uintptr_t>(identity);
    // Objects are at least 8-aligned; mix in higher bits for heap addresses.
    address = (address >> 4) ^ (address >> 16);
    return adoptions().buckets[address & (kAdoptionBuckets - 1)];
}

void CCountHolder::unlinkAdopted()
{
    for (CCountHolder** link = &bucketOf(m_identity); *link != nullptr; link = &(*link)->m_nextAdopted) {
        if (*link == this) {
            *link = m_nextAdopted;
            m_nextAdopted = nullptr;
            return;
        }
    }
}

}  // namespace MMU
