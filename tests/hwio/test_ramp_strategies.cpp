// Ramp strategies: the calculated, simple, inverted and repeatable ramps, composites, and strategy files.
#include "RampTestSupport.h"

#include "IOPI/CStepperRampSingleStep.h"
#include "IOPI/CStepperRampStrategyCalculatedRamp.h"
#include "IOPI/CStepperRampStrategyRepeatableRamp.h"
#include "IOPI/CStepperRampStrategyRoot.h"
#include "IOPI/CStepperRampStrategySimpleRamp.h"
#include "IOPI/CStepperRampStrategySimpleRampInvertedDirection.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "TCSI/ModuleChannels.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace hwiotest {
namespace {

namespace fs = std::filesystem;
using IOPI::IStepperRampStrategy;
using Lines = std::vector<std::string>;
using Steps = std::vector<std::int32_t>;

// Shared base of the ramp tests, so that the parameterised cases and the strategy file tests get
// the same console trace handling.
class RampStrategyTest : public testsupport::CConsoleTraceTest {};

// `steps` holds the exact step times expected for a request of `count` steps; their sum is also
// the time the request must use up.
struct SCalculatedCase {
    std::int32_t count;
    Steps steps;
};

class CalculatedRampTest : public RampStrategyTest, public ::testing::WithParamInterface<SCalculatedCase> {};

// One instance runs for each listed count, first with a recording sink and then without one.
TEST_P(CalculatedRampTest, emitsTheRecurrenceExactlyAndMeetsTheRequest)
{
    // The first step lasts 1000 us and no step may get shorter than 100 us. The longest case only
    // gets down to 315, so the limit stays out of play and no plateau appears.
    IOPI::CStepperRampStrategyCalculatedRamp ramp(1000, 100);
    CRecordingSink sink;
    // Both values are passed by reference and counted down by generate(): what is left afterwards
    // is the part of the request not yet served.
    std::int32_t steps = GetParam().count;
    std::int32_t timeUs = 50000;
    ramp.generate(steps, timeUs, &sink);
    EXPECT_EQ(sink.m_steps, GetParam().steps);
    EXPECT_EQ(steps, 0);
    // For a count of 3 the times 1000 + 600 + 1000 use 2600 us, which leaves 47400.
    EXPECT_EQ(timeUs, 50000 - std::accumulate(GetParam().steps.begin(), GetParam().steps.end(), 0));
    // Without a plateau the whole ramp lies in one block that is run once: "B1" opens it and "E"
    // closes it.
    EXPECT_EQ(sink.m_lines.front(), "B1");
    EXPECT_EQ(sink.m_lines.back(), "E");

    // A dry run does the same bookkeeping.
    std::int32_t drySteps = GetParam().count;
    // With a null sink nothing is emitted, yet both counters must end where the recorded run left
    // them, so a caller can measure a ramp before emitting it.
    std::int32_t dryTimeUs = 50000;
    ramp.generate(drySteps, dryTimeUs, nullptr);
    EXPECT_EQ(drySteps, steps);
    EXPECT_EQ(dryTimeUs, timeUs);
}

// The times fit a shrink by 2/(4n+1) at step n, rounded only for output: 1000 less two fifths is
// 600, less two ninths is 467, less two thirteenths is 395. Braking mirrors this. An even count
// has its fastest time twice (348, 348), an odd one has a single peak (315).
INSTANTIATE_TEST_SUITE_P(
    WithoutPlateau, CalculatedRampTest,
    ::testing::Values(SCalculatedCase{1, {1000}}, SCalculatedCase{2, {1000, 1000}},
                      SCalculatedCase{3, {1000, 600, 1000}}, SCalculatedCase{5, {1000, 600, 467, 600, 1000}},
                      SCalculatedCase{10, {1000, 600, 467, 395, 348, 348, 395, 467, 600, 1000}},
                      SCalculatedCase{11, {1000, 600, 467, 395, 348, 315, 348, 395, 467, 600, 1000}}));

// The expected lines for a ramp from 1000 us down to a limit of 300 us. Six steps accelerate and
// four brake, so a move of `count` steps has a plateau of count - 10.
Lines plateauLines(std::int32_t plateau)
{
    Lines lines{"B1", "S1000", "S600", "S467", "S395", "S348", "S315", "E"};
    // The plateau is one step in a repeated block, so a longer move changes the repeat number and
    // not the number of lines.
    lines.push_back("B" + std::to_string(plateau));
    lines.insert(lines.end(), {"S300", "E", "B1", "S300", "S343", "S441", "S734", "E"});
    return lines;
}

TEST_F(RampStrategyTest, calculatedRampWithPlateauEmitsThreeBlocks)
{
    // One more step may only lengthen the plateau, from 30 to 31 repeats; both slopes stay as they
    // are.
    for (const std::int32_t count : {40, 41}) {
        IOPI::CStepperRampStrategyCalculatedRamp ramp(1000, 300);
        CRecordingSink sink;
        std::int32_t steps = count;
        std::int32_t timeUs = 20000;
        ramp.generate(steps, timeUs, &sink);
        EXPECT_EQ(sink.m_lines, plateauLines(count - 10)) << count;
        EXPECT_EQ(steps, 0);
        // Acceleration takes 3125 us, 30 plateau steps take 9000 and braking takes 1818, together
        // 13943. Each further step adds 300.
        EXPECT_EQ(timeUs, 20000 - 13943 - (count - 40) * 300);
    }
}

TEST_F(RampStrategyTest, calculatedRampSplitsLongPlateausAndFillsAfterTheFirstStep)
{
    // The second time of the recurrence is already 600, the limit, so the plateau starts right
    // after the first step and takes all of the remaining 11 steps; no braking block follows.
    IOPI::CStepperRampStrategyCalculatedRamp early(1000, 600);
    CRecordingSink sink;
    std::int32_t steps = 12;
    std::int32_t timeUs = 0;
    early.generate(steps, timeUs, &sink);
    EXPECT_EQ(sink.m_lines, (Lines{"B1", "S1000", "E", "B11", "S600", "E"}));
    EXPECT_EQ(steps, 0);
    // The time budget does not cut the move short: it starts at 0 and simply goes negative, here
    // to -7600.
    EXPECT_EQ(timeUs, -(1000 + 11 * 600));

    IOPI::CStepperRampStrategyCalculatedRamp longRamp(1000, 600);
    CRecordingSink sliced;
    // This sink takes at most 255 repeats per block, so the 599 plateau steps after the first one
    // are split into 255 + 255 + 89.
    sliced.m_maxRepeat = 255;
    steps = 600;
    longRamp.generate(steps, timeUs, &sliced);
    EXPECT_EQ(sliced.m_lines,
              (Lines{"B1", "S1000", "E", "B255", "S600", "E", "B255", "S600", "E", "B89", "S600", "E"}));
    EXPECT_EQ(steps, 0);

    // A request of zero or fewer steps must reach neither the sink nor the counters.
    for (const std::int32_t count : {0, -3}) {
        CRecordingSink none;
        steps = count;
        timeUs = 7;
        longRamp.generate(steps, timeUs, &none);
        EXPECT_TRUE(none.m_lines.empty());
        EXPECT_EQ(steps, count);
        EXPECT_EQ(timeUs, 7);
    }
}

TEST_F(RampStrategyTest, simpleRampsEmitTheirWholeListInEitherDirection)
{
    // A simple ramp ignores how many steps are asked for and emits its list in full. One step is
    // requested and two are made, so the count ends at -1, and 1000 - 900 leaves 100 us.
    IOPI::CStepperRampStrategySimpleRamp forward({500, 400});
    CRecordingSink sink;
    std::int32_t steps = 1;
    std::int32_t timeUs = 1000;
    forward.generate(steps, timeUs, &sink);
    EXPECT_EQ(sink.m_lines, (Lines{"B1", "S500", "S400", "E"}));
    EXPECT_EQ(steps, -1);
    EXPECT_EQ(timeUs, 100);

    // "I" switches the direction before the block and again after it, so whatever follows runs the
    // normal way. The four steps count backwards: the remaining count rises from 0 to 4, while
    // time is used up as usual.
    IOPI::CStepperRampStrategySimpleRampInvertedDirection back({10, 20, 30, 40});
    CRecordingSink backSink;
    steps = 0;
    timeUs = 0;
    back.generate(steps, timeUs, &backSink);
    EXPECT_EQ(backSink.m_lines, (Lines{"I", "B1", "S10", "S20", "S30", "S40", "E", "I"}));
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(timeUs, -100);
    // The minimum is signed, so a composite that adds up its children sees these steps as movement
    // the other way.
    EXPECT_EQ(back.getMinimumSteps(), -4);
}

TEST_F(RampStrategyTest, repeatableRampRepeatsWholePassesInBlocks)
{
    // A pass over the children covers 3 steps, so 10 steps hold 3 whole passes and 1 step is left
    // for someone else. The passes become a single block with repeat 3.
    IOPI::CStepperRampStrategyRepeatableRamp repeat;
    repeat.addChild(MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(std::vector<std::uint16_t>{1, 2, 3}));
    CRecordingSink sink;
    std::int32_t steps = 10;
    std::int32_t timeUs = 100;
    repeat.generate(steps, timeUs, &sink);
    EXPECT_EQ(sink.m_lines, (Lines{"B3", "S1", "S2", "S3", "E"}));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(timeUs, 100 - 3 * 6);

    // Without children a pass covers no steps, so there is nothing to divide the request by; the
    // request must come back unchanged.
    IOPI::CStepperRampStrategyRepeatableRamp empty;
    CRecordingSink none;
    steps = 10;
    empty.generate(steps, timeUs, &none);
    EXPECT_TRUE(none.m_lines.empty());
    EXPECT_EQ(steps, 10);
}

TEST_F(RampStrategyTest, compositeReservesTheMinimumOfLaterChildren)
{
    // The calculated ramp in the middle may take only what the fixed ramps leave: 100 - 5 - 5 = 90
    // steps. If it ignored the last child it would take 95, and the move would end with 105 steps
    // and a remainder of -5.
    auto root = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
    const std::vector<std::uint16_t> five{900, 800, 700, 600, 500};
    root->addChild(MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(five));
    root->addChild(MMU::makeRc<IOPI::CStepperRampStrategyCalculatedRamp>(1000, 100));
    root->addChild(MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(five));
    CRecordingSink sink;
    std::int32_t steps = 100;
    std::int32_t timeUs = 0;
    root->generate(steps, timeUs, &sink);
    EXPECT_EQ(sink.m_steps.size(), 100U);
    EXPECT_EQ(steps, 0);

    // A root without children serves nothing, so steps and time stay at 5.
    auto emptyRoot = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
    steps = 5;
    timeUs = 5;
    emptyRoot->generate(steps, timeUs, &sink);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(timeUs, 5);
}

// A data directory of its own with the ramp types registered.
class StrategyFileTest : public RampStrategyTest {
protected:
    // The ramp types must be registered and the file factory set before a test calls load(), which
    // needs both to find the file and to create its elements.
    void SetUp() override
    {
        RampStrategyTest::SetUp();
        registerRampTypes();
        // mkdtemp() writes the final name over the X characters, so the pattern has to be a
        // writable array and not a string literal.
        char pattern[] = "/tmp/vxk-ramps-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = fs::canonical(pattern);
        fs::create_directories(m_root / "bin" / "AppData");
        // The factory gets the path of a program that is never created; only its place matters,
        // since the data files are expected in AppData beside it.
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory((m_root / "bin" / "Program").string()));
        TCSI::Channel::SERI.setCurrentLevel(TCSI::kWarning);
        TCSI::Channel::IOPI.setCurrentLevel(TCSI::kWarning);
    }

