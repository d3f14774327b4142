/*
 * Gives stitch records their allocation from a paged pool, since a picture creates and deletes
 * them one by one.
 */
#include "SWCI/CSewStitch.h"

#include "MMU/CPagedPool.h"
#include "TCSI/Assert.h"

#include <new>

namespace SWCI {

namespace {

constexpr const char* kCSewStitchSource = "CSewStitch";

MMU::CPagedPool& stitchPool()
{
    static MMU::CPagedPool& pool = MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(sizeof(CSewStitch)));
    return pool;
}

}  // namespace

void* CSewStitch::operator new(std::size_t size)
{
    MMU::CPagedPool& pool = stitchPool();
    // Only blocks of exactly the pool's size come from it; operator delete makes the same
    // comparison to find where a block belongs.
    if (!VXK_CHECK(size == pool.getBlockSize(), kCSewStitchSource, 20)) {
        return ::operator new(size);
    }
    return pool.allocate();
}

void CSewStitch::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool& pool = stitchPool();
    if (size != pool.getBlockSize()) {
        ::operator delete(block);
        return;
    }
    pool.free(block);
}

}  // namespace SWCI
