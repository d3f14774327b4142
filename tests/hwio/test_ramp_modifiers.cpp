// Ramp modifiers: dynamic ramps, scaling, choosing, delaying and proxies in strategy files.
#include "RampTestSupport.h"

#include "IOPI/CStepperRampStrategyAsLateAsPossible.h"
#include "IOPI/CStepperRampStrategyBestSpeed.h"
#include "IOPI/CStepperRampStrategyDelay.h"
#include "IOPI/CStepperRampStrategyDynamic.h"
#include "IOPI/CStepperRampStrategyDynamicSymetric.h"
#include "IOPI/CStepperRampStrategyRoot.h"
#include "IOPI/CStepperRampStrategyScale.h"
#include "IOPI/CStepperRampStrategySimpleRamp.h"
#include "IOPI/CStepperRampStrategyStepRange.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "TCSI/ModuleChannels.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hwiotest {
namespace {

namespace fs = std::filesystem;
using IOPI::IStepperRampStrategy;
using Lines = std::vector<std::string>;
using Times = std::vector<std::uint16_t>;

// Lets the strategy produce exactly count steps and returns what the sink received: B with a
// repeat count opens a block, S is a step time, D a delay and E ends the block. Steps and time are
// both in-out arguments of generate(): the steps must come back as 0, and the time as the budget
// that is left. Without timeUs the budget starts at 0 and its rest is dropped.
Lines run(IStepperRampStrategy& strategy, std::int32_t count, std::int32_t* timeUs = nullptr)
{
    CRecordingSink sink;
    std::int32_t steps = count;
    std::int32_t time = timeUs != nullptr ? *timeUs : 0;
    strategy.generate(steps, time, &sink);
    if (timeUs != nullptr) {
        *timeUs = time;
    }
    EXPECT_EQ(steps, 0) << count;
    return sink.m_lines;
}

class RampModifierTest : public testsupport::CConsoleTraceTest {};

struct SDynamicCase {
    // With 0 the ramp follows its table even for few steps; the cases with 6 and 5 steps show the
    // shortened form.
    std::int32_t minTimeCount;
    std::int32_t count;
    Lines lines;
};

class DynamicSymetricTest : public RampModifierTest, public ::testing::WithParamInterface<SDynamicCase> {};

// The table runs from slow to fast and is used forwards, then backwards. Five steps split into
// 1000, 800 up, one more 800, and 800, 1000 down. Eight steps use the whole table twice with
// nothing in between.
TEST_P(DynamicSymetricTest, acceleratesAlongTheTableAndMirrorsIt)
{
    IOPI::CStepperRampStrategyDynamicSymetric ramp({1000, 800, 600, 500}, GetParam().minTimeCount);
    EXPECT_EQ(run(ramp, GetParam().count), GetParam().lines);
}

// With 300 steps, both flanks take 4 each and leave 292 at 500, written as blocks of 255 and 37,
// so one block repeats 255 times at most here. A minTimeCount of 6 changes nothing for 12 steps,
// but 5 steps become a single block of five at 1000.
INSTANTIATE_TEST_SUITE_P(
    Table, DynamicSymetricTest,
    ::testing::Values(
        SDynamicCase{0, 5, {"B1", "S1000", "S800", "E", "B1", "S800", "E", "B1", "S800", "S1000", "E"}},
        SDynamicCase{0, 8, {"B1", "S1000", "S800", "S600", "S500", "E", "B1", "S500", "S600", "S800", "S1000", "E"}},
        SDynamicCase{0,
                     12,
                     {"B1", "S1000", "S800", "S600", "S500", "E", "B4", "S500", "E", "B1", "S500", "S600", "S800",
                      "S1000", "E"}},
        SDynamicCase{0,
                     300,
                     {"B1", "S1000", "S800", "S600", "S500", "E", "B255", "S500", "E", "B37", "S500", "E", "B1", "S500",
                      "S600", "S800", "S1000", "E"}},
        SDynamicCase{6,
                     12,
                     {"B1", "S1000", "S800", "S600", "S500", "E", "B4", "S500", "E", "B1", "S500", "S600", "S800",
                      "S1000", "E"}},
        SDynamicCase{6, 5, {"B5", "S1000", "E"}}));

class DynamicTest : public RampModifierTest, public ::testing::WithParamInterface<SDynamicCase> {};

// Both tables are given slowest first, and the second is replayed backwards as the deceleration.
// For 5 steps that is 1000, 700, 500 up and 600, 900 down.
TEST_P(DynamicTest, accelerationAndDecelerationMeetWhereTheirSpeedsCross)
{
    IOPI::CStepperRampStrategyDynamic ramp({1000, 700, 500, 400}, {900, 600, 450}, GetParam().minTimeCount);
    EXPECT_EQ(run(ramp, GetParam().count), GetParam().lines);
}

// In the case of 12 steps the cruise runs at 450, the fastest deceleration time, so the 400 of the
// acceleration table is never reached: 3 steps up, 6 at 450 and 3 down. With a minTimeCount of 6,
// 5 steps become one at 1000 and four at 900.
INSTANTIATE_TEST_SUITE_P(
    Table, DynamicTest,
    ::testing::Values(
        SDynamicCase{0, 3, {"B1", "S1000", "S700", "E", "B1", "S900", "E"}},
        SDynamicCase{0, 5, {"B1", "S1000", "S700", "S500", "E", "B1", "S600", "S900", "E"}},
        SDynamicCase{0, 12, {"B1", "S1000", "S700", "S500", "E", "B6", "S450", "E", "B1", "S450", "S600", "S900", "E"}},
        SDynamicCase{6, 5, {"B1", "S1000", "E", "B4", "S900", "E"}}));

TEST_F(RampModifierTest, scaleChargesTheScaledTimes)
{
    IOPI::CStepperRampStrategyScale scale(0.5, MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(Times{1000, 800}));
    std::int32_t timeUs = 5000;
    EXPECT_EQ(run(scale, 2, &timeUs), (Lines{"B1", "S500", "S400", "E"}));
    // The budget is charged with what the sink saw, not with the child's own times: 5000 - (500 +
    // 400) = 4100, where the unscaled times would leave 3200.
    EXPECT_EQ(timeUs, 4100);
    // A new factor takes effect with the next run: 2000 + 1600 are charged, which leaves 1400 of
    // 5000.
    scale.setFactor(2.0);
    timeUs = 5000;
    EXPECT_EQ(run(scale, 2, &timeUs), (Lines{"B1", "S2000", "S1600", "E"}));
    EXPECT_EQ(timeUs, 1400);
}

TEST_F(RampModifierTest, bestSpeedChoosesTheSlowestChildThatFitsOrTheFastest)
{
    const auto slow = MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(Times{1000});
    const auto fast = MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(Times{900});
    // Both orders of the children are tried, because the choice must depend on their times and not
    // on their position.
    for (const bool slowFirst : {true, false}) {
        IOPI::CStepperRampStrategyBestSpeed best;
        best.setFastest(false);
        best.addChild(slowFirst ? slow : fast);
        best.addChild(slowFirst ? fast : slow);
        // The slow child needs exactly this budget, so a ramp that uses up the time to the last
        // microsecond still counts as fitting.
        std::int32_t timeUs = 1000;
        EXPECT_EQ(run(best, 1, &timeUs), (Lines{"B1", "S1000", "E"})) << slowFirst;

        best.setFastest(true);
        // Must be set again, since run() has written the remaining time back.
        timeUs = 1000;
        EXPECT_EQ(run(best, 1, &timeUs), (Lines{"B1", "S900", "E"})) << slowFirst;
    }
}

TEST_F(RampModifierTest, delayAndWaitingAsLateAsPossibleSplitPauses)
{
    // The pause is cut into pieces of 10000 at most, and the rest of 5000 comes last. It uses no
    // steps, hence the count of 0, and it charges the budget even below zero.
    IOPI::CStepperRampStrategyDelay delay(25000);
    std::int32_t timeUs = 0;
    EXPECT_EQ(run(delay, 0, &timeUs), (Lines{"B1", "D10000", "D10000", "D5000", "E"}));
    EXPECT_EQ(timeUs, -25000);

    IOPI::CStepperRampStrategyAsLateAsPossible late;
    late.addChild(MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(Times{300, 200}));
    // The child needs 300 + 200 = 500 of the 1500, so a pause of 1000 is put in front and the
    // steps end just as the budget reaches 0.
    timeUs = 1500;
    EXPECT_EQ(run(late, 2, &timeUs), (Lines{"B1", "D1000", "E", "B1", "S300", "S200", "E"}));
    EXPECT_EQ(timeUs, 0);
}

TEST_F(RampModifierTest, stepRangeRunsTheLowerStrategyUpToItsRange)
{
    // The parentheses matter: Times(10, 1) is ten steps of 1, while braces would make a list of
    // the two values 10 and 1. Each child is as long as the count it is asked for.
    IOPI::CStepperRampStrategyStepRange range(10, MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(Times(10, 1)),
                                              MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(Times(11, 2)));
    // The limit itself still belongs to the lower strategy; 11 is the first count for the upper
    // one. Entry 0 is the block line, so entry 1 is the first step.
    EXPECT_EQ(run(range, 10).at(1), "S1");
    EXPECT_EQ(run(range, 11).at(1), "S2");
}

// Strategy files with proxies in a data directory of their own.
class ProxyFileTest : public RampModifierTest {
protected:
    void SetUp() override
    {
        RampModifierTest::SetUp();
        // The files name their strategies by TYPE, so the types have to be registered before
        // anything is loaded.
        registerRampTypes();
        // A writable array, because mkdtemp() replaces the X characters in place with the name it
        // has chosen.
        char pattern[] = "/tmp/vxk-proxies-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = fs::canonical(pattern);
        fs::create_directories(m_root / "bin" / "AppData");
        // The factory gets the path of a program in bin, and load() can then open "Proxies.xml" by
        // its bare name from the AppData directory beside it. The program itself needn't exist.
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory((m_root / "bin" / "Program").string()));
        TCSI::Channel::IOPI.setCurrentLevel(TCSI::kWarning);
    }

