// The module design data: the look-ahead queue built from the stitch data, the stop reasons of its items, the
// restart after the design's end, the manual-cut stop, and the layer and design times.
#include "EmmDesignFixture.h"

#include "EMMCmd/CDesignParameters.h"
#include "EMMCmd/CDriveSpeedItem.h"
#include "EMMCmd/IAdjustThreadTension.h"
#include "EMMCmd/ICalculateThreadTension.h"
#include "EBYI/CMsgEBYTraceBufferElement.h"
#include "EBYI/CMsgEBYTriggerThreadTensionStrategy.h"
#include "SYMI/CConfirmationToken.h"
#include "TCSI/CPlainTextWriter.h"
#include "support/CStepWaiter.h"
#include "MSGI/IMsgChannel.h"
#include "MSGI/IMsgSender.h"
#include "PARI/CCurrentValueTable.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <memory>
#include <string>
#include <vector>

namespace {

using EMMCmd::CDesignParameters;
using EMMCmd::CDriveSpeedItem;
using emmtest::CTestDesign;
using emmtest::SLayer;
using emmtest::SStitch;
using Kind = EBYI::CEBYStitches::EStitchKind;

constexpr std::uint8_t S = EBYI::CEBYStitches::kStitch;
constexpr std::uint8_t J = EBYI::CEBYStitches::kJump;
constexpr std::uint8_t EOL = EBYI::CEBYStitches::kEndOfLayer;
constexpr std::uint8_t EOD = EBYI::CEBYStitches::kEndOfDesign;
constexpr std::uint8_t TRIM = EBYI::CEBYStitches::kTrim;

class EmmDesignQueue : public emmtest::EmmDesignFixture {
protected:
    using Rows = std::vector<SItem>;

