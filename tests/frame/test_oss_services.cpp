// The OS-service table: time base, counters, index rings, the singleton and the abort handler.
#include "OSSI/CServiceFunctions.h"
#include "OSSI/IOSServiceMGR.h"
#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/Assert.h"
#include "oxf/OMClock.h"
#include "oxf/OMProtected.h"
#include "os/System.h"
#include "test_trace_support.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

// A manager installed for the test's lifetime.
class OssFixture : public ::testing::Test {
protected:
    // No TearDown is needed: destroying the manager empties the slot. The next test has a new
    // fixture and finds the slot free, which matters because setInstance refuses a second manager.
    void SetUp() override { OSSI::IOSServiceMGR::setInstance(&m_manager); }

    OSSLinux::COSServiceMGR m_manager;
};

struct TimeDifferenceCase {
    // The braces in the cases give micros first, then seconds: {10, 1} is one second and 10
    // microseconds.
    OSSI::CTimeValue earlier;
    OSSI::CTimeValue later;
    OSSI::CTimeValue expected;
};

TEST_F(OssFixture, getTimeDifference_normalisesMicrosIntoRange)
{
    // Where the later micros are smaller, a second is borrowed. From {10, 1} to {5, 2}: 5 - 10 +
    // 1,000,000 = 999,995 micros, and 2 - 1 - 1 = 0 seconds.
    const TimeDifferenceCase cases[] = {
        {{0, 0}, {0, 0}, {0, 0}},       {{10, 1}, {25, 1}, {15, 0}},          {{10, 1}, {5, 2}, {999'995, 0}},
        {{999'999, 4}, {0, 7}, {1, 2}}, {{500'000, 0}, {500'000, 3}, {0, 3}},
    };
    for (const auto& c : cases) {
        // Filled with other values so that a result which was not written would show, above all in
        // the case that expects zeros.
        OSSI::CTimeValue out{123, 456};
        OSSI::getTimeDifference(c.earlier, c.later, out);
        EXPECT_EQ(out.micros, c.expected.micros) << c.earlier.micros << "/" << c.earlier.seconds;
        EXPECT_EQ(out.seconds, c.expected.seconds) << c.earlier.micros << "/" << c.earlier.seconds;
    }
}

TEST_F(OssFixture, getElapsedMicros_isLaterMinusEarlierSigned)
{
    EXPECT_EQ(OSSI::getElapsedMicros(100, 150), 50);
    // The stamps are unsigned, but the difference is signed: a later stamp below the earlier one
    // gives -50 and not a huge number.
    EXPECT_EQ(OSSI::getElapsedMicros(150, 100), -50);
    EXPECT_EQ(OSSI::getElapsedMicros(7, 7), 0);
}

TEST(OssTime, timeBase_followsTheFrameworkClock)
{
    // Set before the manager exists, so that its start time and the stamps come from the same
    // clock. The inner block ends the manager before the real clock returns.
    OMClock::useManual();
    {
        // It is not installed as the instance. Constructing it fills the table that the free OSSI
        // functions call through, and that is enough here.
        OSSLinux::COSServiceMGR manager;
        std::uint64_t before = 0;
        OSSI::getTimeStamp(before);
        OMClock::advance(2'500);
        std::uint64_t after = 0;
        OSSI::getTimeStamp(after);
        // The clock advances in milliseconds and the stamps count microseconds: 2,500 ms are
        // 2,500,000.
        EXPECT_EQ(OSSI::getElapsedMicros(before, after), 2'500'000);

        OSSI::CTimeValue sinceStart;
        OSSI::getTimeSinceStart(sinceStart);
        EXPECT_EQ(sinceStart.seconds, 2u);
        EXPECT_EQ(sinceStart.micros, 500'000u);
    }
    OMClock::useReal();
}

TEST_F(OssFixture, counters_returnTheNewValueAndWrap16Bit)
{
    std::int32_t cell32 = 41;
    EXPECT_EQ(OSSI::atomicIncrement32(cell32), 42);
    EXPECT_EQ(OSSI::atomicDecrement32(cell32), 41);
    EXPECT_EQ(cell32, 41);

    std::uint16_t cell16 = 0xFFFF;
    // The cell is 16 bits wide, so 0xFFFF + 1 comes back as 0 and the step down returns to 0xFFFF.
    EXPECT_EQ(OSSI::increment16(cell16), 0);
    EXPECT_EQ(OSSI::decrement16(cell16), 0xFFFF);
}

TEST_F(OssFixture, counters_loseNoStepUnderConcurrentUse)
{
    std::uint16_t cell16 = 0;
    std::int32_t cell32 = 0;
    // Four threads make 20,000 steps, which fits in 16 bits, so wrapping cannot hide a lost step.
    constexpr int kPerThread = 5000;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kPerThread; ++i) {
                // The cells are plain integers that all threads share; the functions themselves
                // must make each step indivisible.
                OSSI::increment16(cell16);
                OSSI::atomicIncrement32(cell32);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(cell16, 4 * kPerThread);
    EXPECT_EQ(cell32, 4 * kPerThread);
}

TEST_F(OssFixture, ring_putsAndGetsInOrderAroundTheEnd)
{
    std::array<std::uint16_t, 4> ring{};
    std::uint16_t write = 0;
    std::uint16_t read = 0;
    // Equal indexes mean an empty ring, so nothing is read and the read index stays.
    EXPECT_EQ(OSSI::ringGet(ring.data(), read, write, 4), OSSI::kRingEmpty);

    EXPECT_TRUE(OSSI::ringPut(ring.data(), write, read, 10, 4));
    EXPECT_TRUE(OSSI::ringPut(ring.data(), write, read, 11, 4));
    EXPECT_TRUE(OSSI::ringPut(ring.data(), write, read, 12, 4));
    EXPECT_EQ(write, 3);
    EXPECT_EQ(OSSI::ringGet(ring.data(), read, write, 4), 10);
    EXPECT_EQ(OSSI::ringGet(ring.data(), read, write, 4), 11);
    EXPECT_TRUE(OSSI::ringPut(ring.data(), write, read, 13, 4));
    // The fourth slot was filled, so the write index goes from 3 back to 0. The next put reuses
    // slot 0, whose value 10 was already fetched.
    EXPECT_EQ(write, 0);
    EXPECT_TRUE(OSSI::ringPut(ring.data(), write, read, 14, 4));
    EXPECT_EQ(write, 1);
    EXPECT_EQ(OSSI::ringGet(ring.data(), read, write, 4), 12);
    EXPECT_EQ(OSSI::ringGet(ring.data(), read, write, 4), 13);
    EXPECT_EQ(OSSI::ringGet(ring.data(), read, write, 4), 14);
    // Three gets take the read index from 2 over 3 and 0 to 1, where it meets the write index and
    // the ring is empty again.
    EXPECT_EQ(read, 1);
    EXPECT_EQ(OSSI::ringGet(ring.data(), read, write, 4), OSSI::kRingEmpty);
}

TEST_F(OssFixture, ring_putThatMeetsTheReadIndex_reportsFull)
{
    std::array<std::uint16_t, 3> ring{};
    std::uint16_t write = 0;
    const std::uint16_t read = 0;
    EXPECT_TRUE(OSSI::ringPut(ring.data(), write, read, 1, 3));
    EXPECT_TRUE(OSSI::ringPut(ring.data(), write, read, 2, 3));
    // The false does not mean that the value was dropped: 3 is stored and the write index moves
    // from 2 to 0. The indexes are now equal, as in an empty ring, so only the return value tells
    // the caller that the ring is full.
    EXPECT_FALSE(OSSI::ringPut(ring.data(), write, read, 3, 3));
    EXPECT_EQ(write, 0);
    EXPECT_EQ(ring, (std::array<std::uint16_t, 3>{1, 2, 3}));
}

TEST_F(OssFixture, ring_indexOutOfRange_assertsAndTouchesNothing)
{
    frametest::CRecordingController controller;
    std::array<std::uint16_t, 6> memory{1, 2, 3, 4, 5, 6};
    // The first and last elements lie outside the ring, so a write just before or after it would
    // change the comparison below.
    std::uint16_t* ring = memory.data() + 1;  // a ring of 4 inside guards

    // Valid indexes for 4 slots are 0 to 3, so this is the first one out of range. The index must
    // come back unchanged and not be wrapped.
    std::uint16_t write = 4;
    EXPECT_FALSE(OSSI::ringPut(ring, write, 0, 99, 4));
    EXPECT_EQ(write, 4);
    std::uint16_t read = 7;
    EXPECT_EQ(OSSI::ringGet(ring, read, 0, 4), OSSI::kRingEmpty);
    EXPECT_EQ(read, 7);

    EXPECT_EQ(memory, (std::array<std::uint16_t, 6>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(controller.assertions.size(), 2u);
    EXPECT_EQ(controller.assertions[0], std::make_pair(std::string("COSServiceMGR"), 311));
    EXPECT_EQ(controller.assertions[1], std::make_pair(std::string("COSServiceMGR"), 272));
}

TEST(OssInstance, setInstance_twiceOrNull_assertsAndKeepsTheFirst)
{
    frametest::CRecordingController controller;
    {
        OSSLinux::COSServiceMGR first;
        OSSLinux::COSServiceMGR second;
        OSSI::IOSServiceMGR::setInstance(&first);
        OSSI::IOSServiceMGR::setInstance(&second);
        OSSI::IOSServiceMGR::setInstance(nullptr);
        EXPECT_EQ(OSSI::IOSServiceMGR::getInstance(), &first);
        // One assertion for the second manager and one for null; neither call replaces the first
        // manager.
        ASSERT_EQ(controller.assertions.size(), 2u);
        EXPECT_EQ(controller.assertions[0], std::make_pair(std::string("IOSServiceMGR"), 166));
    }
    // Deleting the installed manager empties the slot.
    EXPECT_EQ(OSSI::IOSServiceMGR::findInstance(), nullptr);
    EXPECT_EQ(OSSI::IOSServiceMGR::getInstance(), nullptr);
    // getInstance asserts on an empty slot. findInstance, called just before it, returned null
    // without an assertion, so the count rises by one only.
    ASSERT_EQ(controller.assertions.size(), 3u);
    EXPECT_EQ(controller.assertions[2], std::make_pair(std::string("IOSServiceMGR"), 114));
}

TEST_F(OssFixture, manager_namesAndVersion)
{
    EXPECT_STREQ(m_manager.getName(), "???");
    const std::string version = m_manager.getOSVersionText();
    // rfind with position 0 looks at the start of the text only, so this is a prefix test. The
    // next check wants something after the prefix.
    EXPECT_EQ(version.rfind("Linux ", 0), 0u) << version;
    EXPECT_GT(version.size(), std::string("Linux ").size());
    EXPECT_EQ(OSSI::getLockHook(), nullptr);
}

TEST_F(OssFixture, setThreadName_namesTheOsThread)
{
    std::string seen;
    std::thread worker([&] {
        // The thread names itself, so the id is its own and the name can be read back through
        // pthread_self.
        m_manager.setThreadName(os::currentThreadId(), "OssNamed");
        char name[32] = {};
        pthread_getname_np(pthread_self(), name, sizeof(name));
        seen = name;
    });
    worker.join();
    // The worker wrote this string; the join before makes it readable here without a lock.
    EXPECT_EQ(seen, "OssNamed");
}

// Abort handler: records its calls.
std::vector<std::pair<std::uint32_t, std::string>> g_abortCalls;
void recordAbort(std::uint32_t code, const char* text)
{
    // The text is copied into a string, so the record does not depend on how long the caller's
    // pointer lives.
    g_abortCalls.emplace_back(code, text);
}

TEST_F(OssFixture, callAbortHandlerOnce_reachesTheHandlerOnlyOnce)
{
    g_abortCalls.clear();
    // This test and the next one each see a call, so the limit of one does not span the whole
    // process. Each test begins with a new manager and sets the handler itself.
    m_manager.setAbortHandler(&recordAbort);
    OSSI::callAbortHandlerOnce(5);
    OSSI::callAbortHandlerOnce(6);
    ASSERT_EQ(g_abortCalls.size(), 1u);
    // The code is that of the first call; the later 6 is dropped and does not overwrite it.
    EXPECT_EQ(g_abortCalls[0], std::make_pair(std::uint32_t{5}, std::string("XXX")));
}

TEST_F(OssFixture, twoAssertions_areBothLoggedAndReachTheAbortHandlerOnce)
{
    frametest::CRecordingController controller;
    g_abortCalls.clear();
    m_manager.setAbortHandler(&recordAbort);

    int p = 0;
    // The macro returns the condition, so callers can branch on it. A false condition is logged
    // with the given name and line, a true one leaves no trace.
    const bool first = VXK_CHECK(&p == nullptr, "CSystemMGR", 78);
    assertionFailed("CThreadMGR", 93);
    const bool passed = VXK_CHECK(&p != nullptr, "CSystemMGR", 79);

    EXPECT_FALSE(first);
    EXPECT_TRUE(passed);
    ASSERT_EQ(controller.assertions.size(), 2u);
    EXPECT_EQ(controller.assertions[0], std::make_pair(std::string("CSystemMGR"), 78));
    EXPECT_EQ(controller.assertions[1], std::make_pair(std::string("CThreadMGR"), 93));
    EXPECT_EQ(controller.assertionThreads[0], os::currentThreadId());
    // Both assertions are in the log, but they share one call of the handler, which gets code 0.
    ASSERT_EQ(g_abortCalls.size(), 1u);
    EXPECT_EQ(g_abortCalls[0], std::make_pair(std::uint32_t{0}, std::string("XXX")));
}

// A manager with an empty function table and a memory figure of choice.
class CEmptyTableManager : public OSSI::IOSServiceMGR {
public:
    // The braces leave every entry of the table null. Constructing this manager puts that empty
    // table into use for the free functions, so tests must fill it again afterwards.
    explicit CEmptyTableManager(std::size_t used) : OSSI::IOSServiceMGR(OSSI::SFunctionTable{}), m_used(used) {}
    const char* getName() const override { return "empty"; }
    void getMemoryStatus(std::size_t& budget, std::size_t& used) override
    {
        budget = OSSI::kMemoryBudget;
        used = m_used;
    }
    void getHeapStatus(std::size_t& budget, std::size_t& used) override { getMemoryStatus(budget, used); }
    std::string getOSVersionText() override { return {}; }
    void setThreadName(std::uint32_t, const char*) override {}
    OMProtected& getLock() override { return m_lock; }

private:
    std::size_t m_used;
    OMProtected m_lock;
};

TEST(OssTable, unsetEntries_assertWithTheirLineAndDoNothing)
{
    frametest::CRecordingController controller;
    {
        CEmptyTableManager empty(0);
        std::uint16_t cell16 = 1;
        // An unset counter entry gives back the cell's present value, not a changed one, and
        // leaves the cell alone.
        EXPECT_EQ(OSSI::increment16(cell16), 1);
        EXPECT_EQ(OSSI::decrement16(cell16), 1);
        EXPECT_EQ(cell16, 1);
        std::int32_t cell32 = 1;
        EXPECT_EQ(OSSI::atomicIncrement32(cell32), 1);
        EXPECT_EQ(OSSI::atomicDecrement32(cell32), 1);
        EXPECT_EQ(cell32, 1);
        std::uint16_t values[3] = {7, 7, 7};
        std::uint16_t write = 0;
        std::uint16_t read = 0;
        EXPECT_FALSE(OSSI::ringPut(values, write, read, 9, 3));
        EXPECT_EQ(values[0], 7);
        EXPECT_EQ(write, 0);
        // With the write index at 1 the ring looks filled, so the empty answer can come only from
        // the unset entry and not from equal indexes.
        write = 1;
        EXPECT_EQ(OSSI::ringGet(values, read, write, 3), OSSI::kRingEmpty);
        EXPECT_EQ(read, 0);
        std::uint64_t stamp = 5;
        OSSI::getTimeStamp(stamp);
        // Time results are set to zero rather than left as they were, so callers do not go on with
        // old values.
        EXPECT_EQ(stamp, 0u);
        EXPECT_EQ(OSSI::getElapsedMicros(1, 1'000), 0);
        OSSI::CTimeValue value{3, 4};
        OSSI::getTimeSinceStart(value);
        EXPECT_EQ(value.micros, 0u);
        EXPECT_EQ(value.seconds, 0u);
        value = {3, 4};
        OSSI::getTimeDifference({0, 0}, {5, 5}, value);
        EXPECT_EQ(value.micros, 0u);
        EXPECT_EQ(value.seconds, 0u);
    }
    // Must come after the block, because the constructor puts the full table back. The table stays
    // in use when this object is gone.
    OSSLinux::COSServiceMGR refill;  // later tests see a full table again

    std::vector<std::int32_t> lines;
    for (const auto& assertion : controller.assertions) {
        EXPECT_EQ(assertion.first, "IOSServiceMGR");
        lines.push_back(assertion.second);
    }
    // One line for each of the ten calls, in the order they were made: increment16 gives 391,
    // decrement16 gives 369, and getTimeDifference ends the list with 461.
    EXPECT_EQ(lines, (std::vector<std::int32_t>{391, 369, 384, 361, 398, 376, 419, 444, 412, 461}));
}

TEST(OssMemory, getFreeMemory_dividesWhatIsLeftOfTheBudget)
{
    struct Case {
        std::size_t used;
        std::size_t unit;
        std::size_t expected;
    };
    // With 1,024,000 bytes used, 49,152,000 are left, which is 48,000 units of 1,024. A unit of 0
    // must not be divided by, and 60,000,000 is above the budget, where an unsigned subtraction
    // would wrap.
    const Case cases[] = {
        {0, 1024, 49'000},                                             // 50 176 000 bytes are 49 000 KB
        {1'024'000, 1024, 48'000}, {1'000, 1, 50'175'000}, {0, 0, 0},  // no unit, no answer
        {60'000'000, 1024, 0},                                         // beyond the budget: nothing left
    };
    for (const auto& c : cases) {
        CEmptyTableManager manager(c.used);
        EXPECT_EQ(manager.getFreeMemory(c.unit), c.expected) << c.used << " / " << c.unit;
    }
    // Each manager in the loop left the empty table in use, so a full one is put back for later
    // tests.
    OSSLinux::COSServiceMGR refill;
}

}  // namespace

TEST(PendingAssertions, raisedBeforeTheControllerExists_areShownOnceWhenItIsInstalled)
{
    {
        // What earlier tests of this program left without a controller.
        frametest::CRecordingController earlier;
        // Hands older pending assertions to this first controller. It is gone when the block ends,
        // so the two raised below find no controller and are kept.
        TCSI::reportPendingAssertions();
    }
    VXK_CHECK(false, "CSystemMGR", 78);
    assertionFailed("CThreadMGR", 93);

    frametest::CRecordingController controller;
    // The new controller alone shows nothing; the kept assertions arrive with the report call.
    EXPECT_TRUE(controller.assertions.empty());
    TCSI::reportPendingAssertions();
    // The first call used up the list, so this one adds nothing and the size stays 2.
    TCSI::reportPendingAssertions();
    ASSERT_EQ(controller.assertions.size(), 2u);
    EXPECT_EQ(controller.assertions[0], std::make_pair(std::string("CSystemMGR"), 78));
    EXPECT_EQ(controller.assertions[1], std::make_pair(std::string("CThreadMGR"), 93));
    EXPECT_EQ(controller.assertionThreads[0], os::currentThreadId());
}
