// The door of outside input: the reserve it leaves in a pool, refused posts, and its rate-limited Error line.
#include "MMU/PlainEvent.h"
#include "OSSLinux/COSServiceMGR.h"
#include "TCS/CConsoleTraceController.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMClock.h"
#include "oxf/OMReactive.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

MMU_PLAIN_EVENT(evDoorTest, 30990, 8);

// The console controller on the manual clock, which only the test moves.
class OutsideDoor : public ::testing::Test {
protected:
    OutsideDoor() { OMClock::useManual(); }
    ~OutsideDoor() override { OMClock::useReal(); }
    void SetUp() override { TCSI::setTraceController(&m_controller); }
    void TearDown() override { TCSI::setTraceController(nullptr); }

    OSSLinux::COSServiceMGR m_services;
    TCS::CConsoleTraceController m_controller;
};

// A quarter of the pool, and more than its low mark: a pool that outside
// input brought low would report it at every swing of a flood.
TEST_F(OutsideDoor, reserveIsAQuarterOfThePool_andMoreThanItsLowMark)
{
    struct Case {
        std::uint32_t count;
        std::uint32_t reserve;
    };
    for (const Case& item : {Case{1, 2}, Case{4, 2}, Case{8, 3}, Case{16, 5}, Case{64, 16}, Case{130, 32}}) {
        MMU::CUntypedMemPool pool(item.count, 16, "DoorReservePool");
        EXPECT_EQ(TCSI::COutsideDoor::reserveOf(pool), item.reserve) << item.count;
    }
}

// Outside input takes blocks until only the reserve is free; the program's
// own traffic still finds it there.
TEST_F(OutsideDoor, tryCreate_leavesThePoolsReserveToTheProgram)
{
    TCSI::COutsideDoor door(TCSI::Channel::TCS, "Test input");
    std::vector<evDoorTest*> taken;
    CaptureStdout();
    while (evDoorTest* event = door.tryCreate<evDoorTest>()) {
        taken.push_back(event);
        ASSERT_LE(taken.size(), 8U);
    }
    const std::string lines = GetCapturedStdout();
    EXPECT_EQ(taken.size(), 5U);
    EXPECT_EQ(evDoorTest::getClassPool().getFreeCount(), 3U);
    EXPECT_FALSE(evDoorTest::getClassPool().isLow()) << "outside input never brings a pool low";
    EXPECT_EQ(lines, "TCS/Error/Default> Test input refused: pool evDoorTest has no room\n");
    EXPECT_FALSE(evDoorTest::getClassPool().wasEmptyReported());
    for (evDoorTest* event : taken) {
        delete event;
    }
    EXPECT_EQ(door.getRefusedCount(), 1U);
}

// Blocks asked for together, or one taken already: the reserve stays free either way.
TEST_F(OutsideDoor, admit_ofSeveralBlocksOrOfATakenOne_keepsTheReserveFree)
{
    MMU::CUntypedMemPool pool(8, 16, "DoorBlocksPool");
    TCSI::COutsideDoor door(TCSI::Channel::TCS, "Test blocks");
    ASSERT_EQ(TCSI::COutsideDoor::reserveOf(pool), 3U);
    std::vector<void*> taken;
    for (int i = 0; i < 3; ++i) {
        taken.push_back(pool.allocate());
    }
    CaptureStdout();
    EXPECT_TRUE(door.admit(pool, 2));
    EXPECT_FALSE(door.admit(pool, 3));
    EXPECT_TRUE(door.admit(pool, 0));
    taken.push_back(pool.allocate());
    taken.push_back(pool.allocate());
    EXPECT_TRUE(door.admit(pool, 0)) << "the reserve itself is free";
    taken.push_back(pool.allocate());
    EXPECT_FALSE(door.admit(pool, 0)) << "a block of the reserve was taken";
    EXPECT_EQ(GetCapturedStdout(), "TCS/Error/Default> Test blocks refused: pool DoorBlocksPool has no room\n");
    EXPECT_EQ(door.getRefusedCount(), 2U);
    for (void* block : taken) {
        pool.free(block);
    }
}

// A flood is one line per interval, which counts what it stands for.
TEST_F(OutsideDoor, refusals_areOneLinePerSecond_countingTheRefusedOnes)
{
    TCSI::COutsideDoor door(TCSI::Channel::TCS, "Test flood");
    CaptureStdout();
    for (int i = 0; i < 50; ++i) {
        door.refuse("no room");
    }
    OMClock::advance(999);
    door.refuse("no room");
    OMClock::advance(1);
    door.refuse("no room");
    door.refuse("no room");
    const std::string lines = GetCapturedStdout();
    EXPECT_EQ(lines,
              "TCS/Error/Default> Test flood refused: no room\n"
              "TCS/Error/Default> Test flood refused: no room (51 refused since the last line)\n");
    EXPECT_EQ(door.getRefusedCount(), 53U);
}

