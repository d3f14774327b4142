// The embroidery thread-tension calculation: direction and classification of each new stitch, the tensions of the
// straight, zigzag and corner rules, the filter, the strategy chosen by draft mode and thread type, and the stored forms.
#include "EmmDesignFixture.h"

#include "support/StreamRoundTrip.h"

#include "EBYI/CMsgEBYStitchingStatus.h"
#include "EMMCmd/CAdjustThreadTension.h"
#include "EMMCmd/CCalculateThreadTension.h"
#include "EMMCmd/CDesignParameters.h"
#include "EMMCmd/CFSStrategyFactory.h"
#include "EMMCmd/CThreadTensionStrategy.h"
#include "SERI/IStreamer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using EMMStrategiesNG::CCalculateThreadTension;
using EMMStrategiesNG::CThreadTensionStrategy;
using EMMStrategiesNG::CThreadTensionStrategyConfig;

// One queued item as the rule reads it.
struct SQueued {
    // The trailing defaults let a test name just offset and length; since the constructor is not
    // explicit, a braced list such as {10, 0, 10} converts to an item.
    SQueued(std::int32_t dxValue, std::int32_t dyValue, std::int32_t lengthValue, std::int32_t directionValue = 0,
            std::int32_t changeValue = 0, std::string labelValue = "", double tensionValue = 0.0)
        : dx(dxValue),
          dy(dyValue),
          length(lengthValue),
          direction(directionValue),
          change(changeValue),
          label(std::move(labelValue)),
          tension(tensionValue)
    {
    }
    std::int32_t dx{0};
    std::int32_t dy{0};
    std::int32_t length{0};
    std::int32_t direction{0};
    std::int32_t change{0};
    std::string label;
    double tension{0.0};
};

// One item as the rule leaves it.
struct SResult {
    // Filled from a braced list in classify(), so the order of the fields must match the order of
    // the values there.
    std::string label;
    double tension{0.0};
    std::int32_t length{0};
    std::int32_t direction{0};
    std::int32_t change{0};
};

// Round numbers that make the expected tensions easy to work out by hand. Factors between two
// lengths are interpolated, while thread usage and release angle jump at 20 and 40.
void fillTables(CThreadTensionStrategyConfig& c)
{
    c.threadUsageSL1 = 1.5;
    c.releaseAngleSL1 = 100.0;
    c.stitchLength2 = 20;
    c.threadUsageSL2 = 2.5;
    c.releaseAngleSL2 = 110.0;
    c.stitchLength3 = 40;
    c.threadUsageSL3 = 3.5;
    c.releaseAngleSL3 = 120.0;
    c.zzMinSL = 10;
    c.zzMinSLFac = 0.8;
    c.zzMidSL = 20;
    c.zzMidSLFac = 0.9;
    c.zzMaxSL = 40;
    c.zzMaxSLFac = 1.0;
    // A floor for the tension: with the base tension 4.0, a result below 1.0 is lifted to 1.0.
    c.zzOFSMin = 1.0;
    c.gsMinSL = 10;
    c.gsMinSLFac = 1.0;
    // The "High" factors replace the normal ones when the stitch direction lies inside the sector
    // set in SetUp.
    c.gsMinSLHighFac = 1.5;
    c.gsMidSL = 20;
    c.gsMidSLFac = 1.2;
    c.gsMidSLHighFac = 1.6;
    c.gsMaxSL = 40;
    c.gsMaxSLFac = 1.4;
    c.gsMaxSLHighFac = 1.7;
    c.gsOFSMin = 1.0;
    // Turns are sorted by two thresholds: one of 45 degrees lies between 20 and 60 and takes the
    // low reductions 0.9 and 0.95, one of 90 takes 0.5 and 0.6. "prev" applies to the item before
    // the turn, "this" to the turning item.
    c.zMinLowAngle = 20;
    c.prevLowReduction = 0.9;
    c.thisLowReduction = 0.95;
    c.zMinAngle = 60;
    c.prevReduction = 0.5;
    c.thisReduction = 0.6;
}

