// The phases of the shaft's window: the command getters fetch and correct the next stitch, the coordinate distributor splits it into needle and feed moves, corrects them and sets the thread tension.
#include "AxesFixture.h"
#include "FakeMotionHost.h"

#include "support/CStateRecorder.h"
#include "support/FileBytes.h"
#include "support/StreamRoundTrip.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcAxisFabricFeedX.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcAxisThreadTension.h"
#include "SWC/CSwcCommandGetterMixedSystem.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcCoordDistributor.h"
#include "SWC/CSwcLogicalAxis.h"
#include "SWC/CSwcTTShifterStrategyDependingOnDirectionAndScalings.h"
#include "SWC/CSwcTTShifterStrategyRegularPracticalStitchPattern.h"
#include "SWC/CSwcThreadTensionStrategies.h"

#include "FFYI/CMsgFFYSetWorkFeedMm.h"
#include "FFYI/CMsgFFYWorkFeedStateChanged.h"
#include "NPXI/CMsgNPXMoveToPositionMm.h"
#include "NPXI/CMsgNPXStateChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "USP/CUniversalSewingProcessor.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace axestest {
namespace {

using motiontest::boolParameter;
using motiontest::CFakeMotionHost;
using motiontest::floatParameter;
using motiontest::listParameter;
using motiontest::longParameter;
using motiontest::makeCommand;
using motiontest::number;

// The two action kinds given to makeCommand. The difference matters below: the stitch-in-stitch
// test counts a sewing command but passes over a move.
constexpr std::int32_t kSew = 10;
constexpr std::int32_t kMove = 11;

// Reads the configuration from the test data, replaces the text of the named elements and parses
// the result. Each key must already stand in the file as a plain element without attributes or
// children, or the expectation fails. The value is used as a regex replacement inside XML, so it
// must be free of characters special to either.
std::unique_ptr<SWC::CSwcConfiguration> configurationWith(
    std::initializer_list<std::pair<const char*, std::string>> keys)
{
    std::string text = testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/SWC::CSwcConfiguration1.xml");
    for (const auto& [key, value] : keys) {
        const std::regex element("<" + std::string(key) + ">[^<]*<");
        EXPECT_TRUE(std::regex_search(text, element)) << key;
        // The match ends with the opening bracket of the closing tag and the replacement puts it
        // back. With key BalanceXResolution and value 0.01, only the text between the two tags
        // changes.
        text = std::regex_replace(text, element, "<" + std::string(key) + ">" + value + "<");
    }
    auto configuration = std::make_unique<SWC::CSwcConfiguration>();
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so needs a void
    // function.
    EXPECT_EQ(streamroundtrip::readXmlFile(text, *configuration), SERI::kStateGood);
    return configuration;
}

// The real axes behind the fake controller and processor; the needle and the
// feed Y have their devices (taps on their moves) and a range each.
class StitchPhases : public AxesFixture {
protected:
    void SetUp() override
    {
        AxesFixture::SetUp();
        // The value table, the moves switch and the stitch-in-stitch sums are shared by the whole
        // process. They are reset here so that a test does not begin with what an earlier one left
        // behind.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        SWC::CSwcLogicalAxis::setMovesEnabled(true);
        SWC::CSwcCoordDistributor::resetStitchInStitchSums();
        // The tap turns each needle move into one line, for example "npx 2 last 0 next 2 b0", so a
        // test can compare whole sequences of moves as text.
        m_npx = &tap(NPXI::CMsgNPXMoveToPositionMm::getClassChannel(), [](const MSGI::IMessage& message) {
            const auto& move = static_cast<const NPXI::CMsgNPXMoveToPositionMm&>(message);
            float last = 0.0F;
            float next = 0.0F;
            move.getLastMm(last);
            move.getNextMm(next);
            return "npx " + number(move.getMm()) + " last " + number(last) + " next " + number(next) + " b" +
                   std::to_string(move.getBehavior());
        });
        m_ffy = &tap(FFYI::CMsgFFYSetWorkFeedMm::getClassChannel(), [](const MSGI::IMessage& message) {
            return "ffy " + number(static_cast<const FFYI::CMsgFFYSetWorkFeedMm&>(message).getFeedMm());
        });
        // The feed dog is up.
        PARI::CCurrentValueTable::getInstance().store(boolParameter(55, true));
        // The axis server is created before the state messages below are sent, so it exists when
        // they bring the ranges of the needle and the feed.
        onScriptThread([] { SWC::CSwcAxisServer::getInstance(); });
        publishNpx(0);
        // Gives the feed Y its range of -4.5 to 4.5 mm over -100 to 100 steps while both nullable
        // values stay empty.
        runOn(m_listenerThread, [] {
            FFYI::CMsgFFYWorkFeedStateChanged::CMsgFFYWorkFeedStateChangedSender sender;
            sender.sendMsgFFYWorkFeedStateChanged(PARI::CNullableValue<std::int32_t>(), PARI::CNullableValue<double>(),
                                                  -100, 100, -4.5F, 4.5F, 0, 0.0F);
        });
        // The resolution is fixed here because the balance test computes with it; a different
        // value in the data file would otherwise change its results.
        m_configuration = configurationWith({{"DefaultThreadTensionShifter", ""}, {"BalanceXResolution", "0.01"}});
        m_host.configuration = m_configuration.get();
        // Built last, when the host has its configuration and the axes have their ranges.
        m_distributor = makeOn<SWC::CSwcCoordDistributor>(m_scriptThread, &m_host, m_scriptThread);
    }
    void TearDown() override
    {
        // The reverse of the set-up: the distributor that uses the axes goes before the server
        // that holds them, each on the script thread. The shared switch and table are then put
        // back for the next test.
        destroyOn(m_scriptThread, m_distributor);
        onScriptThread([] { SWC::CSwcAxisServer::destroyInstance(); });
        SWC::CSwcLogicalAxis::setMovesEnabled(true);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        AxesFixture::TearDown();
    }
    // The needle at `steps` of -45..45 steps on -4.5..4.5 mm (0.1 mm a step).
    void publishNpx(std::int32_t steps)
    {
        runOn(m_listenerThread, [steps] {
            NPXI::CMsgNPXStateChanged::CMsgNPXStateChangedSender sender;
            sender.sendMsgNPXStateChanged(PARI::CNullableValue<std::int32_t>(steps), -45, 45, -4.5F, 4.5F, 0, 0.0F);
        });
    }
    void run(std::function<void(SWC::CSwcCoordDistributor&)> work)
    {
        onScriptThread([this, &work] { work(*m_distributor); });
    }
    void start()
    {
        // Needed by the tests that drive the state machine. Those that only call a getter or a
        // check work on a distributor that has not been started.
        run([](SWC::CSwcCoordDistributor& distributor) { distributor.startBehavior(); });
    }
    Lines moves()
    {
        // Needle lines come first and feed lines after them, whatever the order in which they were
        // sent. A result shows the order within each axis, not between the two.
        Lines lines;
        for (std::string& line : m_npx->take()) {
            // Only lines built from a needle move are kept here, while the feed tap's lines are
            // taken over unfiltered.
            if (line.rfind("npx", 0) == 0) {
                lines.push_back(std::move(line));
            }
        }
        for (std::string& line : m_ffy->take()) {
            lines.push_back(std::move(line));
        }
        return lines;
    }
    // The mixed-system getter's stitch through `processTrigger`.
    USPI::RcUspDualLayeredCommandPtr trigger()
    {
        // The pointer is carried out of the script thread's work. It stays empty when the getter
        // is suspended or the host has no command.
        USPI::RcUspDualLayeredCommandPtr result;
        run([&result](SWC::CSwcCoordDistributor& distributor) {
            result = distributor.getMixedSystemGetter().processTrigger();
        });
        return result;
    }