    void TearDown() override
    {
        // The factory is global, so it is removed before its directory disappears and can't leak
        // into the next test.
        FSAI::IAbstractFactory::destroyInstance();
        std::error_code ignored;
        // The overload with an error code doesn't throw, so a failed clean-up can't fail the test.
        fs::remove_all(m_root, ignored);
        RampModifierTest::TearDown();
    }

    // Count is written as the SIZE of the list and has to match the number of elements in the
    // text. The root is new on each call, so nothing of an earlier load remains in it.
    bool load(const std::string& strategies, std::int32_t count)
    {
        // The stream is a temporary that is closed at the end of this statement, so the file is
        // complete when it is read below.
        std::ofstream(m_root / "bin" / "AppData" / "Proxies.xml")
            << "<OBJECT><CStepperRampStrategyRoot><StrategyName>root</StrategyName><Strategies SIZE=\"" << count
            << "\">" << strategies << "</Strategies></CStepperRampStrategyRoot></OBJECT>";
        m_strategies = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
        return m_strategies->load("Proxies.xml");
    }

    // The names go into the XML unescaped, so they must not contain markup characters.
    static std::string proxy(const std::string& name, const std::string& target)
    {
        return "<Element TYPE=\"CStepperRampStrategyProxy\"><StrategyName>" + name +
               "</StrategyName><RealStrategyName>" + target + "</RealStrategyName></Element>";
    }

