// Paged pools: page geometry, block reuse, keeping one free page, and pools per block size.
#include "test_mmu_fixture.h"

#include "MMU/CPagedPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

using MMU::CPagedPool;

using PagedPoolTest = frametest::FrameFixture;

// Takes blocks from paged pools, gives them back in chosen orders and compares getPageCount() with
// the number of pages that should remain. A pool grows by a page when no free block is left, and
// it drops a page once a second one becomes wholly free. Tests that return blocks page by page
// rely on a fresh pool filling one page before it starts the next, so a block's position in the
// vector tells its page. The fixture's assertion recorder shows whether the pool complained on the
// way.
TEST_F(PagedPoolTest, blocksPerPage_followBlockSize)
{
    // The expected counts are 4096 / blockSize rounded down and capped at 255: 4096 / 17 gives
    // 240, 4096 / 28 gives 146, while 4096 / 16 would be 256 and is cut to 255. A block of 4096
    // bytes fills its page alone, so no room in it goes to bookkeeping.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> cases{
        {1, 255}, {8, 255}, {5, 255}, {9, 255}, {16, 255}, {17, 240}, {28, 146}, {100, 40}, {4096, 1}};
    for (const auto& [blockSize, perPage] : cases) {
        CPagedPool pool(blockSize);
        EXPECT_EQ(pool.getBlocksPerPage(), perPage) << "block size " << blockSize;
    }
}

