// Class-specific allocation from a fixed-block pool of the class's own: one declaration, one definition.
#pragma once

#include "MMU/CUntypedMemPool.h"

#include <cstddef>
#include <cstdint>

// Every pooled class (framework events, messages) takes its objects from a
// `CUntypedMemPool` named after the class, with the class's size as block
// size and a block count of its own. The pool is made at program start
// (static initialisation of the defining source) and never destroyed, so
// objects may still be released during static destruction.
//
// In the public part of the class:
//     class CMsgFOOExample : public MSGI::IMessage {
//     public:
//         MMU_POOLED_CLASS();
//         ...
//     };
// In the class's source, at namespace scope (the class name may be qualified):
//     MMU_DEFINE_POOLED_CLASS(FOOI::CMsgFOOExample, "CMsgFOOExample", 8);
//
// `new` takes a block (from the heap once the pool is used up); `delete`
// gives it back, and releases a heap block to the heap. A derived class that declares no pool of its own and is larger than
// the block comes from the heap. `::new CMsgFOOExample` bypasses the pool
// on purpose (objects that must not use it); `delete` handles both.
// `getClassPool()` gives the pool for its figures (free and used blocks).
#define MMU_POOLED_CLASS()                             \
    static void* operator new(std::size_t size);       \
    static void operator delete(void* block) noexcept; \
    static ::MMU::CUntypedMemPool& getClassPool()

#define MMU_DEFINE_POOLED_CLASS(ClassName, nameText, blockCount)                 \
    ::MMU::CUntypedMemPool& ClassName::getClassPool()                            \
    {                                                                            \
        static ::MMU::CUntypedMemPool* const pool =                              \
            ::MMU::createClassPool((blockCount), sizeof(ClassName), (nameText)); \
        return *pool;                                                            \
    }                                                                            \
    void* ClassName::operator new(std::size_t size)                              \
    {                                                                            \
        return ::MMU::allocateFromClassPool(getClassPool(), size);               \
    }                                                                            \
    void ClassName::operator delete(void* block) noexcept                        \
    {                                                                            \
        getClassPool().free(block);                                              \
    }                                                                            \
    [[maybe_unused]] static const ::MMU::CUntypedMemPool& MMU_POOL_STARTER_NAME(__COUNTER__) = ClassName::getClassPool()

// The starter's name is numbered by __COUNTER__, not __LINE__: the sources of
// a unity batch are one translation unit, and two of them may define a class
// on the same line.
#define MMU_POOL_STARTER_JOIN(a, b) a##b
#define MMU_POOL_STARTER_EXPAND(a, b) MMU_POOL_STARTER_JOIN(a, b)
#define MMU_POOL_STARTER_NAME(number) MMU_POOL_STARTER_EXPAND(vxkClassPoolStarter, number)

namespace MMU {

// A new pool that lives until the process ends.
CUntypedMemPool* createClassPool(std::uint32_t blockCount, std::size_t blockSize, const char* name);
// A block of `pool`, or a heap block when `size` is larger than its blocks.
void* allocateFromClassPool(CUntypedMemPool& pool, std::size_t size);

}  // namespace MMU