    // Undoes SetUp in reverse. The error_code form of remove_all() does not throw on a file system
    // error, so the base class still gets its TearDown.
    void TearDown() override
    {
        FSAI::IAbstractFactory::destroyInstance();
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
        RampStrategyTest::TearDown();
    }

    // `count` goes into the SIZE attribute unchecked and has to match the number of top-level
    // elements in `strategies`. The temporary stream closes at the end of the statement, so the
    // file is complete before a test loads it.
    void writeFile(const std::string& name, const std::string& strategies, std::int32_t count)
    {
        std::ofstream(m_root / "bin" / "AppData" / name)
            << "<OBJECT><CStepperRampStrategyRoot ID=\"1\" VERSION=\"0\"><StrategyName>root</StrategyName>"
            << "<Strategies SIZE=\"" << count << "\">" << strategies
            << "</Strategies></CStepperRampStrategyRoot></OBJECT>";
    }

    // `size` must equal the number of blank-separated times in `ramp`.
    static std::string simple(const std::string& name, const std::string& ramp, std::int32_t size)
    {
        return "<Element TYPE=\"CStepperRampStrategySimpleRamp\"><StrategyName>" + name +
               "</StrategyName><Ramp SIZE=\"" + std::to_string(size) + "\">" + ramp + "</Ramp></Element>";
    }

