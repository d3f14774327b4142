// The process-wide memory account and the program's global allocation and
// release functions that keep it. They live in this translation unit on
// purpose: every program that reads the memory figures (the OS-service
// manager) or installs the memory callback links this object file, and with
// it the replaced `operator new` and `operator delete`.
#include "OSSLinux/CMemoryAccount.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace OSSLinux {

namespace {

constinit CMemoryAccount g_processAccount;
constinit thread_local bool t_inMemoryCallback = false;

// Large blocks (messages of the host link, their datagrams and buffers) are
// taken and given back at a high rate. Left to its defaults, the C heap maps
// each of them afresh and unmaps it again, so every use pays a page fault per
// page; kept in the heap, a block is reused at once. Fixed values also stop
// the heap from moving the limit on its own. The free end of a heap goes back
// to the system once it reaches 4 MB: blocks of a megabyte still come and go
// without page faults, while what a thread's start took and released (several
// megabytes at the end of its heap) does not stay resident for good.
constexpr int kMapThresholdBytes = 16 * 1024 * 1024;
constexpr int kTrimThresholdBytes = 4 * 1024 * 1024;

bool keepLargeBlocksInHeap()
{
    return ::mallopt(M_MMAP_THRESHOLD, kMapThresholdBytes) == 1 &&
           ::mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes) == 1;
}

[[maybe_unused]] const bool g_largeBlocksInHeap = keepLargeBlocksInHeap();

// Every block starts with a header that keeps the block's requested size in
// its last `sizeof(std::size_t)` bytes; the header is as large as the block's
// alignment, so the address after it keeps that alignment.
constexpr std::size_t kHeaderSize = alignof(std::max_align_t);
static_assert(kHeaderSize >= sizeof(std::size_t));

std::size_t headerSizeFor(std::size_t alignment)
{
    return alignment > kHeaderSize ? alignment : kHeaderSize;
}

[[noreturn]] void reportHeapFailure(std::size_t bytes)
{
    // No allocation here: the heap just failed.
    std::fprintf(stderr, "Out of memory: no block of %zu bytes\n", bytes);
    std::fflush(stderr);
    std::abort();
}

// Takes a zero-filled block of `bytes` plus its header from the C heap and
// accounts it; null when the heap has no block.
void* allocateAccounted(std::size_t bytes, std::size_t alignment)
{
    const std::size_t header = headerSizeFor(alignment);
    if (bytes > static_cast<std::size_t>(-1) - header) {
        return nullptr;
    }
    void* base = nullptr;
    if (alignment <= kHeaderSize) {
        base = std::calloc(1, header + bytes);
    } else {
        // aligned_alloc wants a size that is a multiple of the alignment.
        const std::size_t rounded = (header + bytes + alignment - 1) / alignment * alignment;
        base = std::aligned_alloc(alignment, rounded);
        if (base != nullptr) {
            std::memset(base, 0, rounded);
        }
    }
    if (base == nullptr) {
        return nullptr;
    }
    auto* block = static_cast<unsigned char*>(base) + header;
    std::memcpy(block - sizeof(std::size_t), &bytes, sizeof(std::size_t));
    g_processAccount.addAllocation(bytes);
    return block;
}

void releaseAccounted(void* block, std::size_t alignment)
{
    if (block == nullptr) {
        return;
    }
    auto* bytesAt = static_cast<unsigned char*>(block);
    std::size_t bytes = 0;
    std::memcpy(&bytes, bytesAt - sizeof(std::size_t), sizeof(std::size_t));
    g_processAccount.addRelease(bytes);
    std::free(bytesAt - headerSizeFor(alignment));
}

void* allocateOrFail(std::size_t bytes, std::size_t alignment)
{
    void* block = allocateAccounted(bytes, alignment);
    if (block == nullptr) {
        reportHeapFailure(bytes);
    }
    return block;
}

}  // namespace