    // Sends the data first and then fills the queue from it. The queue is not emptied here, so a
    // test that loads several designs calls emptyBuffer() in between. Without a layer list the
    // design gets one default layer.
    void load(const std::vector<SStitch>& stitches, const std::vector<SLayer>& layers = {SLayer{}})
    {
        sendStitchData(emmtest::makeStitches(stitches, layers));
        onDesign([](CTestDesign& design) { design.loadBuffer(); });
    }
};

// Each design's queue right after loading, as the edge cases of the queue's building ask.
TEST_F(EmmDesignQueue, loadingADesign_queuesItsItemsWithTheirStopReasons)
{
    struct SCase {
        const char* what;
        std::vector<SStitch> stitches;
        std::vector<SLayer> layers;
        // A row is the item's kind, stitch index and x and y position. A jump carries the data of
        // the place where it lands: in the second case the jump record 2 at x 80 and the stitch 3
        // at x 100 become the single row {7, 3, 100, 0}.
        Rows expected;
    };
    // The queue runs on past the design's end, so each design appears several times over. In the
    // first case the end is the tenth row and the jump back still follows it as the eleventh. In
    // the third case the layer stop sits at x 10 in the first round, on the stitch before the
    // jump, but at x 50 in later rounds, where the item before it is the jump back and not a
    // stitch. In the last case the final trim still has kind 8, as the queue ends before the items
    // that turn it into the design's end.
    const SCase cases[] = {
        {"a trim right before the end of a layer stops no more; the end of layer carries the stop; after the "
         "design's end the jump back lands on stitch 0, which is then dropped as a zero-length stitch",
         {{S, 10, 0}, {TRIM, 20, 0}, {EOL, 20, 0}, {S, 30, 0, 1}, {EOD, 30, 0, 1}},
         {SLayer{}, SLayer{}},
         {{3, 0, 10, 0},
          {3, 1, 20, 0},
          {0, 2, 20, 0},
          {3, 3, 30, 0},
          {1, 4, 30, 0},
          {7, 0, 10, 0},
          {3, 1, 20, 0},
          {0, 2, 20, 0},
          {3, 3, 30, 0},
          {1, 4, 30, 0},
          {7, 0, 10, 0}}},
        {"a jump that meets the end of a layer with no item before it: first the stop at the layer's end, then "
         "the rest of the jump, which gives the stop its stitch index",
         {{J, 50, 0}, {EOL, 50, 0}, {J, 80, 0, 1}, {S, 100, 0, 1}, {EOD, 100, 0, 1}},
         {SLayer{}, SLayer{}},
         {{0, 1, 50, 0},
          {7, 3, 100, 0},
          {1, 4, 100, 0},
          {7, 0, 50, 0},
          {0, 1, 50, 0},
          {7, 3, 100, 0},
          {1, 4, 100, 0},
          {7, 0, 50, 0},
          {0, 1, 50, 0},
          {7, 3, 100, 0}}},
        {"a jump after a stitch that meets the end of a layer makes that stitch the stop and goes on",
         {{S, 10, 0}, {J, 50, 0}, {EOL, 50, 0}, {J, 80, 0, 1}, {S, 100, 0, 1}, {EOD, 100, 0, 1}},
         {SLayer{}, SLayer{}},
         {{0, 2, 10, 0},
          {7, 4, 100, 0},
          {1, 5, 100, 0},
          {7, 0, 10, 0},
          {0, 2, 50, 0},
          {7, 4, 100, 0},
          {1, 5, 100, 0},
          {7, 0, 10, 0},
          {0, 2, 50, 0},
          {7, 4, 100, 0}}},
        {"a trim followed by a jump to the design's end becomes the end of the design; the jump right after it "
         "is the jump back to the restart position, and the stitches after it follow again",
         {{S, 10, 0}, {TRIM, 20, 0}, {J, 30, 0}, {EOD, 30, 0}},
         {SLayer{}},
         {{3, 0, 10, 0},
          {1, 1, 20, 0},
          {7, 0, 10, 0},
          {1, 1, 20, 0},
          {7, 0, 10, 0},
          {1, 1, 20, 0},
          {7, 0, 10, 0},
          {1, 1, 20, 0},
          {7, 0, 10, 0},
          {8, 1, 20, 0}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the items of the case before, so that the rows compared below belong to this
        // design alone.
        onDesign([](CTestDesign& design) { design.emptyBuffer(); });
        load(c.stitches, c.layers);
        EXPECT_EQ(queueRows(), c.expected);
    }
}

TEST_F(EmmDesignQueue, aFirstStitchOnTheHoopPosition_isDroppedWithItsTrace)
{
    // Offsets are counted from this position. Stitch 0 lies exactly on it and has length 0, so the
    // queue has to begin with stitch 1 and its offset of 110 - 100 = 10.
    sendHoopStatus(100, 200);
    TCSI::Channel::EMMCmd.setCurrentLevel(TCSI::kInfo);
    beginTrace();
    load({{S, 100, 200}, {S, 110, 200}, {S, 120, 205}, {EOD, 120, 205}});
    const std::string trace = takeTrace();
    // The channel object is shared by the whole program, so the raised level would otherwise stay
    // in force for later tests.
    TCSI::Channel::EMMCmd.setCurrentLevel(TCSI::kWarning);
    EXPECT_NE(trace.find("Stitch with stitchlen=0 removed"), std::string::npos) << trace;
    onDesign([](CTestDesign& design) {
        const CDriveSpeedItem* first = design.getFirstBufferItem();
        // An ASSERT leaves only the lambda it stands in; the test goes on after onDesign().
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getStitchIndex(), 1u);
        EXPECT_EQ(first->getOffsetX(), 10);
        EXPECT_EQ(first->getOffsetY(), 0);
        EXPECT_EQ(first->getStitchLength(), 10);
        const CDriveSpeedItem* second = design.getBufferItem(1);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->getOffsetX(), 10);
        EXPECT_EQ(second->getOffsetY(), 5);
        // The step from (110, 200) to (120, 205) is the root of 125, about 11.18, and is kept as
        // the whole number 11.
        EXPECT_EQ(second->getStitchLength(), 11);
    });
}

// After the end of the design the queue goes on with a jump to where the hoop was last moved to a stitch.
TEST_F(EmmDesignQueue, afterTheEndOfTheDesign_aJumpGoesToTheRestartPosition)
{
    struct SCase {
        const char* what;
        bool hoopMoved;
        std::uint32_t restartIndex;
        SItem expectedJump;
        std::uint32_t expectedNext;
    };
    // The four records have indices 0 to 3, so 99 is out of range and the index falls back to 0,
    // while the position (5, 6) of the hoop move is kept. In the first two cases the jump lands
    // away from the stitch it names, so that stitch follows as an item of its own. In the last
    // case the jump ends on stitch 0 itself, and stitch 1 comes next.
    const SCase cases[] = {
        {"the restart position's stitch", true, 2, {7, 2, 5, 6}, 2},
        {"an index past the stitch count restarts at 0", true, 99, {7, 0, 5, 6}, 0},
        {"without a hoop move: stitch 0, which the next item then leaves out as a zero-length stitch",
         false,
         0,
         {7, 0, 10, 0},
         1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // New stitch data forget the restart position.
        sendStitchData(emmtest::makeStitches({{S, 10, 0}, {S, 20, 0}, {S, 30, 0}, {EOD, 30, 0}}, {SLayer{}}));
        if (c.hoopMoved) {
            // If the second move counted as well, the jump would go to stitch 1 at (7, 8) instead.
            sendHoopMove(5, 6, c.restartIndex);
            // Only the first move after the stitch data sets it.
            sendHoopMove(7, 8, 1);
        }
        // Loading starts at the current stitch. With 2 the queue begins with stitch 2, then the
        // design's end, then the jump, which is why the checks below read items 1, 2 and 3.
        broadcastLong(CDesignParameters::kStitchIndexId, 2);
        onDesign([&](CTestDesign& design) {
            design.emptyBuffer();
            design.loadBuffer();
            ASSERT_GE(design.getQueue().size(), 3u);
            const CDriveSpeedItem& end = *design.getQueue()[1];
            EXPECT_EQ(end.getKind(), CDriveSpeedItem::kEndOfDesign);
            const CDriveSpeedItem& jump = *design.getQueue()[2];
            EXPECT_EQ((SItem{jump.getKind(), jump.getStitchIndex(), jump.getPositionX(), jump.getPositionY()}),
                      c.expectedJump);
            EXPECT_EQ(design.getQueue()[3]->getStitchIndex(), c.expectedNext);
        });
    }
}

TEST_F(EmmDesignQueue, theStopForAManualCut_comesAfterEightOrdinaryStitches_unlessStitchingIsThreadless)
{
    struct SCase {
        bool threadless;
        std::int32_t expectedNinthKind;
    };
    std::vector<SStitch> stitches;
    // Twelve stitches fill all ten places of the queue before the design's end is reached, so
    // neither the end nor a jump back gets among the items checked.
    for (std::int32_t i = 0; i < 12; ++i) {
        stitches.push_back({S, 10 * (i + 1), 0});
    }
    stitches.push_back({EOD, 120, 0});
    // The case with thread runs first and may leave a stop armed; the threader broadcast below
    // keeps it from reaching the threadless case.
    for (const SCase c : {SCase{false, CDriveSpeedItem::kManualCutStop}, SCase{true, CDriveSpeedItem::kStitch}}) {
        SCOPED_TRACE(c.threadless ? "threadless" : "with thread");
        broadcastBool(CDesignParameters::kStopForManualCutId, true);
        broadcastBool(CDesignParameters::kThreadlessStitchingId, c.threadless);
        // The threader disarms a stop armed before.
        broadcastBool(CDesignParameters::kThreaderIsActivatedId, true);
        onDesign([](CTestDesign& design) { design.emptyBuffer(); });
        load(stitches);
        onDesign([&](CTestDesign& design) {
            ASSERT_EQ(design.getQueue().size(), 10u);
            for (std::size_t i = 0; i < 8; ++i) {
                EXPECT_EQ(design.getQueue()[i]->getKind(), CDriveSpeedItem::kStitch) << i;
            }
            // Items 0 to 7 are the eight ordinary stitches, so the stop has to be item 8. In the
            // threadless case the same place holds a plain stitch although the stop is switched
            // on.
            EXPECT_EQ(design.getQueue()[8]->getKind(), c.expectedNinthKind);
            EXPECT_EQ(design.getQueue()[9]->getKind(), CDriveSpeedItem::kStitch);
        });
    }
}

TEST_F(EmmDesignQueue, processingAStitch_dropsTheFrontAndAppendsTheNextStitch)
{
    std::vector<SStitch> stitches;
    for (std::int32_t i = 0; i < 14; ++i) {
        stitches.push_back({S, 10 * (i + 1), 0});
    }
    stitches.push_back({EOD, 140, 0});
    load(stitches);
    onDesign([](CTestDesign& design) {
        ASSERT_EQ(design.getQueue().size(), CTestDesign::kMaxQueuedItems);
        // The queue holds stitches 0 to 9, and the next one to be read is 10. That makes the last
        // index 9 + step after each processing, up to 13 after the fourth.
        EXPECT_EQ(design.getNextStitch(), 10u);
        for (std::uint32_t step = 1; step <= 4; ++step) {
            design.processBuffer();
            EXPECT_EQ(design.getQueue().size(), CTestDesign::kMaxQueuedItems);
            EXPECT_EQ(design.getFirstBufferItem()->getStitchIndex(), step);
            EXPECT_EQ(design.getQueue().back()->getStitchIndex(), 9 + step);
        }
        // Stitch 14 ends the design: the restart jump follows it.
        design.processBuffer();
        // This step appends two items at once, the design's end and the jump back, so the queue
        // may grow by one although its front was dropped.
        EXPECT_EQ(design.getQueue().back()->getKind(), CDriveSpeedItem::kJump);
        EXPECT_EQ(design.getQueue()[design.getQueue().size() - 2]->getKind(), CDriveSpeedItem::kEndOfDesign);
        EXPECT_GT(design.movesComputed, 0);
    });
}

TEST_F(EmmDesignQueue, aJumpRunningPastTheEndOfTheData_endsAsTheEndOfTheDesign_withoutAnAssertion)
{
    beginTrace();
    // The last jump finds no stitch and no end record after it. It has to close the design where
    // the data stop, at x 30, rather than read on.
    load({{S, 10, 0}, {J, 20, 0}, {J, 30, 0}});
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("runs past the end of the stitch data"), std::string::npos) << trace;
    // Data without an end record count as bad input and get a trace line; an assertion would mean
    // a broken contract in the program.
    EXPECT_TRUE(assertions().empty());
    onDesign([](CTestDesign& design) {
        ASSERT_GE(design.getQueue().size(), 2u);
        EXPECT_EQ(design.getQueue()[1]->getKind(), CDriveSpeedItem::kEndOfDesign);
        EXPECT_EQ(design.getQueue()[1]->getPositionX(), 30);
    });
}

TEST_F(EmmDesignQueue, queueAccess_pastTheEndAndOnAnEmptyQueue_isNull_andInsertedItemsTakeTheirPlace)
{
    onDesign([](CTestDesign& design) {
        // An empty queue answers null, so callers have to test the pointer before using it.
        EXPECT_EQ(design.getFirstBufferItem(), nullptr);
        EXPECT_EQ(design.getBufferItem(0), nullptr);
    });
    load({{S, 10, 0}, {S, 20, 0}, {EOD, 20, 0}});
    onDesign([](CTestDesign& design) {
        const std::size_t count = design.getQueue().size();
        EXPECT_EQ(design.getBufferItem(static_cast<std::uint32_t>(count)), nullptr);
        auto tie = std::make_unique<CDriveSpeedItem>();
        tie->setKind(CDriveSpeedItem::kTacking);
        // An index equal to the count is refused: inserting needs an existing item to go in front
        // of and cannot append.
        EXPECT_FALSE(design.insertBufferItem(static_cast<std::uint32_t>(count), std::move(tie)));
        EXPECT_EQ(design.getQueue().size(), count);
        auto inserted = std::make_unique<CDriveSpeedItem>();
        inserted->setKind(CDriveSpeedItem::kTacking);
        // The item takes place 1, and what stood there moves back by one.
        EXPECT_TRUE(design.insertBufferItem(1, std::move(inserted)));
        EXPECT_EQ(design.getBufferItem(1)->getKind(), CDriveSpeedItem::kTacking);
        auto front = std::make_unique<CDriveSpeedItem>();
        front->setKind(CDriveSpeedItem::kLooping);
        design.pushFrontBufferItem(std::move(front));
        EXPECT_EQ(design.getFirstBufferItem()->getKind(), CDriveSpeedItem::kLooping);
        // Two more than after loading: one item inserted and one pushed to the front. The refused
        // item left no trace in the queue.
        EXPECT_EQ(design.getQueue().size(), count + 2);
        design.emptyBuffer();
        EXPECT_EQ(design.getFirstBufferItem(), nullptr);
    });
}

TEST_F(EmmDesignQueue, withoutDesignData_queriesAnswer0_andLoadingReportsTheMissingData)
{
    beginTrace();
    onDesign([](CTestDesign& design) {
        // Loading and processing both have to return without touching the queue when no stitch
        // data have arrived.
        design.loadBuffer();
        design.processBuffer();
        EXPECT_EQ(design.getFirstBufferItem(), nullptr);
        EXPECT_EQ(design.getStitchCount(), 0);
        EXPECT_EQ(design.getStitchX(0), 0);
        // 0 is also the index of the first layer, so the answer alone does not tell missing data
        // from the start of a design.
        EXPECT_EQ(design.getCurrentLayerIndex(), 0);
        EXPECT_EQ(design.getRemainingLayerTime(), 0);
        EXPECT_EQ(design.getRemainingDesignTime(), 0);
    });
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("No valid embroidery design data found."), std::string::npos) << trace;
}