// The calculation lives on m_thread and works on a queue of five items: it classifies item 3, may
// rewrite items 1 and 2 before it, and looks ahead to item 4. Tests build the queue with
// queueWith(), run it through classify() and compare the values left in the items.
class EmmCalculateThreadTension : public emmtest::EmmDesignFixture {
protected:
    void SetUp() override
    {
        EmmDesignFixture::SetUp();
        // The base tension T that the factors are multiplied by in all the expected values below.
        broadcastFloat(EMMCmd::CDesignParameters::kThreadTensionId, 4.0F);
        m_calc = makeOn<CCalculateThreadTension>(m_thread);
        // One item for a straight run, two for a zigzag: the reported length is the stitch's own
        // in the first case and the mean of items 3 and 4 in the second.
        m_calc->m_gsRange = 1;
        m_calc->m_zzRange = 2;
        // The sector is given in degrees from 0 to 360, whereas items store signed directions;
        // straight down is stored as -90 and compared as 270.
        m_calc->m_gsStartHighAngle = 265;
        m_calc->m_gsEndHighAngle = 275;
        // "HaseMitStdFaden" is left out on purpose: the selection test needs one combination that
        // has no strategy.
        for (const char* name : {"KroeteMitStdFaden", "HaseMitMetallicFaden", "KroeteMitMetallicFaden"}) {
            auto strategy = std::make_unique<CThreadTensionStrategy>();
            strategy->setStrategyName(name);
            // All three get the same tables, so switching the strategy changes the selected name
            // but no number.
            fillTables(strategy->getConfig());
            m_calc->getStrategies().push_back(std::move(strategy));
        }
        // Selection is by name among the configured strategies, so it has to follow the loop.
        m_calc->selectStrategy("KroeteMitStdFaden");
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_calc);
        EmmDesignFixture::TearDown();
    }

    // Place 0 holds the selected "KroeteMitStdFaden" just as long as the list keeps the order of
    // SetUp; a test that reorders it must change the tables first.
    CThreadTensionStrategyConfig& tables() { return m_calc->getStrategies()[0]->getConfig(); }

    // Runs the rule over the items and answers items 1 to 3 as it left them.
    std::vector<SResult> classify(const std::vector<SQueued>& items)
    {
        std::vector<SResult> results;
        // The queue is built, processed and destroyed on m_thread. Plain copies of the values go
        // out, because the items die with the queue.
        runOn(m_thread, [&] {
            EMMCmd::CDriveSpeedQueue queue;
            for (const SQueued& q : items) {
                auto item = std::make_unique<EMMCmd::CDriveSpeedItem>();
                item->setOffset(q.dx, q.dy);
                item->setStitchLength(q.length);
                // The first auxiliary value carries the direction of a stitch, the second its
                // change of direction against the stitch before.
                item->setAuxValue1(q.direction);
                item->setAuxValue2(q.change);
                item->setText(q.label);
                item->setThreadTension(q.tension);
                queue.push_back(std::move(item));
            }
            m_calc->processQueue(queue);
            // Every item is copied in queue order, so r[3] is item 3 of the queue.
            for (const auto& item : queue) {
                results.push_back({item->getText(), item->getThreadTension(), item->getStitchLength(),
                                   item->getAuxValue1(), item->getAuxValue2()});
            }
        });
        return results;
    }

    std::unique_ptr<CCalculateThreadTension> m_calc;
};

// Items 0 to 2 as given, item 3 the stitch classified, item 4 one more ahead.
std::vector<SQueued> queueWith(const SQueued& item2, const SQueued& item3, const SQueued& item4 = SQueued(10, 0, 10))
{
    // Items 0 and 1 carry the tensions 3.0 and 4.0, which the tests of the item before a corner
    // and of the filter build on.
    return {{10, 0, 10, 0, 0, "", 3.0}, {10, 0, 10, 0, 0, "", 4.0}, item2, item3, item4};
}

// Positive dy points up: (0, 15) gives 90. Angles above 180 are stored less 360, so (-15, -15) is
// 225 and becomes -135.
TEST_F(EmmCalculateThreadTension, direction_isMeasuredFromTheRight_counterClockwise_signedAbove180)
{
    struct SCase {
        std::int32_t dx;
        std::int32_t dy;
        std::int32_t direction;
    };
    const SCase cases[] = {{15, 0, 0}, {0, 15, 90}, {-15, 0, 180}, {0, -15, -90}, {-15, -15, -135}, {15, 15, 45}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        // Item 2 goes the same way: a straight run.
        const std::vector<SResult> r = classify(queueWith({10, 0, 10, c.direction, 0}, {c.dx, c.dy, 15}));
        EXPECT_EQ(r[3].direction, c.direction);
        EXPECT_EQ(r[3].change, 0);
        EXPECT_EQ(r[3].label, "GS");
    }
}

