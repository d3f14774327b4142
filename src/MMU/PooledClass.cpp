#include "MMU/PooledClass.h"

#include <new>

namespace MMU {

CUntypedMemPool* createClassPool(std::uint32_t blockCount, std::size_t blockSize, const char* name)
{
    auto* pool = new CUntypedMemPool();
    pool->init(blockCount, static_cast<std::uint32_t>(blockSize), name);
    return pool;
}

void* allocateFromClassPool(CUntypedMemPool& pool, std::size_t size)
{
    if (size > pool.getBlockSize()) {
        return ::operator new(size);
    }
    return pool.allocate();
}

}  // namespace MMU