TEST_F(EmmDesignQueue, stitchCoordinates_pastTheStitchCount_are0WithTheirErrorLine)
{
    load({{S, 10, 4}, {S, 20, 8}, {EOD, 20, 8}});
    beginTrace();
    onDesign([](CTestDesign& design) {
        // The end record counts as a stitch, so the valid indices are 0 to 2.
        EXPECT_EQ(design.getStitchCount(), 3);
        EXPECT_EQ(design.getStitchX(1), 20);
        EXPECT_EQ(design.getStitchY(1), 8);
        // Index 3 is the first one past the end. Indices are signed, so a negative one has to be
        // caught as well. As 0 is also a possible coordinate, the error line is what tells the two
        // apart.
        EXPECT_EQ(design.getStitchX(3), 0);
        EXPECT_EQ(design.getStitchY(-1), 0);
    });
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("index 3 exceeds stitch-count!!"), std::string::npos) << trace;
}

// Sends any message on the channel it is made for (the screens send the trigger by name).
class CAnySender : public MSGI::IMsgSender {
public:
    explicit CAnySender(MSGI::IMsgChannel& channel) : IMsgSender(&channel) {}
};

// The thread-tension collaborators, as the strategies will be.
class CTensionCalculation : public EMMCmd::ICalculateThreadTension {
public:
    const char* getClassName() const override { return "CTensionCalculation"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    // Notes how long the queue was at each call, so a test can see that the design passed its
    // queue on.
    void processQueue(EMMCmd::CDriveSpeedQueue& queue) override { processed.push_back(queue.size()); }
    bool isStrategyEnabled() override { return true; }
    // The angle and the usage have different factors, so a design that stored one in place of the
    // other would be noticed.
    double getReleaseAngle(std::int32_t stitchLength) override { return stitchLength * 2.0; }
    double getThreadUsage(std::int32_t stitchLength) override { return stitchLength * 0.5; }
    std::vector<std::size_t> processed;
};

// The configuration and the start message of an adjustment that these tests do not use.
class CPlainAdjustment : public EMMCmd::IAdjustThreadTension {
public:
    const char* getClassName() const override { return "CPlainAdjustment"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    void onMsgEBYIncreaseThreadTensionOnEbyStart(
        const EBYI::CMsgEBYIncreaseThreadTensionOnEbyStart& /*message*/) override
    {
    }
};

class CTensionAdjustment : public CPlainAdjustment {
public:
    // The token is dropped at once, so this adjustment never holds up an initialisation.
    void start(SYMI::CTokenRef /*token*/) override {}
    void setTension(double tension) override { tensions.push_back(tension); }
    std::vector<double> tensions;
};

TEST_F(EmmDesignQueue, theTensionTrigger_raisesTheFrontTensionWhenAStopIsWithinFiveItems)
{
    // Plain pointers for looking inside. The design becomes the owner through the setters below,
    // so they are valid only as long as it keeps the two objects.
    CTensionCalculation* calculation = nullptr;
    CTensionAdjustment* adjustment = nullptr;
    onDesign([&](CTestDesign& design) {
        auto made = std::make_unique<CTensionCalculation>();
        calculation = made.get();
        design.setCalculateThreadTension(std::move(made));
        auto adjust = std::make_unique<CTensionAdjustment>();
        adjustment = adjust.get();
        design.setAdjustThreadTension(std::move(adjust));
    });
    // Tension and offset add up to 4.0 + 0.5 = 4.5, the value found on the first item. They are
    // sent before loading, so they are known when the queue is built.
    broadcastFloat(CDesignParameters::kThreadTensionId, 4.0f);
    broadcastFloat(CDesignParameters::kThreadTensionOffsetId, 0.5f);
    std::vector<SStitch> stitches;
    // Six stitches put the design's end at item 6, outside the first five items. After two
    // processings it is item 4 and just inside; after one it would still be item 5.
    for (std::int32_t i = 0; i < 6; ++i) {
        stitches.push_back({S, 10 * (i + 1), 0});
    }
    stitches.push_back({EOD, 60, 0});
    load(stitches);
    onDesign([&](CTestDesign& design) {
        const CDriveSpeedItem& first = *design.getFirstBufferItem();
        EXPECT_DOUBLE_EQ(first.getThreadTension(), 4.5);
        // The first stitch is 10 units long: 10 × 2.0 = 20 for the angle and 10 × 0.5 = 5 for the
        // usage.
        EXPECT_DOUBLE_EQ(first.getReleaseAngle(), 20.0);
        EXPECT_DOUBLE_EQ(first.getThreadUsage(), 5.0);
        EXPECT_FALSE(calculation->processed.empty());
    });
    const auto trigger = [&] {
        runOn(m_sender, [] {
            CAnySender(EBYI::CMsgEBYTriggerThreadTensionStrategy::getClassChannel())
                .send(new EBYI::CMsgEBYTriggerThreadTensionStrategy());
        });
    };
    // Items 0 to 4 are ordinary stitches: no raise.
    trigger();
    // Two stitches on, the end of the design is among the first five.
    onDesign([](CTestDesign& design) {
        design.processBuffer();
        design.processBuffer();
    });
    trigger();
    // Each trigger sets a tension, also the one that finds no stop near. The first sets the plain
    // 4.5, the second 0.2 more.
    ASSERT_EQ(adjustment->tensions.size(), 2u);
    EXPECT_DOUBLE_EQ(adjustment->tensions[0], 4.5);
    EXPECT_DOUBLE_EQ(adjustment->tensions[1], 4.7);
}

TEST_F(EmmDesignQueue, initialising_withoutTheMachinePosition_goesOn_andHandsTheAdjustmentTheToken)
{
    // A strategy that keeps the token until it is ready.
    class CKeepingAdjustment : public CPlainAdjustment {
    public:
        // Holding the reference keeps the start-up step open. An adjustment that let go of it here
        // would let the token finish at once.
        void start(SYMI::CTokenRef token) override { kept = token; }
        void setTension(double /*tension*/) override {}
        SYMI::CTokenRef kept;
    };
    // The token is given the waiter's address, so the waiter has to live longer than every
    // reference to the token.
    testsupport::CStepWaiter waiter;
    CKeepingAdjustment* adjustment = nullptr;
    onDesign([&](CTestDesign& design) {
        auto made = std::make_unique<CKeepingAdjustment>();
        adjustment = made.get();
        design.setAdjustThreadTension(std::move(made));
        // The test program has no I/O point manager: an Error line, and the
        // machine starts on (a first start without the emulated points).
        design.initialize(SYMI::CTokenRef(new SYMI::CConfirmationToken(&waiter)));
    });
    EXPECT_EQ(waiter.failed, 0);
    // Neither done nor failed: the missing position did not end the step, and the adjustment still
    // holds the token.
    EXPECT_EQ(waiter.done, 0);
    ASSERT_FALSE(adjustment->kept.isNull());
    EXPECT_EQ(adjustment->kept.get()->getCount(), 1);
    // Giving up the kept reference completes the step, and done goes from 0 to 1. It has to happen
    // inside the test, while the waiter still exists.
    adjustment->kept.reset();
    EXPECT_EQ(waiter.done, 1);
    EXPECT_EQ(waiter.failed, 0);
}

// Log-to-file lines kept per file name.
class CLogFileController : public testsupport::CTestTraceController {
public:
    class CLineWriter : public TCSI::CPlainTextWriter {
    public:
        CLineWriter(CLogFileController& owner, std::string fileName) : m_owner(owner), m_fileName(std::move(fileName))
        {
        }
        // The text reaches the controller only when the writer is destroyed, so one writer stands
        // for one line, and the line appears once the last reference to the writer is gone.
        ~CLineWriter() override { m_owner.keep(m_fileName, m_text); }
        void flush() override {}
        std::int32_t getSize() const override { return static_cast<std::int32_t>(m_text.size()); }

