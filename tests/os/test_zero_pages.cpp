// Zero-filled tables: zeros at first, and the pages of a large one backed only once touched.
#include "os/AddressPoisoning.h"
#include "os/ZeroPages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

TEST(ZeroPages, smallAndLargeTables_readAsZerosAndAreWritable)
{
    for (const std::size_t bytes : {std::size_t{1}, std::size_t{4000}, os::kMappedZeroBytes, std::size_t{5'600'000}}) {
        auto* memory = static_cast<unsigned char*>(os::allocateZeroPages(bytes));
        ASSERT_NE(memory, nullptr) << bytes;
        // Must come before the memset, which overwrites the zeros it looks for.
        EXPECT_TRUE(std::all_of(memory, memory + bytes, [](unsigned char byte) { return byte == 0; })) << bytes;
        std::memset(memory, 0x5A, bytes);
        EXPECT_EQ(memory[bytes - 1], 0x5A) << bytes;
        os::releaseZeroPages(memory, bytes);
    }
    EXPECT_EQ(os::allocateZeroPages(0), nullptr);
    // A request for no bytes yields null, so releasing null has to be accepted too, even with a
    // size that is not zero.
    os::releaseZeroPages(nullptr, 16);
}

TEST(ZeroPages, largeTable_isBackedOnlyWhereWritten)
{
#if defined(VXK_ADDRESS_POISONING)
    GTEST_SKIP() << "with AddressSanitizer every table comes from the heap";
#endif
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t bytes = 1000 * page;
    auto* memory = static_cast<unsigned char*>(os::allocateZeroPages(bytes));
    ASSERT_NE(memory, nullptr);
    // Asked before anything touches the table, since a single write would already back a page.
    EXPECT_EQ(os::residentBytes(memory, bytes), 0U);
    memory[0] = 1;
    // Offset 7 within page 500, so the two writes land on pages 0 and 500. With pages of 4096
    // bytes that makes 8192 resident bytes out of 4096000.
    memory[500 * page + 7] = 1;
    EXPECT_EQ(os::residentBytes(memory, bytes), 2 * page);
    os::releaseZeroPages(memory, bytes);
}

}  // namespace