// The factor at 15 is the mean of the neighbouring table entries: (1.0 + 1.2) / 2 = 1.1, and
// inside the sector (1.5 + 1.6) / 2 = 1.55.
TEST_F(EmmCalculateThreadTension, straightRun_takesTheFactorAtItsLength_highInsideTheSector)
{
    // 15 lies half-way from 10 to 20: 1.1 x 4.0; straight down is 270 degrees, inside 265..275: 1.55 x 4.0.
    std::vector<SResult> r = classify(queueWith({10, 0, 10, 0, 0}, {15, 0, 15}));
    EXPECT_NEAR(r[3].tension, 4.4, 1e-9);
    EXPECT_EQ(r[3].length, 15);
    r = classify(queueWith({10, 0, 10, -90, 0}, {0, -15, 15}));
    EXPECT_NEAR(r[3].tension, 6.2, 1e-9);
    // Above the longest band the factor stays; never below min(T, "GS_OFSMin").
    r = classify(queueWith({10, 0, 10, 0, 0}, {100, 0, 100}));
    // 100 lies beyond the last entry at 40, so its factor 1.4 is kept: 1.4 x 4.0 = 5.6.
    EXPECT_NEAR(r[3].tension, 5.6, 1e-9);
    // A factor of 0.1 would give 0.4, below the floor of 1.0, so the floor is the result.
    tables().gsMinSLFac = 0.1;
    r = classify(queueWith({10, 0, 10, 0, 0}, {5, 0, 5}));
    EXPECT_NEAR(r[3].tension, 1.0, 1e-9);
}

// The basting factor replaces the one from the table and is not multiplied with it: 0.5 x 4.0 =
// 2.0, where both together would give 2.2. It needs the parameter switched on and the status still
// in the first layer.
TEST_F(EmmCalculateThreadTension, whileBastingStitchesAreInserted_theStraightRunTakesTheBastingFactor)
{
    m_calc->m_gsBastingFac = 0.5;
    broadcastLong(EMMCmd::CDesignParameters::kInsertBastingStitchesId, 1);
    runOn(m_sender,
          [] { EBYI::CMsgEBYStitchingStatus::CMsgEBYStitchingStatusSender().sendMsgEBYStitchingStatus(0, 0, 0, 0); });
    std::vector<SResult> r = classify(queueWith({10, 0, 10, 0, 0}, {15, 0, 15}));
    EXPECT_NEAR(r[3].tension, 2.0, 1e-9);
    // Past the first layer the basting is done.
    runOn(m_sender,
          [] { EBYI::CMsgEBYStitchingStatus::CMsgEBYStitchingStatusSender().sendMsgEBYStitchingStatus(0, 1, 0, 0); });
    // The same stitch with the parameter still on: the changed layer alone brings back 1.1 x 4.0.
    r = classify(queueWith({10, 0, 10, 0, 0}, {15, 0, 15}));
    EXPECT_NEAR(r[3].tension, 4.4, 1e-9);
}

// What item 2 did decides the case: its stored change of 90 makes the sharp turn of item 3 a
// zigzag, a stored change of 0 makes it a corner.
TEST_F(EmmCalculateThreadTension, twoSharpTurnsMakeAZigzag_oneMakesACornerOfTwoItems)
{
    // Item 2 turned by 90 and item 3 turns by 90: zigzag over two items (15 and 25: 20, factor 0.9).
    std::vector<SResult> r = classify(queueWith({10, 0, 10, 0, 90, "Z", 2.0}, {0, 15, 15}, {0, 25, 25}));
    // The mean length of 20 is written back into item 3 and picks the factor: 0.9 x 4.0 = 3.6.
    EXPECT_EQ(r[3].label, "ZZ");
    EXPECT_EQ(r[3].length, 20);
    EXPECT_EQ(r[3].change, 90);
    EXPECT_NEAR(r[3].tension, 3.6, 1e-9);
    // An item 2 of a corner takes the zigzag tension too.
    EXPECT_NEAR(r[2].tension, 3.6, 1e-9);

    // Only item 3 turns sharply: both are the corner, reduced by 0.5 and 0.6.
    r = classify(queueWith({10, 0, 10, 0, 0, "", 5.0}, {0, 15, 15}));
    EXPECT_EQ(r[2].label, "Z");
    EXPECT_EQ(r[3].label, "Z");
    // Item 2 is calculated anew: 0.5 x 4.0 = 2.0, not half of its queued 5.0.
    EXPECT_NEAR(r[2].tension, 2.0, 1e-9);
    // Tensions come out in steps of 0.05: 1.1 x 4.0 x 0.6 = 2.64 becomes 2.65.
    EXPECT_NEAR(r[3].tension, 2.65, 1e-9);
    // Without m_enablePPrevReduction the item before the corner keeps its 4.0.
    EXPECT_NEAR(r[1].tension, 4.0, 1e-9);
}

