// Fixed-block pools: low and empty reports, heap fall-back, index bookkeeping and concurrent use.
#include "test_mmu_fixture.h"

#include "MMU/CUntypedMemPool.h"
#include "os/AddressPoisoning.h"
#include "os/ZeroPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using MMU::CUntypedMemPool;

// Drives fixed-block pools through shortage, misuse and use by several threads, and checks what
// they report. The low and empty callbacks append to g_reports, which the fixture clears before
// each test, while failed assertions go to the fixture's recorder. A pool serves blocks from its
// own storage and falls back to the heap when none is free; indexOf() tells the two apart, giving
// kNoIndex for a heap block. The callbacks belong to the class and not to one pool, so they are
// set before a test and removed after it.
struct SReport {
    std::string kind;
    std::string name;
    std::uint32_t freeCount{0};
    // Lets a test compare the whole list of reports, with kind, pool name and free count, in one
    // expectation.
    bool operator==(const SReport&) const = default;
};

// Appended to without a lock, so reports must not arrive from several threads at once.
std::vector<SReport> g_reports;

void recordLow(const char* name, std::uint32_t freeCount)
{
    g_reports.push_back(SReport{"low", name, freeCount});
}

void recordEmpty(const char* name)
{
    // The empty callback passes no count; 0 is filled in so that both kinds share one record.
    g_reports.push_back(SReport{"empty", name, 0});
}

class PoolTest : public frametest::FrameFixture {
protected:
    PoolTest()
    {
        g_reports.clear();
        CUntypedMemPool::setPoolLowCallback(&recordLow);
        CUntypedMemPool::setPoolEmptyCallback(&recordEmpty);
    }
    ~PoolTest() override
    {
        // The callbacks are static and would outlive the fixture, so pools used by later tests
        // would go on writing into g_reports.
        CUntypedMemPool::setPoolLowCallback(nullptr);
        CUntypedMemPool::setPoolEmptyCallback(nullptr);
    }
};