    // The taps are returned by reference from the fixture's tap and are not owned here.
    CChannelTap* m_npx{nullptr};
    CChannelTap* m_ffy{nullptr};
    CFakeMotionHost m_host;
    std::unique_ptr<SWC::CSwcConfiguration> m_configuration;
    std::unique_ptr<SWC::CSwcCoordDistributor> m_distributor;
};

// ---- the command getters ---------------------------------------------------------

TEST_F(StitchPhases, stitchLength_isTheFeedYUnlessTheOrientationTurnsTheStitch)
{
    // The two angles are added before they are judged. 700 + 25 = 725 is 5 degrees past two full
    // turns, so the length is the vector of 3 and 4, which is 5; 360 + 360 is no turn and gives 4.
    // Close to a full turn there is a tolerance, as 0.005 and 359.995 show, but below zero it is
    // narrower: -0.0005 still counts as straight and -0.002 does not.
    struct Case {
        float pattern;
        float combination;
        const char* length;
    };
    // A feed of 3 mm across and 4 mm along: 4 alone, 5 as a vector.
    const Case cases[] = {{0.0F, 0.0F, "4"},     {360.0F, 0.0F, "4"},   {0.005F, 0.0F, "4"},
                          {359.995F, 0.0F, "4"}, {-0.0005F, 0.0F, "4"}, {90.0F, 0.0F, "5"},
                          {-0.002F, 0.0F, "5"},  {700.0F, 25.0F, "5"},  {360.0F, 360.0F, "4"}};
    for (const Case& item : cases) {
        m_host.element[334] = floatParameter(334, item.pattern);
        m_host.element[338] = floatParameter(338, item.combination);
        m_host.commands.push_back(makeCommand(kSew, 0.0, 3.0, 4.0));
        // Lines from earlier steps are dropped, so that the expectation sees the length report
        // alone.
        m_host.take();
        trigger();
        EXPECT_EQ(m_host.take(), Lines{std::string("length ") + item.length + " at 0,0"})
            << item.pattern << " + " << item.combination;
    }
}

TEST_F(StitchPhases, stitchLength_isZeroWhenTheSegmentWentBackOrTheCommandSuppressesIt_andSkippedOnceAfterAReset)
{
    m_host.segment = 3;
    // The fetch itself takes the sequence from segment 3 back to 2. The getter has to compare the
    // segment before and after it, and the feed of 2 mm is then reported as 0.
    m_host.segmentAfterFetch = 2;
    m_host.commands.push_back(makeCommand(kSew, 0.0, 0.0, 2.0));
    trigger();
    EXPECT_EQ(m_host.take(), Lines{"length 0 at 0,2"});

    // The segment now stays at 2 across the fetch, so the zero can only come from the command's
    // own null-stitch flag.
    m_host.segment = 2;
    USPI::RcUspDualLayeredCommandPtr suppressed = makeCommand(kSew, 0.0, 0.0, 2.0);
    suppressed->setIsNullStitch(true);
    m_host.commands.push_back(suppressed);
    trigger();
    EXPECT_EQ(m_host.take(), Lines{"length 0 at 0,2"});

    m_host.commands.push_back(makeCommand(kSew, 0.0, 0.0, 2.0));
    m_host.commands.push_back(makeCommand(kSew, 0.0, 0.0, 2.0));
    // The skip holds for one report. The first trigger leaves no line at all, not even a length of
    // 0, and the second reports its 2 mm again.
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.getMixedSystemGetter().setSkipLengthReport(true); });
    trigger();
    EXPECT_EQ(m_host.take(), Lines{});
    trigger();
    EXPECT_EQ(m_host.take(), Lines{"length 2 at 0,2"});
}