CMemoryAccount& CMemoryAccount::process()
{
    return g_processAccount;
}

void CMemoryAccount::addAllocation(std::size_t bytes)
{
    const std::size_t total = m_total.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    updateUsed(total);
    const std::size_t used = getUsed();
    if (used > kWarningLimit && !t_inMemoryCallback) {
        const OSSI::MemoryCallback callback = m_callback.load();
        if (callback != nullptr) {
            // The callback reports, and reporting allocates: its own
            // allocations must not call it again.
            t_inMemoryCallback = true;
            callback(OSSI::kMemoryBudget, used);
            t_inMemoryCallback = false;
        }
    }
}

void CMemoryAccount::addRelease(std::size_t bytes)
{
    const std::size_t total = m_total.fetch_sub(bytes, std::memory_order_relaxed) - bytes;
    updateUsed(total);
}

void CMemoryAccount::updateUsed(std::size_t total)
{
    // At or below the baseline the figure keeps its last value.
    if (total > kBaseline) {
        m_used.store(total - kBaseline, std::memory_order_relaxed);
    }
}

}  // namespace OSSLinux

namespace OSSI {

void setMemoryCallback(MemoryCallback callback)
{
    OSSLinux::CMemoryAccount::process().setCallback(callback);
}

}  // namespace OSSI

// The replaced global allocation functions, every form. The throwing forms
// report a failed heap and end the program; the nothrow forms answer null as
// their callers expect.

namespace {
constexpr std::size_t kPlain = alignof(std::max_align_t);
std::size_t alignmentOf(std::align_val_t alignment)
{
    return static_cast<std::size_t>(alignment);
}
}  // namespace

void* operator new(std::size_t bytes)
{
    return OSSLinux::allocateOrFail(bytes, kPlain);
}

void* operator new[](std::size_t bytes)
{
    return OSSLinux::allocateOrFail(bytes, kPlain);
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    return OSSLinux::allocateAccounted(bytes, kPlain);
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept
{
    return OSSLinux::allocateAccounted(bytes, kPlain);
}

void* operator new(std::size_t bytes, std::align_val_t alignment)
{
    return OSSLinux::allocateOrFail(bytes, alignmentOf(alignment));
}

void* operator new[](std::size_t bytes, std::align_val_t alignment)
{
    return OSSLinux::allocateOrFail(bytes, alignmentOf(alignment));
}

void* operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return OSSLinux::allocateAccounted(bytes, alignmentOf(alignment));
}

void* operator new[](std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return OSSLinux::allocateAccounted(bytes, alignmentOf(alignment));
}

void operator delete(void* block) noexcept
{
    OSSLinux::releaseAccounted(block, kPlain);
}

void operator delete[](void* block) noexcept
{
    OSSLinux::releaseAccounted(block, kPlain);
}

void operator delete(void* block, std::size_t) noexcept
{
    OSSLinux::releaseAccounted(block, kPlain);
}

void operator delete[](void* block, std::size_t) noexcept
{
    OSSLinux::releaseAccounted(block, kPlain);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    OSSLinux::releaseAccounted(block, kPlain);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    OSSLinux::releaseAccounted(block, kPlain);
}

void operator delete(void* block, std::align_val_t alignment) noexcept
{
    OSSLinux::releaseAccounted(block, alignmentOf(alignment));
}

void operator delete[](void* block, std::align_val_t alignment) noexcept
{
    OSSLinux::releaseAccounted(block, alignmentOf(alignment));
}

void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept
{
    OSSLinux::releaseAccounted(block, alignmentOf(alignment));
}

void operator delete[](void* block, std::size_t, std::align_val_t alignment) noexcept
{
    OSSLinux::releaseAccounted(block, alignmentOf(alignment));
}

void operator delete(void* block, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    OSSLinux::releaseAccounted(block, alignmentOf(alignment));
}

void operator delete[](void* block, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    OSSLinux::releaseAccounted(block, alignmentOf(alignment));
}
