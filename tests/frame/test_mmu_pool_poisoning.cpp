// Under AddressSanitizer the pools poison the blocks they hold free, so that a use after a return is reported.
#include "test_death_options.h"
#include "test_mmu_fixture.h"

#include "MMU/CPagedPool.h"
#include "MMU/CUntypedMemPool.h"
#include "os/AddressPoisoning.h"

#include <gtest/gtest.h>

#if defined(VXK_ADDRESS_POISONING)

namespace {

// Asks AddressSanitizer which bytes of a pool's blocks are poisoned, before and after a return,
// for fixed and paged pools. A last test writes to a returned block in a child process and expects
// the sanitizer's report. Without address poisoning none of this is compiled.
class PoolPoisoningTest : public frametest::FrameFixture {};

bool poisoned(const void* block, std::size_t size)
{
    // The call returns the first poisoned address or null, so true means at least one byte is
    // poisoned and false that the whole block is usable.
    return __asan_region_is_poisoned(const_cast<void*>(block), size) != nullptr;
}

TEST_F(PoolPoisoningTest, fixedPool_poisonsFreeBlocks_andUnpoisonsThoseItHandsOut)
{
    MMU::CUntypedMemPool pool(4, 24, "Poisoned");
    void* block = pool.allocate();
    EXPECT_FALSE(poisoned(block, 24));
    void* other = pool.allocate();
    // The second block is followed by the third, which was never handed out; free blocks are
    // poisoned from the start.
    EXPECT_TRUE(poisoned(static_cast<char*>(other) + 24, 24)) << "the blocks still free";

    pool.free(block);
    EXPECT_TRUE(__asan_address_is_poisoned(block));
    // First and last byte are checked, so the poison covers the block to its end.
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(block) + 23));
    pool.free(other);
}

TEST_F(PoolPoisoningTest, pagedPool_poisonsFreeBlocks_andUnpoisonsThoseItHandsOut)
{
    MMU::CPagedPool pool(40);
    void* block = pool.allocate();
    void* kept = pool.allocate();  // keeps the page alive
    EXPECT_FALSE(poisoned(block, 40));

    pool.free(block);
    EXPECT_TRUE(__asan_address_is_poisoned(block));
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(block) + 39));
    void* again = pool.allocate();
    EXPECT_FALSE(poisoned(again, 40));
    pool.free(again);
    pool.free(kept);
}

TEST_F(PoolPoisoningTest, useAfterReturn_isReported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MMU::CUntypedMemPool pool(2, 16, "UseAfterReturn");
    auto* block = static_cast<volatile char*>(pool.allocate());
    pool.free(const_cast<char*>(block));
    // Must exist before EXPECT_DEATH starts the child, which inherits the environment.
    const frametest::CDeathTestSanitizerOptions options;
    EXPECT_DEATH(block[3] = 1, "use-after-poison");
}

}  // namespace

#endif