TEST_F(PoolTest, eightBlocks_reportsLowAtTwoFreeAndNotLowAtFirstAllocationAfterReturns)
{
    CUntypedMemPool pool(8, 16, "CMsgSample");
    // 8 blocks minus four fifths rounded down (32 / 5 = 6) leave a low mark of 2.
    EXPECT_EQ(pool.getLowMark(), 2U);
    std::vector<void*> blocks;
    for (int i = 0; i < 5; ++i) {
        blocks.push_back(pool.allocate());
    }
    EXPECT_TRUE(g_reports.empty());  // 3 free: not low yet

    blocks.push_back(pool.allocate());  // leaves 2
    EXPECT_EQ(g_reports, (std::vector<SReport>{{"low", "CMsgSample", 2}}));
    blocks.push_back(pool.allocate());  // leaves 1: still low, no new report
    EXPECT_EQ(g_reports.size(), 1U);

    // Seven blocks are out; returning three raises the free count from 1 to 4, above the mark, yet
    // isLow() still holds, because free() does not look at the mark.
    for (int i = 0; i < 3; ++i) {
        pool.free(blocks.back());
        blocks.pop_back();
    }
    EXPECT_EQ(g_reports.size(), 1U);  // returns are not noticed until an allocation
    EXPECT_TRUE(pool.isLow());

    blocks.push_back(pool.allocate());  // leaves 3
    // The low callback also reports the end of the shortage. Its count tells the two apart: 3 is
    // above the mark of 2, whereas the first report came with 2.
    EXPECT_EQ(g_reports.back(), (SReport{"low", "CMsgSample", 3}));
    EXPECT_EQ(g_reports.size(), 2U);
    EXPECT_FALSE(pool.isLow());

    for (void* block : blocks) {
        pool.free(block);
    }
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(PoolTest, exhausted_servesFromHeapWithOneEmptyReport)
{
    CUntypedMemPool pool(8, 24, "CMsgSample");
    std::vector<void*> blocks;
    for (int i = 0; i < 8; ++i) {
        blocks.push_back(pool.allocate());
        EXPECT_NE(pool.indexOf(blocks.back()), CUntypedMemPool::kNoIndex);
    }
    // Drops the low report made on the way down, so that only reports of the exhausted pool are
    // compared.
    g_reports.clear();

    void* ninth = pool.allocate();
    ASSERT_NE(ninth, nullptr);
    EXPECT_EQ(pool.indexOf(ninth), CUntypedMemPool::kNoIndex);
    EXPECT_EQ(g_reports, (std::vector<SReport>{{"empty", "CMsgSample", 0}}));

    void* tenth = pool.allocate();
    ASSERT_NE(tenth, nullptr);
    EXPECT_NE(tenth, ninth);
    EXPECT_EQ(pool.indexOf(tenth), CUntypedMemPool::kNoIndex);
    EXPECT_EQ(g_reports.size(), 1U);

    // Heap blocks are usable and go back to the heap, not into the ring.
    std::memset(ninth, 0xAB, 24);
    pool.free(ninth);
    pool.free(tenth);
    // Returning the two heap blocks leaves the count at 0; had they entered the ring, the pool
    // would hand out memory it does not own.
    EXPECT_EQ(pool.getFreeCount(), 0U);

    for (void* block : blocks) {
        pool.free(block);
    }
    EXPECT_EQ(pool.getFreeCount(), 8U);
    // The empty report is made once in the pool's life.
    blocks.clear();
    // The ninth allocation finds the pool empty a second time. Low reports are in the list again
    // as well, so the empty ones are counted by kind.
    for (int i = 0; i < 9; ++i) {
        blocks.push_back(pool.allocate());
    }
    EXPECT_EQ(std::count_if(g_reports.begin(), g_reports.end(), [](const SReport& r) { return r.kind == "empty"; }), 1);
    for (void* block : blocks) {
        pool.free(block);
    }
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(PoolTest, exhaustedWithoutCallback_reportsThroughAssertionOnce)
{
    // With no callback set, the first fall-back to the heap raises an assertion instead. The third
    // allocation also comes from the heap but stays silent, so the count is 1.
    CUntypedMemPool::setPoolEmptyCallback(nullptr);
    CUntypedMemPool pool(1, 8, "CTiny");
    void* first = pool.allocate();
    void* second = pool.allocate();
    void* third = pool.allocate();
    EXPECT_EQ(m_assertions.count("CBadAlloc", 45), 1U);
    pool.free(third);
    pool.free(second);
    pool.free(first);
}

TEST_F(PoolTest, lowMark_isCountMinusFourFifths)
{
    // The mark is count - count * 4 / 5 in whole numbers: 3 - 2 = 1, 10 - 8 = 2, 5000 - 4000 =
    // 1000. Rounding the four fifths down keeps it at 1 or more even for a pool of one block.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> cases{{1, 1}, {2, 1},  {3, 1},      {4, 1},      {5, 1},
                                                                     {8, 2}, {10, 2}, {1000, 200}, {5000, 1000}};
    for (const auto& [count, lowMark] : cases) {
        CUntypedMemPool pool(count, 4, "CMark");
        EXPECT_EQ(pool.getLowMark(), lowMark) << "count " << count;
        EXPECT_EQ(pool.getFreeCount(), count);
    }
}

TEST_F(PoolTest, blockReturnedWhileAllFree_assertsAndPoolKeepsWorking)
{
    CUntypedMemPool pool(4, 8, "CTwice");
    void* block = pool.allocate();
    pool.free(block);
    // With all 4 blocks free, a further return cannot be genuine; it is refused with an assertion
    // and the free count stays at 4.
    pool.free(block);
    EXPECT_EQ(m_assertions.count("CUntypedMemPool", 198), 1U);
    EXPECT_EQ(pool.getFreeCount(), 4U);
    // The ring still serves all of its blocks from the pool.
    std::set<std::uint16_t> indices;
    std::vector<void*> blocks;
    for (int i = 0; i < 4; ++i) {
        blocks.push_back(pool.allocate());
        indices.insert(pool.indexOf(blocks.back()));
    }
    // Four different indices show that the second return left no duplicate in the ring; otherwise
    // one block would be handed out twice.
    EXPECT_EQ(indices, (std::set<std::uint16_t>{0, 1, 2, 3}));
    for (void* b : blocks) {
        pool.free(b);
    }
}

TEST_F(PoolTest, indexOfAndBlockAt_mapBlocksAndRefuseOthers)
{
    CUntypedMemPool pool(4, 32, "CIndex");
    auto* first = static_cast<std::uint8_t*>(pool.blockAt(0));
    ASSERT_NE(first, nullptr);
    // Blocks lie side by side in index order: block 3 starts at 3 * 32 = 96, and offset 64 is
    // block 2. The storage ends at 4 * 32 = 128, so that address belongs to no block.
    EXPECT_EQ(pool.blockAt(3), first + 96);
    EXPECT_EQ(pool.indexOf(first + 64), 2);
    EXPECT_EQ(pool.indexOf(nullptr), CUntypedMemPool::kNoIndex);
    EXPECT_EQ(pool.indexOf(first - 32), CUntypedMemPool::kNoIndex);
    EXPECT_EQ(pool.indexOf(first + 128), CUntypedMemPool::kNoIndex);
    // kNoIndex is an accepted argument that gives null silently, unlike the index 4 below, which
    // is just past the end and asserts.
    EXPECT_EQ(pool.blockAt(CUntypedMemPool::kNoIndex), nullptr);
    EXPECT_TRUE(m_assertions.getAssertions().empty());

    // Offset 33 is inside the storage but 1 byte past the start of block 1. Such a pointer is a
    // mistake of the caller and asserts, while addresses outside may be heap blocks and are
    // refused silently.
    EXPECT_EQ(pool.indexOf(first + 33), CUntypedMemPool::kNoIndex);
    EXPECT_EQ(m_assertions.count("CUntypedMemPool", 161), 1U);
    EXPECT_EQ(pool.blockAt(4), nullptr);
    EXPECT_EQ(m_assertions.count("CUntypedMemPool", 88), 1U);

    // A pointer into the middle of a block is neither put into the ring nor
    // released to the heap.
    pool.free(first + 33);
    EXPECT_EQ(pool.getFreeCount(), 4U);
}

TEST_F(PoolTest, listUsedBlocks_isExactAfterReturnsOutOfOrder)
{
    CUntypedMemPool pool(6, 8, "CPending");
    std::vector<void*> blocks;
    for (int i = 0; i < 5; ++i) {
        blocks.push_back(pool.allocate());
    }
    pool.free(blocks[3]);
    pool.free(blocks[1]);
    void* again = pool.allocate();  // the last free original block (5)

    std::vector<std::uint16_t> used;
    pool.listUsedBlocks(used);
    // The indices are asked from the pool, so the expectation holds whichever free block `again`
    // turned out to be.
    std::vector<std::uint16_t> expected{pool.indexOf(blocks[0]), pool.indexOf(blocks[2]), pool.indexOf(blocks[4]),
                                        pool.indexOf(again)};
    // listUsedBlocks() gives ascending indices, whatever the order in which blocks were taken and
    // returned.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(used, expected);
    EXPECT_EQ(pool.getUsedCount(), 4U);

    const auto stats = pool.getStatistics();
    EXPECT_EQ(stats.count, 6U);
    EXPECT_EQ(stats.freeCount, 2U);
    // The lowest count so far, not the present one: five of six blocks were out before the two
    // returns.
    EXPECT_EQ(stats.minFree, 1U);

    for (void* b : {blocks[0], blocks[2], blocks[4], again}) {
        pool.free(b);
    }
    used.clear();
    pool.listUsedBlocks(used);
    EXPECT_TRUE(used.empty());
}

TEST_F(PoolTest, initFailures_assertAndLeaveThePoolServingFromHeap)
{
    CUntypedMemPool pool(2, 8, "COnce");
    // A pool that is set up refuses a second init() and keeps its count, name and storage.
    pool.init(4, 8, "CTwice");
    EXPECT_EQ(m_assertions.count("CUntypedMemPool", 39), 1U);
    EXPECT_EQ(pool.getCount(), 2U);
    EXPECT_EQ(pool.getName(), "COnce");

    CUntypedMemPool tooLarge;
    tooLarge.init(0xFFFE, 1, "CHuge");
    EXPECT_EQ(m_assertions.count("CUntypedMemPool", 50), 1U);
    // After the refused init() the pool has no storage of its own, so allocate() goes to the heap
    // and free() must give the block back there.
    void* block = tooLarge.allocate();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(tooLarge.indexOf(block), CUntypedMemPool::kNoIndex);
    tooLarge.free(block);

    // The limit itself is accepted, and the full number of blocks is free.
    CUntypedMemPool largest(CUntypedMemPool::kMaxBlocks, 1, "CLargest");
    EXPECT_EQ(largest.getFreeCount(), CUntypedMemPool::kMaxBlocks);
}

TEST_F(PoolTest, destroyWithBlocksInUse_assertsAndKeepsThemValid)
{
    CUntypedMemPool pool(3, 16, "CBusy");
    auto* block = static_cast<std::uint8_t*>(pool.allocate());
    // destroy() does nothing but assert while a block is out, as its holder may still write to it.
    pool.destroy();
    EXPECT_EQ(m_assertions.count("CUntypedMemPool", 75), 1U);
    std::memset(block, 1, 16);  // still owned by the pool
    EXPECT_EQ(pool.indexOf(block), 0);
    pool.free(block);
    pool.destroy();
    // The count is still 1, so the second destroy(), with all blocks back, raised no assertion and
    // released the pool.
    EXPECT_EQ(m_assertions.count("CUntypedMemPool", 75), 1U);
    EXPECT_EQ(pool.getCount(), 0U);
}

TEST_F(PoolTest, concurrentThreads_neverShareABlock)
{
    CUntypedMemPool::setPoolLowCallback(nullptr);
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    // Four threads with two blocks each hold at most 8 of the 16, so the pool can never be empty
    // and no heap block hides a clash.
    CUntypedMemPool pool(16, sizeof(std::uint64_t), "CShared");
    std::atomic<int> clashes{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&pool, &clashes, t] {
            for (int round = 0; round < kRounds; ++round) {
                // volatile makes the compiler really write and read back the memory instead of
                // comparing values it already knows.
                auto* a = static_cast<volatile std::uint64_t*>(pool.allocate());
                auto* b = static_cast<volatile std::uint64_t*>(pool.allocate());
                // The mark is unique to thread and round: thread 2 in round 5 writes 0x200000005.
                // The second block gets the complement, so a thread given the same block twice
                // sees a clash too. The cast comes before the shift because an int cannot be
                // shifted by 32.
                const std::uint64_t mark = (static_cast<std::uint64_t>(t) << 32) | static_cast<std::uint32_t>(round);
                *a = mark;
                *b = ~mark;
                if (*a != mark || *b != ~mark) {
                    ++clashes;
                }
                pool.free(const_cast<std::uint64_t*>(b));
                pool.free(const_cast<std::uint64_t*>(a));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(clashes.load(), 0);
    EXPECT_EQ(pool.getFreeCount(), 16U);
    EXPECT_TRUE(m_assertions.getAssertions().empty());
    EXPECT_TRUE(g_reports.empty());  // never found empty
}

// A pool hands out a block never used before only when no returned block
// waits: however long it runs, it touches no more blocks than were out at
// once, so a large pool costs the memory of its peak, not of its count.
TEST_F(PoolTest, returnedBlocksAreServedBeforeNeverUsedOnes)
{
    struct SCase {
        std::uint32_t count;
        std::uint32_t outAtOnce;
    };
    // The cases run from one block at a time over a pool emptied completely (8 of 8) to a few
    // blocks of a large pool.
    for (const SCase& c : {SCase{8, 1}, SCase{8, 8}, SCase{1000, 3}, SCase{50000, 16}}) {
        CUntypedMemPool pool(c.count, 112, "CPeak");
        std::set<std::uint16_t> seen;
        for (int round = 0; round < 200; ++round) {
            std::vector<void*> blocks;
            for (std::uint32_t i = 0; i < c.outAtOnce; ++i) {
                blocks.push_back(pool.allocate());
                // A heap block would add kNoIndex to the set and break the checks on its size and
                // largest index.
                seen.insert(pool.indexOf(blocks.back()));
            }
            // Returned in another order than taken.
            std::rotate(blocks.begin(), blocks.begin() + round % c.outAtOnce, blocks.end());
            for (void* block : blocks) {
                pool.free(block);
            }
        }
        // The size together with the largest index proves that exactly the blocks 0 to outAtOnce -
        // 1 were used. In the last case 200 * 16 = 3200 allocations touch only 16 of 50000 blocks.
        EXPECT_EQ(seen.size(), c.outAtOnce) << "count " << c.count;
        EXPECT_EQ(*seen.rbegin(), c.outAtOnce - 1) << "count " << c.count;
        EXPECT_EQ(pool.getUsedOnceCount(), c.outAtOnce) << "count " << c.count;
        EXPECT_EQ(pool.getFreeCount(), c.count) << "count " << c.count;
        const auto stats = pool.getStatistics();
        EXPECT_EQ(stats.minFree, c.count - c.outAtOnce) << "count " << c.count;
    }
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(PoolTest, largePool_backsOnlyThePagesOfItsBlocksInUse)
{
#if defined(VXK_ADDRESS_POISONING)
    GTEST_SKIP() << "with AddressSanitizer the storage comes from the heap";
#endif
    constexpr std::uint32_t kCount = 50000;
    constexpr std::uint32_t kBlockSize = 112;
    CUntypedMemPool pool(kCount, kBlockSize, "CLarge");
    const void* storage = pool.blockAt(0);
    // The storage spans 5,600,000 bytes, yet nothing is resident: neither setting up the pool nor
    // blockAt() may write to it.
    EXPECT_EQ(os::residentBytes(storage, std::size_t{kCount} * kBlockSize), 0U);
    // Two blocks out at a time over 1000 rounds stay within two pages only because returned blocks
    // are served first; 2000 fresh ones would touch 224,000 bytes.
    for (int round = 0; round < 1000; ++round) {
        void* a = pool.allocate();
        void* b = pool.allocate();
        std::memset(a, 1, kBlockSize);
        std::memset(b, 2, kBlockSize);
        pool.free(a);
        pool.free(b);
    }
    // Two blocks, in one page or across two.
    EXPECT_LE(os::residentBytes(storage, std::size_t{kCount} * kBlockSize), std::size_t{2} * 4096);
}

TEST_F(PoolTest, processTotals_countEveryPoolAndTheBlocksUsedOnce)
{
    // Other pools may exist in the process, so the checks compare differences from this snapshot;
    // no other pool may be made or used meanwhile.
    const CUntypedMemPool::STotals before = CUntypedMemPool::getProcessTotals();
    {
        CUntypedMemPool pool(100, 40, "CCounted");
        const CUntypedMemPool::STotals made = CUntypedMemPool::getProcessTotals();
        EXPECT_EQ(made.pools, before.pools + 1);
        EXPECT_EQ(made.blocks, before.blocks + 100);
        // The storage and a ring of 128 cells of 8 bytes.
        EXPECT_EQ(made.reservedBytes, before.reservedBytes + 100 * 40 + 128 * 8);
        // Reserving storage does not count as use; a block adds its bytes when it is first handed
        // out.
        EXPECT_EQ(made.usedBytes, before.usedBytes);

        void* first = pool.allocate();
        void* second = pool.allocate();
        pool.free(first);
        void* again = pool.allocate();  // the returned one: no more used
        // Three allocations but two different blocks: 80 bytes. The count does not fall when
        // blocks are returned, only when the pool goes.
        EXPECT_EQ(CUntypedMemPool::getProcessTotals().usedBytes, before.usedBytes + 2 * 40);
        pool.free(second);
        pool.free(again);
    }
    const CUntypedMemPool::STotals after = CUntypedMemPool::getProcessTotals();
    EXPECT_EQ(after.pools, before.pools);
    EXPECT_EQ(after.blocks, before.blocks);
    EXPECT_EQ(after.reservedBytes, before.reservedBytes);
    EXPECT_EQ(after.usedBytes, before.usedBytes);
}

// Blocks taken on one thread and returned on another, with never more out
// than the pool has: a take must never find the pool empty while a return is
// under way, nor a return find it full while a take is.
TEST_F(PoolTest, blocksHandedBetweenThreads_neverFindThePoolEmpty)
{
    // Four blocks give a low mark of 1, which this test reaches in normal running; the reports
    // would fill the list expected to be empty, and from the taker's thread.
    CUntypedMemPool::setPoolLowCallback(nullptr);
    constexpr int kBlocks = 4;
    // Two blocks waiting, one held by the taker until there is room and one held by this thread
    // until it is freed make 4, the whole pool.
    constexpr int kHandOver = kBlocks - 2;  // plus one in each thread's hand
    constexpr int kRounds = 50000;
    CUntypedMemPool pool(kBlocks, sizeof(std::uint64_t), "CHanded");
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<void*> handOver;
    std::thread taker([&] {
        for (int round = 0; round < kRounds; ++round) {
            // Taken outside the lock, as free() is called below, so that takes and returns really
            // overlap in the pool.
            void* block = pool.allocate();
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return handOver.size() < static_cast<std::size_t>(kHandOver); });
            handOver.push_back(block);
            changed.notify_all();
        }
    });
    for (int round = 0; round < kRounds; ++round) {
        void* block = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return !handOver.empty(); });
            block = handOver.front();
            handOver.pop_front();
            changed.notify_all();
        }
        // kNoIndex would mean a heap block, that is, a take that found the pool empty although a
        // block was free or on its way back.
        EXPECT_NE(pool.indexOf(block), CUntypedMemPool::kNoIndex) << "round " << round;
        pool.free(block);
    }
    taker.join();
    // Read after the join, when no thread is working on the pool or the reports any more.
    EXPECT_EQ(pool.getFreeCount(), static_cast<std::uint32_t>(kBlocks));
    EXPECT_TRUE(g_reports.empty());
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

}  // namespace