TEST_F(StitchPhases, aSuspendedGetter_fetchesNothingAndChangesNothing)
{
    m_host.commands.push_back(makeCommand(kSew, 1.0, 0.0, 2.0));
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.setZRGInsertSecuringStitchesIsActive(true); });
    EXPECT_FALSE(trigger());
    // The getter stops before the fetch, so the queued command is not lost: the trigger after the
    // release returns it.
    EXPECT_EQ(m_host.fetches, 0);
    EXPECT_EQ(m_host.take(), Lines{});
    // Still raised because the getter did no work. The trigger after the release lowers it, and so
    // does one that finds no command.
    EXPECT_TRUE(m_host.pin1);
    EXPECT_FALSE(m_distributor->getPreviousCommand());

    run([](SWC::CSwcCoordDistributor& distributor) { distributor.setZRGInsertSecuringStitchesIsActive(false); });
    EXPECT_TRUE(trigger());
    EXPECT_FALSE(m_host.pin1);
    // A fetched command is remembered as the previous one, which the suspended trigger had left
    // empty.
    EXPECT_TRUE(m_distributor->getPreviousCommand());
}

TEST_F(StitchPhases, noCommand_isToldToTheControllerAndGivesAnEmptyResult)
{
    EXPECT_FALSE(trigger());
    EXPECT_EQ(m_host.take(), Lines{"no command"});
    // Unlike a suspended getter, one that asks in vain still lowers the pin.
    EXPECT_FALSE(m_host.pin1);
}

TEST_F(StitchPhases, aNeedlePositionBeyondTheNeedleAxis_isSentAsItsLimitAndWrittenBack)
{
    struct Case {
        double x;
        double sent;
    };
    // The limits are those of the needle range published in the set-up: 6.0 becomes 4.5, -7.25
    // becomes -4.5, and 1.25 lies inside and stays. The returned command carries the sent value,
    // so later readers see the position really used.
    const Case cases[] = {{6.0, 4.5}, {-7.25, -4.5}, {1.25, 1.25}};
    for (const Case& item : cases) {
        m_host.commands.push_back(makeCommand(kSew, item.x, 0.0, 1.0));
        const USPI::RcUspDualLayeredCommandPtr command = trigger();
        ASSERT_TRUE(command);
        EXPECT_DOUBLE_EQ(command->getAbsoluteX(), item.sent) << item.x;
    }
    // Without allowed needle-bar ranges the check refuses every position.
    EXPECT_EQ(m_host.rangeViolations, 3);
}

TEST_F(StitchPhases, aBreakAtTheEnd_isDueOnTheLastSegmentOrTheSequencesEnd)
{
    struct Case {
        std::int32_t value;
        std::int32_t segment;
        std::int32_t endY;
        std::int32_t endZ;
        bool due;
    };
    // Set on the pattern: due on the last segment while the end count is at most 2.
    const Case cases[] = {{0, 2, 3, 0, false}, {1, 2, 3, 2, true}, {1, 1, 3, 2, false}, {1, 2, 3, 3, false}};
    for (const Case& item : cases) {
        m_host.element[98] = longParameter(98, item.value);
        m_host.segment = item.segment;
        m_host.endY = item.endY;
        m_host.endZ = item.endZ;
        bool due = false;
        run([&due](SWC::CSwcCoordDistributor& distributor) {
            due = distributor.getMixedSystemGetter().isBreakAtEndDue();
        });
        EXPECT_EQ(due, item.due) << item.value << " " << item.segment << " " << item.endZ;
    }
    m_host.element.erase(98);
    // Starts as true, so the false expected below must have been written by the call.
    bool due = true;
    run([&due](SWC::CSwcCoordDistributor& distributor) { due = distributor.getMixedSystemGetter().isBreakAtEndDue(); });
    EXPECT_FALSE(due);
}

// ---- the distributor: balance, ranges, look-ahead ------------------------------

TEST_F(StitchPhases, theBalance_movesTheFeedsWithinTheAxisRange_butNotForPatternType44)
{
    struct Case {
        std::int32_t patternType;
        float balanceX;
        double feedX;
        double balanced;
    };
    // Resolution 0.01: a balance of 1 moves the feed X by 1 mm; without a
    // fabric-feed X device the range is 1.08.
    const Case cases[] = {{0, 0.2F, 0.5, 0.7}, {0, 1.0F, 0.5, 1.08}, {0, -2.0F, 0.5, -1.08}, {44, 1.0F, 0.5, 0.5}};
    for (const Case& item : cases) {
        m_host.element[59] = longParameter(59, item.patternType);
        m_host.element[12] = floatParameter(12, item.balanceX);
        const USPI::RcUspDualLayeredCommandPtr command = makeCommand(kSew, 0.0, item.feedX, 2.0);
        run([&command](SWC::CSwcCoordDistributor& distributor) { distributor.processSewingCommand(command); });
        EXPECT_NEAR(command->getFabricFeedX(), item.balanced, 1e-6) << item.patternType << " " << item.balanceX;
    }
    // A selective segment balances only the actions that ask for it.
    m_host.element[59] = longParameter(59, 0);
    m_host.element[293] = boolParameter(293, true);
    m_host.element[188] = boolParameter(188, false);
    const USPI::RcUspDualLayeredCommandPtr command = makeCommand(kMove, 0.0, 0.5, 2.0);
    run([&command](SWC::CSwcCoordDistributor& distributor) { distributor.processMoveCommand(command); });
    EXPECT_DOUBLE_EQ(command->getFabricFeedX(), 0.5);
    // Processing a move also leaves a mark on the distributor, apart from what it does to the
    // command.
    EXPECT_TRUE(m_distributor->isMoveFlagSet());
}

