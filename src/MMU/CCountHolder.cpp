#include "MMU/CCountHolder.h"

#include "MMU/CUntypedMemPool.h"
#include "MMU/PooledClass.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"

#include <atomic>

namespace MMU {

CCountHolder::CCountHolder(void* object, Deleter deleter) : m_object(object), m_deleter(deleter) {}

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
    if (m_object != nullptr) {
        return OSSI::decrement16(m_count) == 0;
    }
    VXK_CHECK(m_count == 0, "CCountHolder", 59);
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

}  // namespace MMU