    // Has the same limits as the plateau test, 1000 us down to 300 us, so the acceleration again
    // takes six steps. `after` names the strategy to run once that acceleration is done.
    static std::string calculated(const std::string& name, const std::string& after)
    {
        return "<Element TYPE=\"CStepperRampStrategyCalculatedRamp\"><StrategyName>" + name +
               "</StrategyName><MinStepUs>300</MinStepUs><MaxStepUs>1000</MaxStepUs>"
               "<StrategyNameAfterAcceleration>" +
               after + "</StrategyNameAfterAcceleration><StrategyNameBeforeDecceleration/></Element>";
    }

    fs::path m_root;
};

TEST_F(StrategyFileTest, loadsAFileAndFindsNestedAndFirstDefinitions)
{
    // "twice" exists inside this group with two steps and again at the top level with one, so the
    // minimum step count tells which of them a search returned.
    const std::string group =
        "<Element TYPE=\"CStepperRampStrategyRepeatableRamp\"><StrategyName>group</StrategyName>"
        "<Strategies SIZE=\"2\">" +
        simple("inner", "400", 1) + simple("twice", "1 2", 2) + "</Strategies></Element>";
    writeFile("Ramps.xml",
              simple("start", "900 700 500", 3) + group + simple("twice", "7", 1) + calculated("fast", "start"), 4);
    auto root = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
    ASSERT_TRUE(root->load("Ramps.xml")) << takeTrace();
    // Only direct children count: the two strategies inside the group are not among the four.
    EXPECT_EQ(root->getChildren().size(), 4U);

    IStepperRampStrategy::Ptr inner = root->findByName("inner");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->getMinimumSteps(), 1);
    IStepperRampStrategy::Ptr twice = root->findByName("twice");
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->getMinimumSteps(), 2);  // the nested, earlier definition
    // The search starts with the root itself, whose name writeFile() sets to "root".
    EXPECT_TRUE(root->findByName("root") == root);
    EXPECT_TRUE(root->findByName("none").isNull());

    // The calculated ramp runs its resolved hook after the acceleration,
    // also when the root is gone.
    IStepperRampStrategy::Ptr fast = root->findByName("fast");
    // From here on only `fast` can keep the "start" strategy alive for its hook, so it needs its
    // own counted reference to it.
    root.reset();
    CRecordingSink sink;
    std::int32_t steps = 40;
    std::int32_t timeUs = 0;
    fast->generate(steps, timeUs, &sink);
    // The acceleration block fills the first eight lines (B1, six steps, E), so the hook's block
    // must begin at index 8. The remainder of 0 shows that the hook's three steps count towards
    // the 40.
    EXPECT_EQ(Lines(sink.m_lines.begin() + 8, sink.m_lines.begin() + 13), (Lines{"B1", "S900", "S700", "S500", "E"}));
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(StrategyFileTest, reloadReplacesTheChildren)
{
    writeFile("A.xml", simple("a", "1", 1), 1);
    writeFile("B.xml", simple("b", "2", 1), 1);
    auto root = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
    ASSERT_TRUE(root->load("A.xml"));
    ASSERT_TRUE(root->load("B.xml"));
    EXPECT_EQ(root->getChildren().size(), 1U);
    EXPECT_TRUE(root->findByName("a").isNull());
    // A failed load does not bring the previous strategies back: the children of B.xml are gone as
    // well.
    EXPECT_FALSE(root->load("Missing.xml"));
    EXPECT_TRUE(root->getChildren().empty());
    takeTrace();
}