    protected:
        void put(const void* bytes, std::size_t count) override
        {
            // The bytes may arrive in several pieces and need not end with a zero, so they are
            // appended by their count.
            m_text.append(static_cast<const char*>(bytes), count);
        }

    private:
        CLogFileController& m_owner;
        std::string m_fileName;
        std::string m_text;
    };

    MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* fileName) override
    {
        return MMU::CRcPtr<BTI::ITypedWriter>(new CLineWriter(*this, fileName));
    }
    bool isLogToFileEnabled() override { return enabled; }
    void keep(const std::string& fileName, const std::string& text)
    {
        // A line is kept by whichever thread drops the last reference to its writer, so the list
        // is changed under the lock.
        std::lock_guard<std::mutex> guard(m_mutex);
        lines.push_back(fileName + ": " + text);
    }

    std::atomic<bool> enabled{false};
    std::vector<std::string> lines;

private:
    std::mutex m_mutex;
};

CLogFileController& logFiles()
{
    // One controller for all tests of the fixture, made on first use and alive until the program
    // ends. Its lines and its switch carry over from test to test, so a test has to set both
    // before relying on them.
    static CLogFileController controller;
    return controller;
}

class EmmDiagnosticLine : public emmtest::EmmDesignFixture {
protected:
    // The base constructor already needs the controller. A member of this class would not be
    // constructed yet at that point, hence the function with the static object.
    EmmDiagnosticLine() : EmmDesignFixture(logFiles()) {}
};

TEST_F(EmmDiagnosticLine, theFrontItem_isWrittenToItsLogFile_onlyWhileLoggingToFiles)
{
    const auto traceFront = [&] {
        runOn(m_sender, [] {
            CAnySender(EBYI::CMsgEBYTraceBufferElement::getClassChannel()).send(new EBYI::CMsgEBYTraceBufferElement());
        });
    };
    // The jump from (0, 0) and stitch 1 become one item that lands on (30, 50), which gives the
    // line "1 30 50". Stitch 2 follows with the offset (10, 0).
    sendStitchData(emmtest::makeStitches({{J, 30, 40}, {S, 30, 50}, {S, 40, 50}, {EOD, 40, 50}}, {SLayer{}}));
    onDesign([](CTestDesign& design) { design.loadBuffer(); });
    logFiles().lines.clear();
    logFiles().enabled = false;
    traceFront();
    EXPECT_TRUE(logFiles().lines.empty());
    logFiles().enabled = true;
    // A jump: its stitch index and offsets only.
    traceFront();
    onDesign([](CTestDesign& design) {
        design.processBuffer();
        CDriveSpeedItem& front = *design.getFirstBufferItem();
        // Release and text are set by hand so that they can be recognised in the line, where they
        // appear as 12.5 and Z.
        front.setRelease(12.5);
        front.setText("Z");
    });
    // Outside the embroidery modes the measured speed is 0 (with its Error line).
    traceFront();
    logFiles().enabled = false;
    // Comparing the whole list also proves that nothing was written for the call made while
    // logging was off.
    EXPECT_EQ(logFiles().lines, (std::vector<std::string>{"EMM_EfEnableSpeed.xls: 1 30 50",
                                                          "EMM_EfEnableSpeed.xls: 2 10 0 0.0 0.0 0 12.5 15.0 0.0 0 "
                                                          "0.000 Z"}));
}

class EmmDesignTimes : public emmtest::EmmDesignFixture {};

// A standard layer of three 10-unit stitches, then a painting layer with a trim.
TEST_F(EmmDesignTimes, theLayerTimes_areEstimatedOnArrival_withOneStitchTimePerDistance)
{
    // Draft mode would shorten the standard layer, so it is switched off before the data arrive
    // and the times are estimated.
    broadcastBool(CDesignParameters::kEnableDraftModeId, false);
    sendStitchData(emmtest::makeStitches({{S, 10, 0},
                                          {S, 20, 0},
                                          {S, 30, 0},
                                          {EOL, 30, 0},
                                          {S, 50, 0, 1},
                                          {TRIM, 50, 0, 1},
                                          {S, 80, 0, 1},
                                          {EOD, 80, 0, 1}},
                                         {SLayer{0}, SLayer{5}}));
    onDesign([](CTestDesign& design) {
        const EBYI::CEBYStitches& data = *design.getStitchData();
        // (3 × 60 ms + 10 s colour change) × 1.5 = 15.27 s.
        EXPECT_EQ(data.getLayer(0).getLayerTime(), 15);
        // Painted: 20 × 3.6 + 25, a trim of 500, 30 × 3.6 + 25, no factor: 0.73 s.
        EXPECT_EQ(data.getLayer(1).getLayerTime(), 1);
        // A layer's design time is its own time plus that of the layers after it, 15 + 1 = 16, so
        // the last layer has just its own.
        EXPECT_EQ(data.getLayer(0).getDesignTime(), 16);
        EXPECT_EQ(data.getLayer(1).getDesignTime(), 1);
        // One distance in the standard layer: asked once.
        EXPECT_EQ(design.stitchTimeRequests, (std::vector<std::int32_t>{10}));
    });
}

TEST_F(EmmDesignTimes, draftMode_dividesTheLayerTimesByTheRatio_andRebuildsTheSums_butNotForPainting)
{
    // Puts the mode in a known state, so that the first step below really switches it on.
    broadcastBool(CDesignParameters::kEnableDraftModeId, false);
    EBYI::CEBYStitches* data =
        emmtest::makeStitches({{S, 10, 0}, {EOL, 10, 0}, {S, 20, 0, 1}, {EOD, 20, 0, 1}}, {SLayer{0}, SLayer{5}});
    sendStitchData(data);
    onDesign([](CTestDesign& design) {
        EBYI::CEBYStitches& stitches = const_cast<EBYI::CEBYStitches&>(*design.getStitchData());
        // Round numbers replace the estimates. The sums are left alone on purpose, as the
        // broadcasts below have to rebuild them.
        stitches.getLayer(0).setLayerTime(100);
        stitches.getLayer(1).setLayerTime(40);
    });
    struct SStep {
        bool draft;
        std::int32_t layer0;
        std::int32_t layer1;
        std::int32_t design0;
    };
    // The ratio is 100 / 80 = 1.25. With draft mode the sum of layer 0 is 80 + 40 = 120, without
    // it 100 + 40 = 140. The second step shows that the first time comes back in full; the
    // painting layer stays at 40 throughout.
    for (const SStep step : {SStep{true, 80, 40, 120}, SStep{false, 100, 40, 140}}) {
        broadcastBool(CDesignParameters::kEnableDraftModeId, step.draft);
        onDesign([&](CTestDesign& design) {
            const EBYI::CEBYStitches& stitches = *design.getStitchData();
            EXPECT_EQ(stitches.getLayer(0).getLayerTime(), step.layer0);
            EXPECT_EQ(stitches.getLayer(1).getLayerTime(), step.layer1);
            EXPECT_EQ(stitches.getLayer(0).getDesignTime(), step.design0);
            EXPECT_EQ(stitches.getLayer(1).getDesignTime(), step.layer1);
        });
    }
}

TEST_F(EmmDesignTimes, theTimeAtTheSetSpeed_followsTheSpeedLimitAndTheSlider)
{
    struct SCase {
        bool speedLimit;
        std::int32_t slider;
        double expected;
    };
    // A slider of -1 means that none is sent. The results follow 60 × 1000 / speed: a limit of 500
    // doubles the time to 120, and a slider at 100 keeps the full limit. At 50 the speed lies
    // halfway between 100 and 500, at 300, which gives 200.
    const SCase cases[] = {{false, -1, 60.0}, {true, -1, 120.0}, {true, 100, 120.0}, {true, 50, 200.0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.slider);
        // The table is one object for the whole program and keeps the values sent last. Without
        // clearing it, a limit or slider from an earlier case would count in the next.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        if (c.speedLimit) {
            broadcastSpeedLimit(500, 100, 1000);
        }
        if (c.slider >= 0) {
            broadcast(CDesignParameters::kSliderPosId, new PARI::CVariant(c.slider), new PARI::CVariant(0),
                      new PARI::CVariant(100));
        }
        EXPECT_DOUBLE_EQ(CTestDesign::getTimeAtSetSpeed(60.0), c.expected);
    }
}

