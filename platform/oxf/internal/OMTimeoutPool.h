// Framework-internal: the fixed pool the time-out events come from.
#pragma once

#include <cstddef>

// Sized with the time-out table at `OXF::initialize`, so scheduling and
// expiring time-outs never touch the heap.
class OMTimeoutPool {
public:
    static void create(std::size_t blocks, std::size_t blockSize);
    // Frees the storage; blocks still out are kept (and reported) so that
    // their later release stays safe.
    static void destroy();

    // Null when the pool is empty (or does not exist).
    static void* take();
    // False when `block` is not from a pool (then the caller frees it).
    static bool give(void* block);

    static std::size_t getFreeCount();
    static std::size_t getLowWater();
};