    fs::path m_root;
    MMU::CRcPtr<IOPI::CStepperRampStrategyRoot> m_strategies;
};

TEST_F(ProxyFileTest, proxyBehavesAsItsTarget)
{
    // The alias stands before its target in the file, so a proxy must be able to refer to a
    // strategy that is read after it.
    ASSERT_TRUE(load(proxy("alias", "real") +
                         "<Element TYPE=\"CStepperRampStrategySimpleRamp\"><StrategyName>real</StrategyName>"
                         "<Ramp SIZE=\"2\">7 8</Ramp></Element>",
                     2))
        << takeTrace();
    IStepperRampStrategy::Ptr alias = m_strategies->findByName("alias");
    ASSERT_TRUE(alias);
    // The proxy has no steps of its own; the 2 comes from the target's ramp.
    EXPECT_EQ(alias->getMinimumSteps(), 2);
    EXPECT_EQ(run(*alias, 2), (Lines{"B1", "S7", "S8", "E"}));
}

TEST_F(ProxyFileTest, loopsAndUnknownTargetsAreRefusedAtLoad)
{
    struct SCase {
        std::string strategies;
        std::int32_t count;
        const char* error;
    };
    // The first two cases are loops of length one and two. The last two are no proxies: they show
    // that an empty ramp and a missing child are refused in the same way.
    const std::vector<SCase> cases{
        {proxy("a", "a"), 1, "runs itself again"},
        {proxy("a", "b") + proxy("b", "a"), 2, "runs itself again"},
        {proxy("a", "nowhere"), 1, "names the unknown strategy 'nowhere'"},
        {"<Element TYPE=\"CStepperRampStrategyDynamicSymetric\"><StrategyName>d</StrategyName>"
         "<Ramp SIZE=\"0\"></Ramp></Element>",
         1, "refused: \"Ramp\" needs 1 to 256 step times"},
        {"<Element TYPE=\"CStepperRampStrategyScale\"><StrategyName>s</StrategyName><Factor>2</Factor>"
         "<Strategy TYPE=\"NULL\"/></Element>",
         1, "needs its \"Strategy\""},
    };
    for (const SCase& item : cases) {
        EXPECT_FALSE(load(item.strategies, item.count)) << item.error;
        // One bad element refuses the whole file, and the root is left without children, so no
        // half-loaded strategy can be found by name.
        EXPECT_TRUE(m_strategies->getChildren().empty());
        // Taking the trace also empties it, so each case is matched against its own message.
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(item.error), std::string::npos) << trace;
        EXPECT_TRUE(m_strategies->findByName("a").isNull());
    }
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace hwiotest