TEST_F(EmmCalculateThreadTension, aSlightTurn_isACornerWithTheLowReductions)
{
    // 45 degrees: above "Z_MinLowAngle" 20, below "Z_MinAngle" 60.
    const std::vector<SResult> r = classify(queueWith({10, 0, 10, 0, 0}, {15, 15, 21}));
    EXPECT_EQ(r[3].change, 45);
    EXPECT_EQ(r[3].label, "Z");
    EXPECT_NEAR(r[2].tension, 3.6, 1e-9);
    // The factor at 21 is 1.2 + 0.2 x 1/20 = 1.21; 1.21 x 4.0 x 0.95 = 4.598, which becomes 4.6 in
    // steps of 0.05.
    EXPECT_NEAR(r[3].tension, 4.6, 1e-9);
}

TEST_F(EmmCalculateThreadTension, theItemBeforeACorner_isAdapted_andASingleOutlierIsSmoothed)
{
    m_calc->m_enablePPrevReduction = true;
    // Item 2 at 2.0 and item 0 at 3.0: item 1 between them.
    std::vector<SResult> r = classify(queueWith({10, 0, 10, 0, 0}, {0, 15, 15}));
    // The mean of its neighbours, (3.0 + 2.0) / 2, in place of the queued 4.0.
    EXPECT_NEAR(r[1].tension, 2.5, 1e-9);

    // Set after the corner check, so the filter cannot touch the values compared there.
    tables().singleFilter = true;
    // 4.0, 5.0, 4.0 around item 2: it takes its neighbour's.
    r = classify(queueWith({10, 0, 10, 0, 0, "", 5.0}, {10, 0, 10}));
    EXPECT_NEAR(r[3].tension, 4.0, 1e-9);
    EXPECT_NEAR(r[2].tension, 4.0, 1e-9);
}

// The rule needs an item ahead of the one it classifies. The sharp turn in item 3 would make a
// corner in a queue of five; with item 4 removed, neither label nor tension is written.
TEST_F(EmmCalculateThreadTension, aQueueOfFourItems_staysAsItIs)
{
    std::vector<SQueued> items = queueWith({10, 0, 10, 0, 0, "x", 5.0}, {0, 15, 15});
    items.pop_back();
    const std::vector<SResult> r = classify(items);
    ASSERT_EQ(r.size(), 4U);
    EXPECT_EQ(r[2].label, "x");
    EXPECT_EQ(r[3].label, "");
    EXPECT_NEAR(r[3].tension, 0.0, 1e-9);
    EXPECT_NEAR(r[2].tension, 5.0, 1e-9);
}

// The bands include their lower limit: 19 is still in the first, 20 opens the second and 40 the
// third, which has no upper end. Nothing is interpolated here.
TEST_F(EmmCalculateThreadTension, releaseAngleAndThreadUsage_followTheStitchLengthBands)
{
    runOn(m_thread, [&] {
        EXPECT_DOUBLE_EQ(m_calc->getReleaseAngle(19), 100.0);
        EXPECT_DOUBLE_EQ(m_calc->getReleaseAngle(20), 110.0);
        EXPECT_DOUBLE_EQ(m_calc->getReleaseAngle(40), 120.0);
        EXPECT_DOUBLE_EQ(m_calc->getThreadUsage(5), 1.5);
        EXPECT_DOUBLE_EQ(m_calc->getThreadUsage(39), 2.5);
        EXPECT_DOUBLE_EQ(m_calc->getThreadUsage(400), 3.5);
    });
}

