/*
 * Hands out equally sized blocks from one allocation, using a stack of free block indices, so that
 * taking and giving back are constant-time in the current storage. One mutex guards the storage,
 * the stack and the counters. Free blocks are kept poisoned, and `take` unpoisons a block before
 * handing it out. Storage with blocks still out at `destroy` moves to a list of orphans, which
 * `give` searches after the current storage.
 */
#include "oxf/internal/OMTimeoutPool.h"

#include "os/AddressPoisoning.h"
#include "oxf/OXF.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct Storage {
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t blocks{0};
    std::size_t stride{0};

    bool owns(const void* block) const
    {
        const auto* address = static_cast<const unsigned char*>(block);
        return bytes != nullptr && address >= bytes.get() && address < bytes.get() + blocks * stride;
    }
};

std::mutex g_mutex;
Storage g_storage;
std::unique_ptr<std::uint32_t[]> g_freeStack;
std::size_t g_freeCount{0};
std::size_t g_lowWater{0};
// Storage of earlier runs whose blocks were not all given back when the framework ended.
std::vector<Storage> g_orphans;

}  // namespace

void OMTimeoutPool::create(std::size_t blocks, std::size_t blockSize)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const std::size_t align = alignof(std::max_align_t);
    // Rounds the size up so that each block starts at an aligned offset: with an alignment of 16,
    // a block size of 50 gives a stride of 64.
    g_storage.stride = (blockSize + align - 1) / align * align;
    g_storage.blocks = blocks;
    g_storage.bytes = std::make_unique<unsigned char[]>(blocks * g_storage.stride);
    g_freeStack = std::make_unique<std::uint32_t[]>(blocks);
    for (std::size_t index = 0; index < blocks; ++index) {
        // Filled in descending order so that the lowest block is popped first: four blocks give 3,
        // 2, 1, 0, and `take` starts with 0.
        g_freeStack[index] = static_cast<std::uint32_t>(blocks - 1 - index);
    }
    g_freeCount = blocks;
    g_lowWater = blocks;
    os::poisonMemory(g_storage.bytes.get(), blocks * g_storage.stride);
}

void OMTimeoutPool::destroy()
{
    std::size_t out = 0;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        out = g_storage.blocks - g_freeCount;
        if (out != 0) {
            g_orphans.push_back(std::move(g_storage));
        } else {
            // The bytes go back to the heap on the next assignment, so the poisoning has to be
            // lifted first.
            os::unpoisonMemory(g_storage.bytes.get(), g_storage.blocks * g_storage.stride);
        }
        g_storage = Storage{};
        g_freeStack.reset();
        g_freeCount = 0;
        g_lowWater = 0;
    }
    // Reported after the lock is released, so that code reached from the report can call the pool
    // without deadlocking.
    if (out != 0) {
        char text[120];
        std::snprintf(text, sizeof text, "OXF: %zu time-out events still alive at the end", out);
        OXF::reportError(text);
    }
}

void* OMTimeoutPool::take()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_freeCount == 0) {
        return nullptr;
    }
    const std::uint32_t index = g_freeStack[--g_freeCount];
    if (g_freeCount < g_lowWater) {
        g_lowWater = g_freeCount;
    }
    unsigned char* const block = g_storage.bytes.get() + static_cast<std::size_t>(index) * g_storage.stride;
    os::unpoisonMemory(block, g_storage.stride);
    return block;
}

bool OMTimeoutPool::give(void* block)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_storage.owns(block)) {
        const auto offset = static_cast<std::size_t>(static_cast<unsigned char*>(block) - g_storage.bytes.get());
        // The caller gives each block back once; the stack then never outgrows its array.
        g_freeStack[g_freeCount++] = static_cast<std::uint32_t>(offset / g_storage.stride);
        os::poisonMemory(block, g_storage.stride);
        return true;
    }
    // A block of an earlier run is accepted but not reused: its index would mean nothing in the
    // current stack, and its storage stays allocated in the orphan list.
    for (const Storage& orphan : g_orphans) {
        if (orphan.owns(block)) {
            return true;
        }
    }
    return false;
}

std::size_t OMTimeoutPool::getFreeCount()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_freeCount;
}

std::size_t OMTimeoutPool::getLowWater()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_lowWater;
}