TEST_F(StitchPhases, theNeedleBarRanges_moveAPositionIntoTheNearestRange_andTheBarrierStopsAtItsZone)
{
    // The list holds pairs of lower and upper bounds: -4 to -1 and 1 to 4, with a gap between
    // them.
    m_host.store[373] = listParameter(373, {-4.0, -1.0, 1.0, 4.0});
    struct Case {
        double position;
        double corrected;
        bool wasCorrected;
    };
    // Margin: half the needle step of 0.1.
    const Case cases[] = {{-5.0, -3.95, true}, {-0.2, -1.05, true}, {0.3, 1.05, true},
                          {4.5, 3.95, true},   {2.0, 2.0, false},   {-1.03, -1.03, false}};
    for (const Case& item : cases) {
        double position = item.position;
        bool corrected = false;
        bool allowed = false;
        run([&](SWC::CSwcCoordDistributor& distributor) {
            allowed = distributor.checkNeedleBarRange(position, true, corrected);
        });
        EXPECT_TRUE(allowed) << item.position;
        EXPECT_NEAR(position, item.corrected, 1e-9) << item.position;
        EXPECT_EQ(corrected, item.wasCorrected) << item.position;
    }
    // Not corrected, a position in a gap is refused.
    double position = 0.0;
    bool corrected = false;
    bool allowed = true;
    run([&](SWC::CSwcCoordDistributor& distributor) {
        allowed = distributor.checkNeedleBarRange(position, false, corrected);
    });
    EXPECT_FALSE(allowed);

    // The barrier: the needle stands at 2.0 inside the zone 1.0 to 3.0.
    m_host.store[373] = listParameter(373, {-4.5, 4.5});
    m_host.store[515] = listParameter(515, {-4.5, -3.0, 1.0, 3.0});
    m_host.rangeCorrected = true;
    // 20 steps of 0.1 mm put the needle at 2.0. The zone that counts is the one it stands in, not
    // the one nearest to the target.
    publishNpx(20);
    // A target beyond the zone stops one whole needle step inside its edge: 4.0 gives 3.0 - 0.1 =
    // 2.9 and -2.0 gives 1.0 + 0.1 = 1.1. This margin is twice that of the ranges. 2.5 lies inside
    // the zone and passes unchanged.
    for (const auto& [target, stopped] : std::vector<std::pair<double, double>>{{4.0, 2.9}, {-2.0, 1.1}, {2.5, 2.5}}) {
        position = target;
        run([&](SWC::CSwcCoordDistributor& distributor) {
            distributor.checkNeedleBarRange(position, true, corrected);
        });
        EXPECT_NEAR(position, stopped, 1e-9) << target;
    }
}

TEST_F(StitchPhases, theStitchInStitchTest_mergesNudgesOrLeavesByItsMode)
{
    m_host.element[669] = longParameter(669, 5);
    // Feeds of 0.03 and 0.04 make a stitch of only 0.05 mm, short enough to be merged in mode 5.
    // Its feeds go into the running sums.
    USPI::RcUspDualLayeredCommandPtr small = makeCommand(kSew, 0.0, 0.03, 0.04);
    bool merged = false;
    run([&](SWC::CSwcCoordDistributor& distributor) { merged = distributor.hasStitchInStitchSituation(*small); });
    EXPECT_TRUE(merged);
    // A move neither merges nor touches the sums.
    USPI::RcUspDualLayeredCommandPtr move = makeCommand(kMove, 0.0, 0.01, 0.01);
    run([&](SWC::CSwcCoordDistributor& distributor) { merged = distributor.hasStitchInStitchSituation(*move); });
    EXPECT_FALSE(merged);
    // The sum still holds only the sewing stitch's 0.04; with the move added it would be 0.05.
    EXPECT_NEAR(SWC::CSwcCoordDistributor::getStitchInStitchSumY(), 0.04, 1e-12);
    // Moving 0.1 mm away resets them.
    USPI::RcUspDualLayeredCommandPtr away = makeCommand(kSew, 0.0, 0.0, 0.1);
    run([&](SWC::CSwcCoordDistributor& distributor) { merged = distributor.hasStitchInStitchSituation(*away); });
    EXPECT_FALSE(merged);
    // Exact equality is meant: the sum is set to zero, not reduced to it.
    EXPECT_EQ(SWC::CSwcCoordDistributor::getStitchInStitchSumY(), 0.0);

    // Mode 3 nudges the needle by half a millimetre instead.
    m_host.element[669] = longParameter(669, 3);
    // The shift goes toward the middle of the axis in both cases: -4.2 + 0.5 = -3.7 and 2.0 - 0.5
    // = 1.5. The answer is false because the moved stitch is sewn on its own and not merged.
    for (const auto& [x, nudged] : std::vector<std::pair<double, double>>{{-4.2, -3.7}, {2.0, 1.5}}) {
        // The sums outlive a command, so without this reset the second case would start from the
        // first one's feeds.
        SWC::CSwcCoordDistributor::resetStitchInStitchSums();
        USPI::RcUspDualLayeredCommandPtr command = makeCommand(kSew, x, 0.0, 0.05);
        run([&](SWC::CSwcCoordDistributor& distributor) { merged = distributor.hasStitchInStitchSituation(*command); });
        EXPECT_FALSE(merged);
        EXPECT_NEAR(command->getAbsoluteX(), nudged, 1e-12);
    }
    // Mode 0 and an unmonitored command answer false at once.
    m_host.element[669] = longParameter(669, 0);
    // The same command was merged in mode 5 above, so the mode alone makes the difference.
    run([&](SWC::CSwcCoordDistributor& distributor) { merged = distributor.hasStitchInStitchSituation(*small); });
    EXPECT_FALSE(merged);
}