// Draft mode picks "Hase" or "Kroete", thread type 1 or 0 picks "MitMetallicFaden" or
// "MitStdFaden", and each broadcast looks up the combined name. The draft flag is remembered even
// when that lookup finds nothing, which is why the thread type alone then leads to
// "HaseMitMetallicFaden".
TEST_F(EmmCalculateThreadTension, draftModeAndThreadType_chooseTheStrategy_anAbsentNameKeepsTheSelection)
{
    auto selected = [&] { return m_calc->getSelectedStrategy()->getStrategyName(); };
    // Draft mode alone names "Hase", which is not configured.
    broadcastBool(CCalculateThreadTension::kEnableDraftModeId, true);
    EXPECT_EQ(selected(), "KroeteMitStdFaden");
    broadcastLong(CCalculateThreadTension::kSpecialThreadTypeId, 1);
    EXPECT_EQ(selected(), "HaseMitMetallicFaden");
    broadcastBool(CCalculateThreadTension::kEnableDraftModeId, false);
    EXPECT_EQ(selected(), "KroeteMitMetallicFaden");
    broadcastLong(CCalculateThreadTension::kSpecialThreadTypeId, 0);
    EXPECT_EQ(selected(), "KroeteMitStdFaden");
    // "HaseMitStdFaden" is not configured.
    broadcastBool(CCalculateThreadTension::kEnableDraftModeId, true);
    EXPECT_EQ(selected(), "KroeteMitStdFaden");
    // A broadcast without a value changes nothing.
    broadcast(CCalculateThreadTension::kSpecialThreadTypeId, nullptr);
    EXPECT_EQ(selected(), "KroeteMitStdFaden");
}

// Writes a calculation, reads it into a new object and compares. Reductions of 0.1 and 0.15 come
// back as 0.2, the smallest value accepted, while the other values return unchanged.
TEST_F(EmmCalculateThreadTension, storedForm_selectsKroeteMitStdFaden_raisesSmallReductions_andSkipsUnknownElements)
{
    // Must precede the swap below, since tables() addresses place 0 and not a name.
    tables().prevReduction = 0.1;
    tables().thisReduction = 0.15;
    m_calc->m_enableOfsStrategy = true;
    // The first strategy is read last: "KroeteMitStdFaden" is chosen by name, not by place.
    std::swap(m_calc->getStrategies()[0], m_calc->getStrategies()[2]);
    std::string text;
    runOn(m_thread, [&] { text = streamroundtrip::writeXmlFile(*m_calc); });
    ASSERT_NE(text.find("EMM_CalculateThreadTension"), std::string::npos) << text;
    ASSERT_NE(text.find("OFSStrategyConfiguration"), std::string::npos) << text;

    std::unique_ptr<CCalculateThreadTension> read = makeOn<CCalculateThreadTension>(m_thread);
    runOn(m_thread, [&] { EXPECT_EQ(streamroundtrip::readXmlFile(text, *read), SERI::kStateGood); });
    ASSERT_EQ(read->getStrategies().size(), 3U);
    ASSERT_NE(read->getSelectedStrategy(), nullptr);
    EXPECT_EQ(read->getSelectedStrategy()->getStrategyName(), "KroeteMitStdFaden");
    EXPECT_TRUE(read->isStrategyEnabled());
    EXPECT_EQ(read->m_zzRange, 2);
    const CThreadTensionStrategyConfig& config = read->getSelectedStrategy()->getConfig();
    EXPECT_DOUBLE_EQ(config.prevReduction, 0.2);
    EXPECT_DOUBLE_EQ(config.thisReduction, 0.2);
    EXPECT_DOUBLE_EQ(config.gsMidSLHighFac, 1.6);
    EXPECT_EQ(config.stitchLength3, 40);
    destroyOn(m_thread, read);

    // A strategy element of a class the factory does not know is an Error line and left out.
    const std::size_t at = text.rfind("\"CThreadTensionStrategy\"");
    ASSERT_NE(at, std::string::npos);
    std::string unknown = text;
    unknown.replace(at, std::string("\"CThreadTensionStrategy\"").size(), "\"CUnknownStrategy\"");
    read = makeOn<CCalculateThreadTension>(m_thread);
    // Tracing starts after the good read, so the trace holds the lines of the second read alone.
    beginTrace();
    runOn(m_thread, [&] { streamroundtrip::readXmlFile(unknown, *read); });
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("CFSStrategyFactory: unknown class CUnknownStrategy"), std::string::npos) << trace;
    // The two known strategies are still loaded: an unknown element is skipped and does not stop
    // the reading.
    EXPECT_EQ(read->getStrategies().size(), 2U);
    EXPECT_TRUE(assertions().empty());
    destroyOn(m_thread, read);
}