TEST_F(EmmDesignTimes, theRemainingTimes_countFromTheCurrentStitch)
{
    std::vector<SStitch> stitches;
    for (std::int32_t i = 0; i < 9; ++i) {
        stitches.push_back({S, 10 * (i + 1), 0});
    }
    stitches.push_back({EOL, 90, 0});
    stitches.push_back({S, 100, 0, 1});
    stitches.push_back({EOD, 100, 0, 1});
    sendStitchData(emmtest::makeStitches(stitches, {SLayer{0}, SLayer{0}}));
    onDesign([](CTestDesign& design) {
        EBYI::CEBYStitches& data = const_cast<EBYI::CEBYStitches&>(*design.getStitchData());
        data.getLayer(0).setLayerTime(600);
        data.getLayer(1).setLayerTime(300);
        // The layer times were changed by hand and nothing here makes the design add them up
        // again, so the sums have to be renewed before the remaining times are asked for: 900 for
        // layer 0 and 300 for layer 1.
        EMMCmd::CDesignTimes::sumDesignTimes(data);
    });
    struct SCase {
        std::int32_t stitch;
        std::int32_t layer;
        std::int32_t layerMinutes;
        std::int32_t designMinutes;
    };
    // Layer 0 holds stitches 0..9: at stitch 4 half of its ten minutes are left.
    const SCase cases[] = {{4, 0, 5, 10}, {9, 0, 0, 5}, {10, 1, 3, 3}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.stitch);
        broadcastLong(CDesignParameters::kStitchIndexId, c.stitch);
        onDesign([&](CTestDesign& design) {
            EXPECT_EQ(design.getCurrentLayerIndex(), c.layer);
            // What is left is the share of the layer's stitches still to come. At stitch 10 that
            // is one of two, so 150 of 300 seconds or 2.5 minutes, given as 3. At stitch 9, the
            // last of its layer, nothing is left.
            EXPECT_EQ(design.getRemainingLayerTime(), c.layerMinutes);
            // The rest of the current layer plus all of the later layers: at stitch 4 that is 300
            // + 300 seconds, or 10 minutes.
            EXPECT_EQ(design.getRemainingDesignTime(), c.designMinutes);
        });
    }
}

}  // namespace