TEST_F(StitchPhases, theLookAhead_mergesFallingStitchesWithThePlainSumOfTheirFeeds_atMostEightRounds)
{
    start();
    m_host.element[669] = longParameter(669, 5);
    m_host.commands.push_back(makeCommand(kSew, 0.0, 0.0, 1.0));
    // Starting the combination fetches the first command; the three queued after it are left for
    // the window entry.
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.toSWCStartCurrentCombination(); });
    // Two stitches that fall into each other, then one that moves away.
    m_host.commands.push_back(makeCommand(kSew, 1.0, 0.01, 0.01));
    m_host.commands.push_back(makeCommand(kSew, 1.0, 0.01, 0.01));
    m_host.commands.push_back(makeCommand(kSew, 2.0, 1.0, 2.0));
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.toNotifyEnterRelativeCoordsWindow(); });
    ASSERT_TRUE(m_distributor->getCurrentCommand());
    // One fetch at the start and three in this single phase, since the first two stitches fall
    // into each other and the third ends the search.
    EXPECT_EQ(m_host.fetches, 4);
    // Feed X is 0.01 + 0.01 + 1.0 = 1.02 and feed Y is 0.01 + 0.01 + 2.0 = 2.02. Nothing of the
    // merged stitches' feed is lost, so the fabric still ends up where the pattern wants it.
    EXPECT_NEAR(m_distributor->getCurrentCommand()->getFabricFeedX(), 1.02, 1e-12);
    EXPECT_NEAR(m_distributor->getCurrentCommand()->getFabricFeedY(), 2.02, 1e-12);

    // Every command asks to be merged: eight fetches, then the phase ends.
    m_host.element[669] = longParameter(669, 0);
    USPI::RcUspDualLayeredCommandPtr merging = makeCommand(kSew, 0.0, 0.0, 1.0);
    merging->setIsStitchInStitch(true);
    // The host serves this same object on every fetch, so the supply never runs dry and only the
    // limit on rounds can end the phase.
    m_host.repeat = merging;
    m_host.fetches = 0;
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.toNotifyEnterRelativeCoordsWindow(); });
    EXPECT_EQ(m_host.fetches, SWC::CSwcCoordDistributor::kMaxLookAheadRounds);

    // A break ends it at once.
    merging->setBreakAtEnd(1);
    m_host.fetches = 0;
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.toNotifyEnterRelativeCoordsWindow(); });
    EXPECT_EQ(m_host.fetches, 1);
}

TEST_F(StitchPhases, theTraversingRanges_freeTheFeedXWhenTheStitchTurnsOrIsBalanced)
{
    struct Case {
        float orientation;
        float balanceX;
        bool free;
    };
    // Whole turns count as straight, and so does 359.995; 370 is 10 degrees past a turn and frees
    // the axis. The last case shows that a balance alone is enough, even without a turn.
    const Case cases[] = {{0.0F, 0.0F, false}, {360.0F, 0.0F, false}, {359.995F, 0.0F, false},
                          {90.0F, 0.0F, true}, {370.0F, 0.0F, true},  {0.0F, 0.5F, true}};
    for (const Case& item : cases) {
        m_host.element[334] = floatParameter(334, item.orientation);
        m_host.element[12] = floatParameter(12, item.balanceX);
        run([](SWC::CSwcCoordDistributor& distributor) {
            // Of these limits the test follows the feed X group: the stroke 0.5 and the bounds
            // -0.3 and 0.3.
            distributor.setMaxDifferenceCoords(2.0F, -2.0F, 2.0F, 0.0F, 0.0F, 0.0F, 0.5F, -0.3F, 0.3F, 4.0F, -4.0F,
                                               4.0F, true);
        });
        SWC::CSwcLogicalAxis& feedX = *SWC::CSwcAxisServer::getInstance().getRelativeX();
        if (item.free) {
            // When freed, the passed limits are replaced by 1.08 both ways, the range of a feed X
            // without a device. The narrow ones would cut off the sideways movement that a turn or
            // a balance adds.
            EXPECT_FLOAT_EQ(feedX.getMaxTraversingRangeMmLowerBound(), -1.08F) << item.orientation;
            EXPECT_FLOAT_EQ(feedX.getMaxTraversingRangeMmUpperBound(), 1.08F) << item.orientation;
            EXPECT_FLOAT_EQ(feedX.getMaxStroke(), 1.08F) << item.orientation;
        } else {
            EXPECT_FLOAT_EQ(feedX.getMaxTraversingRangeMmLowerBound(), -0.3F) << item.orientation;
            EXPECT_FLOAT_EQ(feedX.getMaxTraversingRangeMmUpperBound(), 0.3F) << item.orientation;
            EXPECT_FLOAT_EQ(feedX.getMaxStroke(), 0.5F) << item.orientation;
        }
    }
}