TEST_F(PagedPoolTest, twoFullPagesFreed_keepOnePage)
{
    // Both orders are run because either the first or the last page may become free first; one
    // page must remain in both cases.
    for (const bool firstPageFirst : {true, false}) {
        CPagedPool pool(28);
        std::vector<void*> blocks;
        for (int i = 0; i < 2 * 146; ++i) {
            blocks.push_back(pool.allocate());
            // Filling the whole block while it is out shows that the pool keeps nothing there that
            // a later allocate() or free() depends on.
            std::memset(blocks.back(), 0x5C, 28);
        }
        EXPECT_EQ(pool.getPageCount(), 2U);
        EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
        if (!firstPageFirst) {
            std::reverse(blocks.begin(), blocks.end());
        }
        for (void* block : blocks) {
            pool.free(block);
        }
        EXPECT_EQ(pool.getPageCount(), 1U);
        // The kept page serves a full page again without growing.
        blocks.clear();
        for (int i = 0; i < 146; ++i) {
            blocks.push_back(pool.allocate());
        }
        EXPECT_EQ(pool.getPageCount(), 1U);
        for (void* block : blocks) {
            pool.free(block);
        }
    }
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(PagedPoolTest, freedBlocks_areReusedBeforeANewPage)
{
    CPagedPool pool(100);  // 40 per page
    std::vector<void*> blocks;
    for (int i = 0; i < 80; ++i) {
        blocks.push_back(pool.allocate());
    }
    EXPECT_EQ(pool.getPageCount(), 2U);
    // Block 10 lies in the first page (0 to 39) and block 41 in the second (40 to 79), which is
    // the current one. That page is asked first, so 41 comes back before 10 although 10 was
    // returned earlier.
    pool.free(blocks[10]);
    pool.free(blocks[41]);
    void* first = pool.allocate();   // from the current page
    void* second = pool.allocate();  // the first page with a free block
    EXPECT_EQ(first, blocks[41]);
    EXPECT_EQ(second, blocks[10]);
    EXPECT_EQ(pool.getPageCount(), 2U);

    // A free last page stays while the page before it is in use.
    for (int i = 40; i < 80; ++i) {
        // Blocks 10 and 41 are out again at their old addresses, so each of the 80 pointers is
        // valid here and is returned exactly once.
        pool.free(blocks[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(pool.getPageCount(), 2U);
    for (int i = 0; i < 40; ++i) {
        // With the last block of the first page both pages are free, and one of them is dropped.
        pool.free(blocks[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(pool.getPageCount(), 1U);
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(PagedPoolTest, pagesFreedInAnyOrder_leaveAtMostOneFreePage)
{
    CPagedPool pool(100);  // 40 per page
    std::vector<void*> blocks;
    for (int i = 0; i < 4 * 40; ++i) {
        blocks.push_back(pool.allocate());
    }
    // Returns the 40 blocks of one page, counted from 0 in the order of allocation; page 3 covers
    // the entries 120 to 159.
    auto freePage = [&](int page) {
        for (int i = 0; i < 40; ++i) {
            pool.free(blocks[static_cast<std::size_t>(page * 40 + i)]);
        }
    };
    freePage(3);  // last page: kept
    EXPECT_EQ(pool.getPageCount(), 4U);
    freePage(1);  // the free last page goes; page 1 stays free in the middle
    EXPECT_EQ(pool.getPageCount(), 3U);
    freePage(0);  // a second free page: one of them goes
    EXPECT_EQ(pool.getPageCount(), 2U);
    // Page 2 was the last one in use; the free page kept so far and this one would make two, so
    // one goes.
    freePage(2);
    EXPECT_EQ(pool.getPageCount(), 1U);
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(PagedPoolTest, nullAndForeignBlocks_changeNothing)
{
    CPagedPool pool(16);
    void* block = pool.allocate();
    pool.free(nullptr);
    EXPECT_TRUE(m_assertions.getAssertions().empty());
    std::uint8_t foreign[16] = {};
    // An address from no page of the pool raises one assertion and is ignored, whereas null is
    // accepted silently. The real block can still be returned afterwards.
    pool.free(foreign);
    EXPECT_EQ(m_assertions.getAssertions().size(), 1U);
    pool.free(block);
    EXPECT_EQ(pool.getPageCount(), 1U);
}

TEST_F(PagedPoolTest, forBlockSize_givesOnePoolPerSize)
{
    CPagedPool& first = CPagedPool::forBlockSize(24);
    // The same size must give the same object, not just an equal pool, since the addresses are
    // compared.
    EXPECT_EQ(&first, &CPagedPool::forBlockSize(24));
    EXPECT_NE(&first, &CPagedPool::forBlockSize(32));
    EXPECT_EQ(first.getBlockSize(), 24U);
}

TEST_F(PagedPoolTest, manyAtOnce_areDistinctBlocks_sharedWithSingleOnes_andGiveTheirPagesBack)
{
    // 146 blocks of 28 bytes a page: batches within a page, across its end, over several pages.
    for (const std::size_t count : {std::size_t{1}, std::size_t{146}, std::size_t{147}, std::size_t{3 * 146 + 5}}) {
        CPagedPool pool(28);
        // This block shifts the batches by one: only 145 blocks are left in the first page, so a
        // batch of 146 already reaches into the second, and one of 443 ends in the fourth.
        void* const single = pool.allocate();
        // Starting from null lets the check below find an entry that allocateMany() did not fill.
        std::vector<void*> blocks(count, nullptr);
        pool.allocateMany(blocks.data(), count);
        std::set<void*> distinct(blocks.begin(), blocks.end());
        distinct.insert(single);
        EXPECT_EQ(distinct.size(), count + 1) << count;
        EXPECT_EQ(distinct.count(nullptr), 0U) << count;
        for (void* block : blocks) {
            std::memset(block, 0x3A, 28);
        }
        // Given back in another order than taken, half singly and half at once.
        std::reverse(blocks.begin(), blocks.end());
        // For a count of 1 the half is 0 and freeMany() returns the only block; for 147 it is 73
        // singly and 74 at once.
        const std::size_t half = count / 2;
        for (std::size_t i = 0; i < half; ++i) {
            pool.free(blocks[i]);
        }
        pool.freeMany(blocks.data() + half, count - half);
        pool.free(single);
        EXPECT_EQ(pool.getPageCount(), 1U) << count;
    }
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(PagedPoolTest, concurrentThreads_getDistinctBlocks)
{
    CPagedPool pool(8);
    // Sized before the threads start, so the outer vector never moves; each thread touches only
    // its own entry and needs no lock.
    std::vector<std::vector<void*>> taken(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < taken.size(); ++t) {
        threads.emplace_back([&pool, &taken, t] {
            for (int round = 0; round < 50; ++round) {
                std::vector<void*> mine;
                for (int i = 0; i < 300; ++i) {
                    mine.push_back(pool.allocate());
                }
                for (std::size_t i = 1; i < mine.size(); i += 2) {
                    pool.free(mine[i]);
                }
                for (std::size_t i = 0; i < mine.size(); i += 2) {
                    taken[t].push_back(mine[i]);
                }
                // Even rounds return what the thread has kept, odd rounds keep 150 blocks. Round
                // 49 is odd, so each thread ends with 150 blocks and 600 are compared below.
                if (round % 2 == 0) {
                    for (void* block : taken[t]) {
                        pool.free(block);
                    }
                    taken[t].clear();
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::set<void*> all;
    std::size_t total = 0;
    for (const auto& blocks : taken) {
        all.insert(blocks.begin(), blocks.end());
        total += blocks.size();
    }
    // A block handed to two threads would be in the set once but in the total twice.
    EXPECT_EQ(all.size(), total);
    for (const auto& blocks : taken) {
        for (void* block : blocks) {
            pool.free(block);
        }
    }
    EXPECT_EQ(pool.getPageCount(), 1U);
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

}  // namespace
