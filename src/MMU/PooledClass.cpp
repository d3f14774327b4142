/*
 * Makes the pools behind pooled classes, keeps them in a process-wide name map, and routes each
 * class's `new` to its pool or to the heap. Creation registers a pool under its name, and lookups
 * and visits read the same map under one mutex. Allocation gets the pool by reference and never
 * touches the map or its lock.
 */
#include "MMU/PooledClass.h"

#include "MMU/ClassPoolRegistry.h"

#include <map>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace MMU {

namespace {

// Class pools by name. Pools are made during static initialisation and on
// first use, from any thread, and live until the process ends.
struct SClassPools {
    std::mutex mutex;  // leaf lock: nothing is called while it is held
    std::map<std::string, CUntypedMemPool*, std::less<>> byName;
};

SClassPools& classPools()
{
    // Never deleted, so the map can still be used during static destruction; the function-local
    // static makes it on first use, whichever source's initialisation comes first.
    static SClassPools* const pools = new SClassPools();
    return *pools;
}

}  // namespace

CUntypedMemPool* createClassPool(std::uint32_t blockCount, std::size_t blockSize, const char* name)
{
    auto* pool = new CUntypedMemPool();
    pool->init(blockCount, static_cast<std::uint32_t>(blockSize), name);
    if (name != nullptr) {
        SClassPools& pools = classPools();
        const std::lock_guard<std::mutex> guard(pools.mutex);
        // `emplace` leaves an existing entry alone: a second pool of the same name still serves
        // its class, but lookups and visits do not reach it.
        pools.byName.emplace(name, pool);
    }
    return pool;
}

CUntypedMemPool* findClassPool(const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    SClassPools& pools = classPools();
    const std::lock_guard<std::mutex> guard(pools.mutex);
    const auto found = pools.byName.find(std::string_view(name));
    return found != pools.byName.end() ? found->second : nullptr;
}

void visitClassPools(const std::function<void(const CUntypedMemPool&)>& visit)
{
    // The pointers are copied so that `visit` runs without the lock and may itself call
    // `findClassPool`; they stay valid because the pools are never destroyed.
    std::vector<const CUntypedMemPool*> pools;
    {
        SClassPools& all = classPools();
        const std::lock_guard<std::mutex> guard(all.mutex);
        for (const auto& [name, pool] : all.byName) {
            pools.push_back(pool);
        }
    }
    for (const CUntypedMemPool* pool : pools) {
        visit(*pool);
    }
}

void* allocateFromClassPool(CUntypedMemPool& pool, std::size_t size)
{
    // With 48-byte blocks, a derived object of 64 bytes goes to the heap; `free` later knows it by
    // its address outside the storage.
    if (size > pool.getBlockSize()) {
        return ::operator new(size);
    }
    return pool.allocate();
}

}  // namespace MMU