TEST_F(StitchPhases, tieUpStitches_andThePendingHandOver_reachTheProcessor)
{
    start();
    // Parameter 394 unset: one tie-up stitch.
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.doApplyStitchCountParameter(); });
    settle();
    EXPECT_EQ(m_host.take(), Lines{"tie-up 1"});
    m_host.store[394] = longParameter(394, 3);
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.doApplyStitchCountParameterIfSet(); });
    settle();
    EXPECT_EQ(m_host.take(), Lines{"tie-up 3"});

    // The last coupled needle position goes over on the 0.001 grid.
    m_host.commands.push_back(makeCommand(kSew, 0.0, 0.0, 1.0));
    run([](SWC::CSwcCoordDistributor& distributor) {
        distributor.toSWCStartCurrentCombination();
        // 1.23456 becomes 1.235 on the grid. The combination is started first so that the
        // distributor holds a command, and the host's lines from that start are dropped before the
        // hand-over.
        distributor.setLastCoupledX(1.23456F);
    });
    m_host.take();
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.doProcessPendingCommand(7); });
    // No settle is needed here, because the hand-over takes place within the call; the 7 is passed
    // on as given.
    EXPECT_EQ(m_host.take(), Lines{"pending reference 1.235 7"});
}

// ---- the thread tension ------------------------------------------------------------

// The processor's current scope as the thread-tension axis reads it.
class CCurrentScope : public USP::CUniversalSewingProcessor {
public:
    // Looks at the parameter id alone and ignores pattern, segment and action. An id that was not
    // entered gives an empty reference.
    PARI::CParameterRef getElementOf(std::int32_t /*pattern*/, std::int32_t /*segment*/, std::int32_t /*action*/,
                                     std::int32_t paramId) override
    {
        const auto found = m_parameters.find(paramId);
        return found != m_parameters.end() ? found->second : PARI::CParameterRef();
    }

    std::map<std::int32_t, PARI::CParameterRef> m_parameters;
};

// Serves change requests of one parameter and notes each as "<id>=<value>".
class CParameterServer : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    // The tests build this on the listener thread, where its messages are handled, while take is
    // called from the test's own thread. The mutex guards the lines between the two.
    explicit CParameterServer(std::int32_t id) { setServing(id, true); }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(std::to_string(parameter->getId()) + "=" + number(parameter->getValue()->getFloat()));
    }
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Lines lines;
        // The swap empties the list under the lock, so a line arriving meanwhile goes to this
        // result or to the next one and is not lost.
        lines.swap(m_lines);
        return lines;
    }

private:
    std::mutex m_mutex;
    Lines m_lines;
};

class StitchPhasesTension : public StitchPhases {
protected:
    void SetUp() override
    {
        StitchPhases::SetUp();
        // The operator's tension 0.5, the stored backup 0.62; no shifter is configured.
        PARI::CParameterRef tension = floatParameter(14, 0.5F);
        m_host.element[14] = tension;
        m_host.element[616] = floatParameter(616, 0.62F);
        // The distributor is started here for all tension tests; the lines this leaves at the host
        // are dropped so that each test begins with an empty list.
        start();
        m_host.take();
    }
    SWC::CSwcLogicalAxis& tensionAxis() { return *SWC::CSwcAxisServer::getInstance().getThreadTension(); }
};

TEST_F(StitchPhasesTension, hidden_keepsTheParameterAndGivesTheAxisTheChangeAsOffset)
{
    m_host.store[418] = boolParameter(418, false);
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.doApplyStitchParameters(); });
    EXPECT_TRUE(m_distributor->isHiddenHandlerSelected());
    // The offset is the stored backup less the operator's tension: 0.62 - 0.5 = 0.12. The axis
    // makes up the difference while the parameter stays at 0.5, so no write reaches the host.
    EXPECT_NEAR(tensionAxis().getOffset(), 0.12F, 1e-6);
    EXPECT_EQ(m_host.take(), Lines{});
}

TEST_F(StitchPhasesTension, transparent_writesTheTensionOnItsGrid_twiceWhileTheOperatorKeepsTheDefault)
{
    m_host.store[418] = boolParameter(418, true);
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.doApplyStitchParameters(); });
    EXPECT_FALSE(m_distributor->isHiddenHandlerSelected());
    // The offset must be zero here, because the parameter itself now carries the whole change and
    // an offset would count it twice.
    EXPECT_FLOAT_EQ(tensionAxis().getOffset(), 0.0F);
    // The value comes from the backup 0.62, rounded to the grid point 0.624. While the operator
    // has no value of his own, it goes to layer 0 and to layer 2.
    EXPECT_EQ(m_host.take(), (Lines{"write 14 0.624 layer 0 forced", "write 14 0.624 layer 2 forced"}));

    // The operator's own value: written once.
    m_host.element[14]->setUserFloat(0.7F);
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.doApplyStitchParameters(); });
    EXPECT_EQ(m_host.take(), Lines{"write 14 0.624 layer 0 forced"});
}