// The queue has five items, so its length is not the reason why it stays unchanged; the missing
// strategy is. The three calls on the bare object share a single error line.
TEST_F(EmmCalculateThreadTension, withoutASelectedStrategy_theQueueStays_theQueriesAnswer0_withOneErrorLine)
{
    std::unique_ptr<CCalculateThreadTension> bare = makeOn<CCalculateThreadTension>(m_thread);
    beginTrace();
    runOn(m_thread, [&] {
        EMMCmd::CDriveSpeedQueue queue;
        for (int i = 0; i < 5; ++i) {
            auto item = std::make_unique<EMMCmd::CDriveSpeedItem>();
            item->setOffset(0, 15);
            item->setStitchLength(15);
            item->setThreadTension(1.25);
            queue.push_back(std::move(item));
        }
        bare->processQueue(queue);
        EXPECT_NEAR(queue[3]->getThreadTension(), 1.25, 1e-9);
        EXPECT_EQ(queue[3]->getText(), "");
        EXPECT_DOUBLE_EQ(bare->getReleaseAngle(10), 0.0);
        EXPECT_DOUBLE_EQ(bare->getThreadUsage(10), 0.0);
    });
    const std::string trace = takeTrace();
    const std::string line = "No thread tension strategy selected";
    const std::size_t first = trace.find(line);
    ASSERT_NE(first, std::string::npos) << trace;
    // A second search starting one character after the first hit must find nothing, which proves
    // that the line was not repeated.
    EXPECT_EQ(trace.find(line, first + 1), std::string::npos) << trace;
    EXPECT_TRUE(assertions().empty());
    destroyOn(m_thread, bare);
}

TEST_F(EmmCalculateThreadTension, theFactory_makesTheCalculationAndStrategies_andRefusesOtherNames)
{
    auto& factory = EMMStrategiesNG::CFSStrategyFactory::getInstance();
    std::unique_ptr<SERI::IComplexType> calc;
    // Made on m_thread like every calculation in these tests, and released there at the end; the
    // plain strategy object is made and destroyed on the test's thread.
    runOn(m_thread, [&] { calc.reset(factory.create("EMM_CalculateThreadTension")); });
    std::unique_ptr<SERI::IComplexType> strategy(factory.create("CThreadTensionStrategy"));
    // A null result of the factory fails here as well, because dynamic_cast of a null pointer
    // gives null.
    EXPECT_NE(dynamic_cast<CCalculateThreadTension*>(calc.get()), nullptr);
    EXPECT_NE(dynamic_cast<CThreadTensionStrategy*>(strategy.get()), nullptr);
    beginTrace();
    // An unknown name gives null and a trace line, but no assertion, so a faulty file cannot halt
    // the program through the factory.
    EXPECT_EQ(factory.create("CSomethingElse"), nullptr);
    EXPECT_NE(takeTrace().find("CFSStrategyFactory: unknown class CSomethingElse"), std::string::npos);
    EXPECT_TRUE(assertions().empty());
    runOn(m_thread, [&] { calc.reset(); });
}

// Reads a hand-written element, which pins the tag names of the stored form; a renamed tag would
// go unnoticed if the test wrote the text itself.
TEST_F(EmmCalculateThreadTension, theAdjustment_isStoredWithItsFourAttributes)
{
    std::unique_ptr<EMMStrategiesNG::CAdjustThreadTension> adjust =
        makeOn<EMMStrategiesNG::CAdjustThreadTension>(m_thread, m_thread);
    const std::string text =
        "<root><EMM_AdjustThreadTension ID=\"1\" VERSION=\"0\"><MaxOfs>9.0</MaxOfs>"
        "<ModificationCount>3</ModificationCount><ModificationFactor>1.1</ModificationFactor>"
        "<ModifyOfsOnStart>1</ModifyOfsOnStart></EMM_AdjustThreadTension></root>";
    EXPECT_EQ(streamroundtrip::readXmlFile(text, *adjust), SERI::kStateGood);
    EXPECT_DOUBLE_EQ(adjust->getMaxOfs(), 9.0);
    EXPECT_EQ(adjust->getModificationCount(), 3);
    EXPECT_DOUBLE_EQ(adjust->getModificationFactor(), 1.1);
    EXPECT_TRUE(adjust->getModifyOfsOnStart());
    destroyOn(m_thread, adjust);
}

}  // namespace
