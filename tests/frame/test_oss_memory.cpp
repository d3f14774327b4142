// The memory account and the program's accounting allocation functions.
#include "OSSI/IOSServiceMGR.h"
#include "OSSLinux/CMemoryAccount.h"
#include "OSSLinux/COSServiceMGR.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace {

using OSSLinux::CMemoryAccount;

TEST(MemoryAccount, usedCountsOnlyWhatLiesAboveTheBaseline)
{
    CMemoryAccount account;
    // Exactly the baseline of 12,000,000 bytes, so nothing counts as used yet. The next byte is
    // the first that does.
    account.addAllocation(12'000'000);
    EXPECT_EQ(account.getTotal(), 12'000'000u);
    EXPECT_EQ(account.getUsed(), 0u);
    account.addAllocation(1);
    EXPECT_EQ(account.getUsed(), 1u);
    account.addAllocation(999);
    EXPECT_EQ(account.getUsed(), 1'000u);
}

TEST(MemoryAccount, usedKeepsItsLastValueWhileTheTotalIsAtOrBelowTheBaseline)
{
    CMemoryAccount account;
    account.addAllocation(12'000'500);
    EXPECT_EQ(account.getUsed(), 500u);
    account.addRelease(400);
    EXPECT_EQ(account.getUsed(), 100u);
    account.addRelease(5'000);  // total now below the baseline
    // 12,000,500 - 400 - 5,000 = 11,995,100. The used figure is not recomputed down here: it keeps
    // the 100 from the last total above the baseline.
    EXPECT_EQ(account.getTotal(), 11'995'100u);
    EXPECT_EQ(account.getUsed(), 100u);
    account.addAllocation(4'900);  // exactly the baseline: still unchanged
    EXPECT_EQ(account.getUsed(), 100u);
    account.addAllocation(7);
    // The total is 12,000,007, so the figure is taken afresh from it and does not build on the old
    // 100.
    EXPECT_EQ(account.getUsed(), 7u);
}

std::vector<std::pair<std::size_t, std::size_t>> g_memoryCalls;
void recordMemory(std::size_t budget, std::size_t used)
{
    g_memoryCalls.emplace_back(budget, used);
}

TEST(MemoryAccount, callbackOnEveryAllocationWhileUsedIsAboveTheWarningLimit)
{
    // The list outlives the test, so entries of an earlier run must go first.
    g_memoryCalls.clear();
    CMemoryAccount account;
    account.addAllocation(12'000'000 + 46'000'000);  // used exactly at the limit
    account.setCallback(&recordMemory);
    // An allocation of 0 bytes runs the limit check without moving the figure. Used is exactly
    // 46,000,000, which is not yet above the limit.
    account.addAllocation(0);
    EXPECT_TRUE(g_memoryCalls.empty());
    account.addAllocation(1);
    account.addAllocation(10);
    account.addRelease(100);  // releases never call
    ASSERT_EQ(g_memoryCalls.size(), 2u);
    // Each entry is the budget and the used figure with the new allocation already in it:
    // 46,000,000 + 1, then + 10.
    EXPECT_EQ(g_memoryCalls[0], std::make_pair(std::size_t{50'176'000}, std::size_t{46'000'001}));
    EXPECT_EQ(g_memoryCalls[1], std::make_pair(std::size_t{50'176'000}, std::size_t{46'000'011}));
}

CMemoryAccount* g_reportingAccount{nullptr};
int g_reportCalls{0};
// A callback that allocates while it reports, as a real report does.
void reportWithAllocation(std::size_t /*budget*/, std::size_t /*used*/)
{
    ++g_reportCalls;
    // This allocation is above the limit as well. Unless the account held back nested calls, the
    // callback would call itself without end.
    g_reportingAccount->addAllocation(64);
}

TEST(MemoryAccount, allocationsOfTheCallbackItself_doNotCallItAgain)
{
    CMemoryAccount account;
    account.addAllocation(12'000'000 + 46'000'001);
    g_reportingAccount = &account;
    g_reportCalls = 0;
    account.setCallback(&reportWithAllocation);
    account.addAllocation(1);
    account.addAllocation(1);
    EXPECT_EQ(g_reportCalls, 2);
    // Each outer allocation adds its 1 byte and the callback's 64, so two of them add 130. The
    // callback's own bytes are counted although they are not reported.
    EXPECT_EQ(account.getUsed(), 46'000'001u + 2 * 65);
}

// The replaced global operator new and delete keep the process account. The
// allocation functions are called by name: an optimising compiler may leave
// out the allocation of a new-expression whose block is deleted unused, and
// then nothing is counted.
TEST(AccountingAllocator, everyFormIsCountedAndReleased)
{
    CMemoryAccount& account = CMemoryAccount::process();
    // The process account already holds what the running program has allocated, so the checks are
    // relative to this figure.
    const std::size_t before = account.getTotal();

    void* single = ::operator new(sizeof(std::uint64_t));
    EXPECT_EQ(account.getTotal(), before + sizeof(std::uint64_t));
    void* array = ::operator new[](1000);
    EXPECT_EQ(account.getTotal(), before + sizeof(std::uint64_t) + 1000);
    void* nothrow = ::operator new[](24, std::nothrow);
    ASSERT_NE(nothrow, nullptr);
    // 8 + 1,000 + 24 bytes. Only the requested sizes count, without any overhead of the blocks.
    EXPECT_EQ(account.getTotal(), before + sizeof(std::uint64_t) + 1024);
    ::operator delete(single, sizeof(std::uint64_t));
    ::operator delete[](array);
    ::operator delete[](nothrow, std::nothrow);
    // One release was given its size and two were not, so the allocator has to know the size of a
    // block by itself to come back to the same total.
    EXPECT_EQ(account.getTotal(), before);

    // An alignment argument selects separate overloads of operator new and delete, which must keep
    // the same account.
    constexpr std::align_val_t kWide{64};
    void* wide = ::operator new(64, kWide);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % 64, 0u);
    EXPECT_EQ(account.getTotal(), before + 64);
    ::operator delete(wide, kWide);
    EXPECT_EQ(account.getTotal(), before);
}

TEST(AccountingAllocator, blocksAreZeroFilledAndAligned)
{
    // 1, 7 and 33 are no multiples of the usual alignment, so rounding errors in the block layout
    // would show.
    for (std::size_t size : {std::size_t{1}, std::size_t{7}, std::size_t{33}, std::size_t{4096}}) {
        auto* block = static_cast<unsigned char*>(::operator new(size));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        for (std::size_t i = 0; i < size; ++i) {
            // Standard operator new does not promise cleared memory; here every requested byte
            // must be zero.
            ASSERT_EQ(block[i], 0) << size << " at " << i;
        }
        ::operator delete(block);
    }
}

TEST(AccountingAllocator, zeroBytesGiveDistinctBlocksAndCountNothing)
{
    CMemoryAccount& account = CMemoryAccount::process();
    const std::size_t before = account.getTotal();
    void* first = ::operator new(0);
    void* second = ::operator new(0);
    // The language requires a non-null pointer even for a size of 0, and two live blocks may not
    // share an address.
    EXPECT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(account.getTotal(), before);
    ::operator delete(first);
    ::operator delete(second);
    EXPECT_EQ(account.getTotal(), before);
}

TEST(AccountingAllocator, managerReportsTheBudgetAndTheProcessFigure)
{
    OSSLinux::COSServiceMGR manager;
    std::size_t budget = 0;
    // Starts at 1 so that a figure of 0 is seen to be written and not just left over.
    std::size_t used = 1;
    manager.getMemoryStatus(budget, used);
    EXPECT_EQ(budget, 50'176'000u);
    EXPECT_EQ(used, CMemoryAccount::process().getUsed());
    std::size_t heapBudget = 0;
    std::size_t heapUsed = 1;
    manager.getHeapStatus(heapBudget, heapUsed);
    EXPECT_EQ(heapBudget, budget);
    EXPECT_EQ(heapUsed, used);
    EXPECT_EQ(manager.getFreeMemory(1024), (budget - used) / 1024);
}

TEST(AccountingAllocatorDeathTest, heapFailure_isReportedAndEndsTheProgram)
{
    // The threadsafe style starts the test program anew for the child, so the child does not
    // depend on threads that a plain fork would lose.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // More than any heap gives, but not so much that the size overflows.
    const std::size_t tooMuch = static_cast<std::size_t>(-1) / 4;
    // The delete is reached only if the allocation returned; the child would then live on and the
    // test fail. The pattern is matched against the child's error output.
    EXPECT_DEATH(
        {
            void* block = ::operator new(tooMuch);
            ::operator delete(block);
        },
        "Out of memory: no block of [0-9]+ bytes");
}

}  // namespace