TEST_F(StitchPhasesTension, transparent_doesNotMoveTheAxisWhileTheOperatorHoldsATemporaryTension)
{
    // The axis reads the tension from the shared processor and sends it to the server of 300.
    clearAssertions();
    auto processor = std::make_unique<CCurrentScope>();
    processor->m_parameters[14] = m_host.element[14];
    // The helper gets a plain pointer to a local object, so it has to be cleared before the
    // processor goes out of scope at the end of the test.
    SWC::CSWCHelper::setProcessor(processor.get());
    std::unique_ptr<CParameterServer> server = makeOn<CParameterServer>(m_listenerThread, 300);
    m_host.store[418] = boolParameter(418, true);
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.doApplyStitchParameters(); });
    settle();
    EXPECT_EQ(server->take(), Lines{"300=0.62"});

    // A clone is changed and not the original, so that the new value stands over the operator's
    // setting as a temporary one.
    PARI::CParameterRef temporary(m_host.element[14]->clone());
    temporary->setValue(new PARI::CVariant(0.9F));
    m_host.element[14] = temporary;
    // Host and processor must hold the same reference, since the distributor reads the tension
    // from the one and the axis from the other.
    processor->m_parameters[14] = temporary;
    // A different backup gives the distributor a new tension to apply. Without it the empty result
    // below could simply mean that nothing had changed.
    m_host.element[616] = floatParameter(616, 0.3F);
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.doApplyStitchParameters(); });
    settle();
    EXPECT_EQ(server->take(), Lines{});
    // The server is destroyed on the thread that made it, and the shared processor pointer is
    // cleared while the object still exists.
    destroyOn(m_listenerThread, server);
    SWC::CSWCHelper::setProcessor(nullptr);
}

TEST_F(StitchPhasesTension, thePatternKind_selectsItsStrategyOnlyWhenEnabled_elseTheShifterByName)
{
    m_configuration = configurationWith({{"DefaultThreadTensionShifter", "TTSNeedlePositionControlled"}});
    // The host keeps a plain pointer, so it must be given the new configuration as soon as the old
    // one is released and before the next call into the distributor.
    m_host.configuration = m_configuration.get();
    SWC::ISwcThreadTensionStrategy* named = m_distributor->getStrategies().findShifter("TTSNeedlePositionControlled");
    // Parameter 564 is not set yet, so the kind 4 is ignored and the configured name decides.
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.onParameterChanged(longParameter(391, 4)); });
    EXPECT_EQ(m_distributor->getSelectedShifter(), named);
    m_host.store[564] = boolParameter(564, true);
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.onParameterChanged(longParameter(391, 4)); });
    EXPECT_EQ(m_distributor->getSelectedShifter(), &m_distributor->getStrategies().getRegularPractical());
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.onParameterChanged(longParameter(391, 9)); });
    // With 564 on, a kind without a strategy selects none at all; the configured name does not
    // step in, although it is still set.
    EXPECT_EQ(m_distributor->getSelectedShifter(), nullptr);
    // A name that differs only in case selects none.
    m_configuration = configurationWith({{"DefaultThreadTensionShifter", "ttsNeedlePositionControlled"}});
    m_host.configuration = m_configuration.get();
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.selectShifterByName(); });
    EXPECT_EQ(m_distributor->getSelectedShifter(), nullptr);
}

TEST_F(StitchPhasesTension, theDirectionalSelection_needsParameter565_andOnlyThenForwardsTheAngle)
{
    m_host.element[334] = floatParameter(334, 45.0F);
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.onParameterValue(longParameter(402, 5)); });
    EXPECT_EQ(m_distributor->getSelectedDirectional(), nullptr);
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.doForwardAxisValue(floatParameter(334, 45.0F)); });
    // Without a selected strategy even the parameter itself is not forwarded, not only the angle.
    EXPECT_EQ(m_host.take(), Lines{});

    m_host.store[565] = boolParameter(565, true);
    // The value 402 is sent again because the selection is made when that parameter arrives;
    // setting 565 alone does not bring it about.
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.onParameterValue(longParameter(402, 5)); });
    EXPECT_EQ(m_distributor->getSelectedDirectional(), &m_distributor->getStrategies().getDirectionAndScalings());
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.doForwardAxisValue(floatParameter(334, 45.0F)); });
    EXPECT_EQ(m_host.take(), (Lines{"forward 334", "direction 45"}));
}

// ---- the state machine and the phases ------------------------------------------------

// Records the stitch each applied update carries.
class CRecordingDistributor : public SWC::CSwcCoordDistributor {
public:
    using CSwcCoordDistributor::CSwcCoordDistributor;
    // Replaces the real update, so the test sees which stitch number arrives and no axis or
    // command is involved.
    void doUpdateCurrentStitch(std::int32_t stitch) override { applied.push_back(stitch); }

    std::vector<std::int32_t> applied;
};