// A restarted clock (a test's manual clock at 0 again) opens the door's
// line at once: the quiet time of the earlier run does not silence the
// first refusal of the next one.
TEST_F(OutsideDoor, aRestartOfTheClock_endsTheQuietTime_andTheLineCountsTheRefusedOnes)
{
    TCSI::COutsideDoor door(TCSI::Channel::TCS, "Test restart");
    CaptureStdout();
    OMClock::advance(500);
    door.refuse("no room");
    door.refuse("no room");
    OMClock::useManual();
    door.refuse("no room");
    door.refuse("no room");
    EXPECT_EQ(GetCapturedStdout(),
              "TCS/Error/Default> Test restart refused: no room\n"
              "TCS/Error/Default> Test restart refused: no room (2 refused since the last line)\n");
    EXPECT_EQ(door.getRefusedCount(), 4U);
}

// A door for refusals that answer what the input asks (a second host) writes
// its lines at the level it was given.
TEST_F(OutsideDoor, aDoorWithALevelWritesItsLinesAtThatLevel)
{
    TCSI::COutsideDoor door(TCSI::Channel::TCS, "Second host", TCSI::kWarning);
    CaptureStdout();
    door.refuse("one host at a time");
    EXPECT_EQ(GetCapturedStdout(), "TCS/Warning/Default> Second host refused: one host at a time\n");
}

// While a line scope is open, the Error and Warning lines that layers below
// write (on their own channels) keep its door's limit and count; Info lines,
// fatal errors, lines on other threads and lines after the scope are written
// as they come. The door's own lines are not counted twice.
TEST_F(OutsideDoor, aLineScope_limitsTheErrorAndWarningLinesOfEveryChannel_whileItIsOpen)
{
    TCSI::CTraceChannel below("BELOW", TCSI::kInfo);
    TCSI::COutsideDoor door(TCSI::Channel::TCS, "Test input");
    CaptureStdout();
    {
        const TCSI::COutsideLineScope lines(door);
        EXPECT_EQ(TCSI::COutsideLineScope::current(), &door);
        TCSI::trace(below, TCSI::kError, TCSI::kDefault, "bad format at 1");
        TCSI::trace(below, TCSI::kWarning, TCSI::kDefault, std::string("bad format at 2"));
        TCSI::trace(below, TCSI::kInfo, TCSI::kDefault, "an Info line");
        TCSI::trace(below, TCSI::kFatalError, TCSI::kDefault, "a fatal error");
        std::thread([&] { TCSI::trace(below, TCSI::kError, TCSI::kDefault, "another thread"); }).join();
        door.refuse("no room");
        OMClock::advance(1000);
        TCSI::trace(below, TCSI::kWarning, TCSI::kDefault, "bad format at 3");
    }
    EXPECT_EQ(TCSI::COutsideLineScope::current(), nullptr);
    TCSI::trace(below, TCSI::kError, TCSI::kDefault, "after the scope");
    EXPECT_EQ(GetCapturedStdout(),
              "BELOW/Error/Default> bad format at 1\n"
              "BELOW/Info/Default> an Info line\n"
              "BELOW/FatalError/Default> a fatal error\n"
              "BELOW/Error/Default> another thread\n"
              "BELOW/Warning/Default> bad format at 3 (3 lines of this door since the last one)\n"
              "BELOW/Error/Default> after the scope\n");
}

// Scopes nest: the innermost door counts, and the outer one counts again
// once the inner scope ended.
TEST_F(OutsideDoor, lineScopesNest_theInnermostDoorCounts)
{
    TCSI::COutsideDoor outer(TCSI::Channel::TCS, "Outer input");
    TCSI::COutsideDoor inner(TCSI::Channel::TCS, "Inner input");
    const TCSI::COutsideLineScope outerLines(outer);
    {
        const TCSI::COutsideLineScope innerLines(inner);
        EXPECT_EQ(TCSI::COutsideLineScope::current(), &inner);
    }
    EXPECT_EQ(TCSI::COutsideLineScope::current(), &outer);
}

// A post the reactive refuses (its behaviour ended, or a full queue) takes
// the event back and is the door's line; a refused creation is no second line.
TEST_F(OutsideDoor, tryPost_refusedPostOrNoEvent_answersFalse)
{
    class CEnded : public OMReactive {
    public:
        CEnded() : OMReactive(nullptr) {}
    } ended;
    ended.stopDispatching();
    TCSI::COutsideDoor door(TCSI::Channel::TCS, "Test post");
    const std::uint32_t free = evDoorTest::getClassPool().getFreeCount();
    CaptureStdout();
    EXPECT_FALSE(door.tryPost(ended, new evDoorTest()));
    EXPECT_FALSE(door.tryPost(ended, nullptr));
    EXPECT_EQ(GetCapturedStdout(), "TCS/Error/Default> Test post refused: event evDoorTest not queued\n");
    EXPECT_EQ(evDoorTest::getClassPool().getFreeCount(), free);
    EXPECT_EQ(door.getRefusedCount(), 1U);
}

}  // namespace
