// A framework event without payload in one line: its class, id, name and pool.
#pragma once

#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstddef>

// In a component's event header, at namespace scope:
//     MMU_PLAIN_EVENT(evSYMNextStep, SYMI::evSYMNextStepId, 48);
// declares the class `evSYMNextStep`, an `OMEvent` with that id, whose
// `getClassName` is "evSYMNextStep" and whose objects come from a pool of
// the class's own with the given block count (see `MMU_POOLED_CLASS`): made
// at program start, never destroyed. Events with data are classes of their
// own, declared with `MMU_POOLED_CLASS`.
#define MMU_PLAIN_EVENT(ClassName, eventId, blockCount)                                                            \
    class ClassName final : public OMEvent {                                                                       \
    public:                                                                                                        \
        ClassName() : OMEvent(eventId) {}                                                                          \
        const char* getClassName() const override { return #ClassName; }                                           \
        static ::MMU::CUntypedMemPool& getClassPool()                                                              \
        {                                                                                                          \
            static ::MMU::CUntypedMemPool* const pool =                                                            \
                ::MMU::createClassPool((blockCount), sizeof(ClassName), #ClassName);                               \
            return *pool;                                                                                          \
        }                                                                                                          \
        static void* operator new(std::size_t size) { return ::MMU::allocateFromClassPool(getClassPool(), size); } \
        static void operator delete(void* block) noexcept { getClassPool().free(block); }                          \
                                                                                                                   \
    private:                                                                                                       \
        static inline const ::MMU::CUntypedMemPool& s_poolStarter = getClassPool();                                \
    }