TEST_F(StitchPhases, queuedUpdates_eachDistributorAppliesItsLatestStitch_onceWhileOneWaits)
{
    auto first = makeOn<CRecordingDistributor>(m_scriptThread, &m_host, m_scriptThread);
    auto second = makeOn<CRecordingDistributor>(m_scriptThread, &m_host, m_scriptThread);
    onScriptThread([&] {
        first->startBehavior();
        second->startBehavior();
    });
    // All asked while the thread is busy: the events wait in its queue.
    onScriptThread([&] {
        first->updateCurrentStitch(3);
        second->updateCurrentStitch(7);
        first->updateCurrentStitch(5);
        first->updateCurrentStitch(6);
    });
    settle();
    // 3 and 5 are overwritten while the first event waits, so one update with 6 remains. The
    // waiting number belongs to each distributor: the 7 of the second one is untouched by the
    // first one's requests.
    EXPECT_EQ(first->applied, (std::vector<std::int32_t>{6}));
    EXPECT_EQ(second->applied, (std::vector<std::int32_t>{7}));
    // Once applied, the next request queues again; one dropped while the machine runs does too.
    m_host.running = true;
    onScriptThread([&] { first->updateCurrentStitch(8); });
    settle();
    m_host.running = false;
    onScriptThread([&] { first->updateCurrentStitch(9); });
    settle();
    EXPECT_EQ(first->applied, (std::vector<std::int32_t>{6, 9}));
    destroyOn(m_scriptThread, second);
    destroyOn(m_scriptThread, first);
}

TEST_F(StitchPhases, sequence_phasesSilenceAndQueuedUpdates)
{
    CStateRecorder recorder;
    recorder.watch(*m_distributor);
    // Each command has its own mix of signs for needle and feed, so the moves below can be told
    // apart by stitch.
    m_host.commands.push_back(makeCommand(kSew, -2.0, 0.0, 2.5));
    m_host.commands.push_back(makeCommand(kSew, 2.0, 0.0, -2.5));
    m_host.commands.push_back(makeCommand(kSew, -2.0, 0.0, 2.5));
    start();
    EXPECT_EQ(recorder.take(), (Lines{"Enter working", "Enter sewing", "Enter active"}));

    // While the machine stands the combination starts with its first stitch.
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.toSWCStartCurrentCombination(); });
    settle();
    EXPECT_EQ(recorder.take(),
              (Lines{"Transition sewing->sewing", "Exit active", "Exit sewing", "Enter sewing", "Enter active",
                     "Transition sewing->sewing", "Exit active", "Exit sewing", "Enter sewing", "Enter active"}));
    EXPECT_EQ(moves(), Lines{});

    m_host.take();
    // Two full turns of the shaft, absolute phase first, each call in its own piece of work on the
    // script thread.
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.toNotifyEnterAbsoluteCoordsWindow(); });
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.toNotifyEnterRelativeCoordsWindow(); });
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.toNotifyEnterAbsoluteCoordsWindow(); });
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.toNotifyEnterRelativeCoordsWindow(); });
    settle();
    EXPECT_EQ(recorder.take(),
              (Lines{"Transition active->active", "Exit active", "Enter active", "Transition active->active",
                     "Exit active", "Enter active", "Transition active->active", "Exit active", "Enter active",
                     "Transition active->active", "Exit active", "Enter active"}));
    // The needle runs one stitch ahead of the feed: it goes to 2 and -2, the positions of the
    // second and third command, while the feeds 2.5 and -2.5 are those of the first and second.
    // The needle has to be in place for the next penetration before the fabric's following move is
    // due.
    EXPECT_EQ(moves(), (Lines{"npx 2 last 0 next 2 b0", "npx -2 last 2 next -2 b0", "ffy 2.5", "ffy -2.5"}));
    Lines penetrations;
    // Only the lines about parameter 392 are compared; what else the host noted in the four phases
    // is left unchecked here.
    for (const std::string& line : m_host.take()) {
        if (line.rfind("controller 392", 0) == 0) {
            penetrations.push_back(line);
        }
    }
    EXPECT_EQ(penetrations, (Lines{"controller 392 0", "controller 392 0"}));

    // Silent: the phases move nothing.
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.toEnterSilentMode(); });
    // Silence turns off a switch shared by all logical axes, not one of this distributor, so
    // leaving the silent state has to turn it on again.
    EXPECT_FALSE(SWC::CSwcLogicalAxis::areMovesEnabled());
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.toNotifyEnterAbsoluteCoordsWindow(); });
    run([](SWC::CSwcCoordDistributor& distributor) { distributor.toExitSilentMode(); });
    EXPECT_TRUE(SWC::CSwcLogicalAxis::areMovesEnabled());
    settle();
    // The phase notification is dropped and not deferred: after the return to active no phase
    // follows.
    EXPECT_EQ(recorder.take(), (Lines{"Transition active->silent", "Exit active", "Enter silent",
                                      "Drop toNotifyEnterAbsoluteCoordsWindow_CSwcCoordDistributor_Event#31002",
                                      "Transition silent->active", "Exit silent", "Enter active"}));
    EXPECT_EQ(moves(), Lines{});

    // While the machine runs a queued update is dropped, an immediate one applied.
    m_host.running = true;
    // The update with 3 is asked first, but the record shows the drop of the start ahead of it,
    // because the update waits in the queue. The update with 4 comes after both, so immediately
    // means in spite of the running machine, not ahead of the queue.
    run([](SWC::CSwcCoordDistributor& distributor) {
        distributor.updateCurrentStitch(3);
        distributor.toSWCStartCurrentCombination();
        distributor.updateCurrentStitchImmediately(4);
    });
    settle();
    EXPECT_EQ(recorder.take(), (Lines{"Drop toSWCStartCurrentCombination_CSwcCoordDistributor_Event#31004",
                                      "Drop evSwcUpdateCurrentStitch#2201", "Transition sewing->sewing", "Exit active",
                                      "Exit sewing", "Enter sewing", "Enter active"}));
}

}  // namespace
}  // namespace axestest
