// Marks memory that a pool holds free as not to be touched, for AddressSanitizer.
#pragma once

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VXK_ADDRESS_POISONING 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(VXK_ADDRESS_POISONING)
#define VXK_ADDRESS_POISONING 1
#endif

#if defined(VXK_ADDRESS_POISONING)
#include <sanitizer/asan_interface.h>
#endif

namespace os {

// A pool poisons a block when it takes it back and unpoisons it before it
// hands it out (or frees its storage): a use after the block went back to
// the pool is then reported like a use after free. Without AddressSanitizer
// both do nothing.
inline void poisonMemory(const void* begin, std::size_t size)
{
#if defined(VXK_ADDRESS_POISONING)
    __asan_poison_memory_region(begin, size);
#else
    static_cast<void>(begin);
    static_cast<void>(size);
#endif
}

inline void unpoisonMemory(const void* begin, std::size_t size)
{
#if defined(VXK_ADDRESS_POISONING)
    __asan_unpoison_memory_region(begin, size);
#else
    static_cast<void>(begin);
    static_cast<void>(size);
#endif
}

}  // namespace os