TEST_F(StrategyFileTest, refusesUnknownClassesCyclesAndOverlongLists)
{
    auto root = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
    writeFile("Unknown.xml", "<Element TYPE=\"CNoSuchRamp\"><StrategyName>x</StrategyName></Element>", 1);
    EXPECT_FALSE(root->load("Unknown.xml"));
    EXPECT_NE(takeTrace().find("Failed to read a ComplexCollection-Item of "), std::string::npos);

    // "a" runs "b" after its acceleration and "b" runs "a".
    writeFile("Cycle.xml", calculated("a", "b") + calculated("b", "a"), 2);
    EXPECT_FALSE(root->load("Cycle.xml"));
    EXPECT_TRUE(root->getChildren().empty());
    EXPECT_NE(takeTrace().find("runs itself again"), std::string::npos);

    std::string times;
    // The `<=` makes one entry more than the limit. SIZE below states the same number, so the
    // length alone is the reason for the refusal.
    for (std::size_t i = 0; i <= IStepperRampStrategy::kMaxListLength; ++i) {
        times += "1 ";
    }
    writeFile("Long.xml", simple("long", times, static_cast<std::int32_t>(IStepperRampStrategy::kMaxListLength) + 1),
              1);
    EXPECT_FALSE(root->load("Long.xml"));
    EXPECT_NE(takeTrace().find("refused: more than 32767 step times"), std::string::npos);
    // Bad files are refused with a trace line and a false result, not with an assertion.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(StrategyFileTest, theShippedStrategiesLoadAndReplayLongMoves)
{
    fs::copy_file(fs::path(VXK_SHIPPED_DATA) / "StepperRampStrategies.xml",
                  m_root / "bin" / "AppData" / "StepperRampStrategies.xml");
    auto root = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
    ASSERT_TRUE(root->load("StepperRampStrategies.xml")) << takeTrace();
    // One recorder serves all strategies and lengths, so each prepare() must drop the entries of
    // the one before, or the counts below would add up.
    IOPI::CStepperRampSingleStep recorder;
    for (const char* name : {"Default", "Calibrate", "Slow"}) {
        IStepperRampStrategy::Ptr strategy = root->findByName(name);
        ASSERT_TRUE(strategy) << name;
        // Covers moves too short for a full ramp as well as a long one backwards; a negative move
        // has as many entries as its magnitude.
        for (const std::int32_t steps : {1, 2, 37, -10000}) {
            EXPECT_TRUE(recorder.prepare(strategy, steps, 0)) << name << " " << steps;
            EXPECT_EQ(recorder.getEntryCount(), static_cast<std::size_t>(std::abs(steps))) << name;
        }
    }
    EXPECT_EQ(takeTrace(), "");
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace hwiotest
