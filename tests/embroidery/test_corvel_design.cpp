// The Corvel design data: the stitch time, the move parameters of each queued stitch, the queue's drive speeds, its advance and the stored drive-speed configuration.
#include "CorvelTestDoubles.h"
#include "EmmDesignFixture.h"
#include "support/StreamRoundTrip.h"

#include "EMMCmd/CAdjustThreadTension.h"
#include "EMMCmd/CCalculateThreadTension.h"
#include "EMMCmd/CDesignParameters.h"
#include "EMMCmd/CDriveSpeedUtility.h"
#include "EMMCmd/CEfSignalUtility.h"
#include "EMMCmdCorvel/CEbyDesignCorvel.h"
#include "EMMCmdCorvel/CEfSignalUtilityCorvel.h"
#include "EMMCmdCorvel/CSpeedStitchLengthCorvel.h"
#include "EXYI/IEmbroideryXYPositionMGR.h"
#include "SERI/IStreamer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using corveltest::CFakePositioning;
using corveltest::CFakeWindows;
using EMMCmd::CDesignParameters;
using EMMCmd::CDriveSpeedItem;
using EMMCmdCorvel::CEbyDesignCorvel;
using emmtest::SStitch;

constexpr std::uint8_t S = EBYI::CEBYStitches::kStitch;
constexpr std::uint8_t EOD = EBYI::CEBYStitches::kEndOfDesign;
// installMachine() broadcasts this as the fabric thickness, so the expected stitch times and move
// values of the tests that call it rest on the window chosen for this value.
constexpr float kThinFabric = 5.0F;

// The design is created, used and destroyed on m_thread, which the base fixture provides. A test
// starts without XY positioning and drive windows and gets them only by calling installMachine();
// until then the design times its stitches at the highest speed. Settings reach the design as
// broadcasts, while direct calls go through onCorvel().
class CorvelDesign : public emmtest::EmmDesignFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to come first because the design is built on its m_thread.
        // TearDown() runs the other way round: the design goes before the doubles, and the base
        // comes last.
        EmmDesignFixture::SetUp();
        m_corvel = makeOn<CEbyDesignCorvel>(m_thread, m_thread);
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_corvel);
        m_windows.reset();
        if (m_positioning) {
            // The manager holds a plain pointer to the double, so it is cleared before the double
            // is freed. A test that never called installMachine() has nothing to clear and skips
            // this.
            EXYI::IEmbroideryXYPositionMGR::clearInstance();
            m_positioning.reset();
        }
        EmmDesignFixture::TearDown();
    }

    // The XY positioning's moving times and the main drive's windows, with
    // the thin fabric's window chosen.
    void installMachine()
    {
        m_positioning = std::make_unique<CFakePositioning>();
        EXYI::IEmbroideryXYPositionMGR::setInstance(m_positioning.get());
        m_windows = std::make_unique<CFakeWindows>();
        broadcastFloat(CDesignParameters::kFabricThicknessId, kThinFabric);
    }
    void onCorvel(const std::function<void(CEbyDesignCorvel&)>& work)
    {
        // The work is captured by reference and the tests check its effects right afterwards, so
        // this relies on runOn() returning only once the work has run.
        runOn(m_thread, [&] { work(*m_corvel); });
    }
    void load(const std::vector<SStitch>& stitches)
    {
        // The stitch data, here with a single default layer, has to reach the design before
        // loadBuffer() fills the queue from it.
        sendStitchData(emmtest::makeStitches(stitches, {emmtest::SLayer{}}));
        onCorvel([](CEbyDesignCorvel& design) { design.loadBuffer(); });
    }

    std::unique_ptr<CEbyDesignCorvel> m_corvel;
    std::unique_ptr<CFakePositioning> m_positioning;
    std::unique_ptr<CFakeWindows> m_windows;
};

TEST_F(CorvelDesign, theStitchTime_isTheRevolutionThatFitsTheMove_atMostTheHighestSpeed)
{
    installMachine();
    // X takes 1 ms per millimetre, Y 2 ms; the window is 112.5 degrees, so a
    // move of t ms fits a revolution of 3.2 t ms.
    m_positioning->usPerMmX = 1000.0;
    m_positioning->usPerMmY = 2000.0;
    struct SCase {
        const char* what;
        std::int32_t dx;
        std::int32_t dy;
        std::int32_t vmax;
        double expected;
    };
    // Offsets are tenths of a millimetre. (100, 0) is 10 mm in X, so 10 ms and a revolution of 32
    // ms, which is 1875 rpm; the limit of 1000 rpm raises it to 60 ms. (100, -300) needs 60 ms in
    // Y, so 192 ms. For (150, 150), Y needs 30 ms and gives 96; X with 15 ms would give 48 and end
    // at the 60 ms floor, so the case tells the two axes apart.
    const SCase cases[] = {
        {"a stitch of (0, 0) at the highest speed", 0, 0, 1000, 60.0},
        {"the same at 500 rpm", 0, 0, 500, 120.0},
        {"a move that would allow 1875 rpm is timed at 1000", 100, 0, 1000, 60.0},
        {"the longer axis decides: Y, 60 ms", 100, -300, 1000, 192.0},
        {"the longer axis decides: X, 30 ms", -300, 100, 1000, 96.0},
        {"equal axes take Y", 150, 150, 1000, 96.0},
    };
    for (const SCase& c : cases) {
        broadcastSpeedLimit(c.vmax, 100, c.vmax);
        onCorvel([&](CEbyDesignCorvel& design) {
            EXPECT_DOUBLE_EQ(design.getStitchTime(c.dx, c.dy), c.expected) << c.what;
        });
    }
}

TEST_F(CorvelDesign, withoutPositioningOrWindow_everyStitchIsTimedAtTheHighestSpeed)
{
    onCorvel([](CEbyDesignCorvel& design) {
        // No speed limit is published: the highest speed counts as 1000.
        EXPECT_DOUBLE_EQ(design.getStitchTime(0, 0), 60.0);
        // Even a move of 40 mm by 25 mm does not lengthen the revolution, because installMachine()
        // was not called and there is no moving time to fit.
        EXPECT_DOUBLE_EQ(design.getStitchTime(400, -250), 60.0);
    });
}

TEST_F(CorvelDesign, theTimingConstants_followDraftMode)
{
    onCorvel([](CEbyDesignCorvel& design) {
        // Draft mode unset counts as on.
        EXPECT_DOUBLE_EQ(design.getStitchingTimeFactor(), 1.2);
        EXPECT_DOUBLE_EQ(design.getDraftTimeRatio(), 1.25);
        EXPECT_DOUBLE_EQ(design.getColourChangeTime(), 10.0);
        EXPECT_EQ(design.getGenerationValue(), 0);
        EXPECT_DOUBLE_EQ(design.getTimeScale(), 1.0);
    });
    // Only the stitching time factor is read again after the switch: it goes from 1.2 to 1.5 once
    // draft mode is explicitly off.
    broadcastBool(CDesignParameters::kEnableDraftModeId, false);
    onCorvel([](CEbyDesignCorvel& design) { EXPECT_DOUBLE_EQ(design.getStitchingTimeFactor(), 1.5); });
}

TEST_F(CorvelDesign, theSpeedStitchLength_isTheAxisTimeInWholeMilliseconds)
{
    installMachine();
    m_positioning->usPerMmX = 1500.0;
    m_positioning->usPerMmY = 2750.0;
    // Lengths are tenths of a millimetre and the fraction of a millisecond is dropped: 10950 µs
    // gives 10, where rounding would give 11. The two axes have different rates, so mixing them up
    // would show.
    const EMMCmdCorvel::CSpeedStitchLengthCorvel times;
    // 7.3 mm: 10950 µs and 20075 µs.
    EXPECT_EQ(times.getTimeX(73), 10);
    EXPECT_EQ(times.getTimeY(73), 20);
    EXPECT_EQ(times.getTimeX(0), 0);
}

TEST_F(CorvelDesign, theSpeedBound_followsTheKind_andTheSpeedStaysBetweenTheLimits)
{
    // Short moves in a wide window: both axes would allow far more than the caps.
    installMachine();
    broadcastSpeedLimit(1000, 100, 1000);
    struct SCase {
        std::int32_t kind;
        bool draftMode;
        std::int32_t bound;
        std::int32_t speed;
    };
    // The previous item runs at 1000, so the next speed allows 1000.
    const SCase cases[] = {
        {CDriveSpeedItem::kLooping, true, 350, 350},    {CDriveSpeedItem::kTacking, false, 350, 350},
        {CDriveSpeedItem::kStitch, true, 600, 600},     {CDriveSpeedItem::kStitch, false, 800, 800},
        {CDriveSpeedItem::kJump, true, 100, 100},       {CDriveSpeedItem::kEndOfDesign, false, 100, 100},
        {CDriveSpeedItem::kLongStitch, true, 100, 100},
    };
    for (const SCase& c : cases) {
        broadcastBool(CDesignParameters::kEnableDraftModeId, c.draftMode);
        onCorvel([&](CEbyDesignCorvel& design) {
            // The first value applies with draft mode off and the second with it on, which is why
            // a plain stitch is bound to 800 in one case and 600 in the other. Looping and tacking
            // stay at 350 in either mode, below both limits. The remaining kinds end at 100, the
            // lower limit broadcast above.
            design.setMaxSpeedUpperLimits(800, 600);
            design.emptyBuffer();
            auto previous = std::make_unique<CDriveSpeedItem>();
            previous->setSpeed(1000);
            // With 1000 as the preceding speed the acceleration does not hold the item back, so
            // the speed checked below comes from the bound alone.
            design.pushFrontBufferItem(std::move(previous));
            CDriveSpeedItem item;
            item.setKind(c.kind);
            item.setOffset(20, 10);
            // Set beforehand so that the check below proves computeMoveParameters() resets the
            // flag rather than leaving a default untouched.
            item.setUseExtMoveCmd(true);
            design.computeMoveParameters(item);
            EXPECT_EQ(item.getSpeedBound(), c.bound) << "kind " << c.kind;
            EXPECT_EQ(item.getSpeed(), c.speed) << "kind " << c.kind;
            EXPECT_FALSE(item.getUseExtMoveCmd());
            design.emptyBuffer();
        });
    }
}

TEST_F(CorvelDesign, theSlowerAxis_decidesTheMoveTimeDurationAndRelease)
{
    installMachine();
    broadcastSpeedLimit(1000, 100, 1000);
    m_positioning->usPerMmX = 4000.0;
    m_positioning->usPerMmY = 1000.0;
    onCorvel([](CEbyDesignCorvel& design) {
        CDriveSpeedItem item;
        item.setKind(CDriveSpeedItem::kStitch);
        // 2 mm in X takes 8 ms, 1 mm in Y 1 ms: X is slower.
        item.setOffset(20, 10);
        design.computeMoveParameters(item);
        // The duration is one millisecond more than the time of the slower axis: 8 ms in X gives
        // 9. The mirrored item below has 4 ms in X against 2 ms in Y and gives 5, although its Y
        // distance is the longer one.
        EXPECT_EQ(item.getMoveDuration(), 9);
        // The Corvel release lies on the 5-degree grid.
        EXPECT_DOUBLE_EQ(EMMCmdCorvel::CEfSignalUtilityCorvel::toReleaseGrid(item.getRelease()), item.getRelease());
        CDriveSpeedItem mirrored;
        mirrored.setKind(CDriveSpeedItem::kStitch);
        mirrored.setOffset(10, 20);
        design.computeMoveParameters(mirrored);
        // Y now moves 2 mm at 1 ms per mm, X 1 mm at 4 ms: X still decides.
        EXPECT_EQ(mirrored.getMoveDuration(), 5);
    });
}

TEST_F(CorvelDesign, theReleaseGrid_roundsUpFromATenthOfTheStep)
{
    struct SCase {
        double angle;
        double expected;
    };
    // The remainder over the last multiple of 5 decides, and the limit is 0.5. 10.4 leaves 0.4 and
    // falls back to 10, while 10.5 leaves 0.5 and goes up to 15. A multiple such as 45 stays as it
    // is, and the negative angle ends at 0.
    const SCase cases[] = {{10.4, 10.0}, {10.5, 15.0}, {12.4, 15.0}, {0.0, 0.0},
                           {4.4, 5.0},   {0.4, 0.0},   {-3.0, 0.0},  {45.0, 45.0}};
    for (const SCase& c : cases) {
        EXPECT_DOUBLE_EQ(EMMCmdCorvel::CEfSignalUtilityCorvel::toReleaseGrid(c.angle), c.expected) << c.angle;
    }
}

TEST_F(CorvelDesign, theCurvesTheGenerationDoesNotUse_assertAndAnswer0)
{
    const EMMCmdCorvel::CEfSignalUtilityCorvel utility;
    EXPECT_DOUBLE_EQ(utility.getLinearValue(3.0), 0.0);
    EXPECT_DOUBLE_EQ(utility.getCubicValue(1.0, 2.0, 3.0, 4.0, 5.0), 0.0);
    // Both calls have to report, in the order they were made, and still answer 0 rather than stop.
    const auto reported = assertions();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], std::make_pair(std::string("CEfSignalUtilityCorvel"), 46));
    EXPECT_EQ(reported[1], std::make_pair(std::string("CEfSignalUtilityCorvel"), 53));
    // The two reports were expected, so they are removed from the record once checked.
    clearAssertions();
}

TEST_F(CorvelDesign, theQueueSpeeds_startAtTheMeasuredSpeed_andRiseByTheAcceleration)
{
    broadcastSpeedLimit(1000, 100, 1000);
    onCorvel([](CEbyDesignCorvel& design) {
        EMMCmd::CDriveSpeedQueue queue;
        for (const std::int32_t speed : {900, 1000, 120}) {
            queue.push_back(std::make_unique<CDriveSpeedItem>());
            queue.back()->setSpeed(speed);
            // The bound is one above the speed, so that the stored first speed (900) and the
            // stored first bound (901) cannot be confused below.
            queue.back()->setSpeedBound(speed + 1);
        }
        design.updateQueueSpeeds(queue);
        // Outside the embroidery modes the measured speed is 0.
        const EMMCmd::CDriveSpeedUtility& drive = design.getDriveSpeedUtility();
        const std::int32_t first = drive.getNextSpeed(0);
        // The second item does not start from the first item's speed directly: one acceleration
        // step is taken, raised to at least 100, and a further step follows from there. The third
        // item keeps its planned 120.
        const std::int32_t second = drive.getNextSpeed(std::max(drive.getNextSpeed(first), 100));
        EXPECT_EQ(queue[0]->getSpeed(), first);
        EXPECT_EQ(queue[1]->getSpeed(), second);
        EXPECT_EQ(queue[2]->getSpeed(), 120);
        // The design remembers the first item's values as they were before the update overwrote
        // its speed. An empty queue, tried next, leaves these remembered values alone.
        EXPECT_EQ(design.getFirstItemSpeed(), 900);
        EXPECT_EQ(design.getFirstItemBound(), 901);
        EMMCmd::CDriveSpeedQueue empty;
        design.updateQueueSpeeds(empty);
        EXPECT_EQ(design.getFirstItemSpeed(), 900);
    });
}

TEST_F(CorvelDesign, processingAStitch_dropsTheFrontFirst_thenAppendsTheNext)
{
    std::vector<SStitch> stitches;
    // X advances by 1 mm per stitch while Y cycles through 0, 5 and 10. The last stitch, i = 12,
    // lies at (130, 0), so the end of design that follows as index 13 adds no movement.
    for (std::int32_t i = 0; i < 13; ++i) {
        stitches.push_back({S, 10 * (i + 1), 5 * (i % 3)});
    }
    stitches.push_back({EOD, 130, 0});
    load(stitches);
    onCorvel([](CEbyDesignCorvel& design) {
        ASSERT_EQ(design.getQueue().size(), CEbyDesignCorvel::kMaxQueuedItems);
        for (std::uint32_t step = 1; step <= 3; ++step) {
            design.processBuffer();
            EXPECT_EQ(design.getQueue().size(), CEbyDesignCorvel::kMaxQueuedItems);
            // After each step the queue spans the indices from step to 9 + step: 1 to 10, then 2
            // to 11, then 3 to 12. The next stitch to fetch is then the end of design.
            EXPECT_EQ(design.getFirstBufferItem()->getStitchIndex(), step);
            EXPECT_EQ(design.getQueue().back()->getStitchIndex(), 9 + step);
        }
        // Stitch 13 ends the design: the restart jump to stitch 0 follows it.
        design.processBuffer();
        // This fourth step appends two items, the end of design and the jump, so the end of design
        // is found one place before the back.
        const auto& queue = design.getQueue();
        EXPECT_EQ(queue.back()->getKind(), CDriveSpeedItem::kJump);
        EXPECT_EQ(queue.back()->getStitchIndex(), 0u);
        EXPECT_EQ(queue[queue.size() - 2]->getKind(), CDriveSpeedItem::kEndOfDesign);
        for (const auto& item : queue) {
            EXPECT_GE(item->getSpeed(), 100) << item->getStitchIndex();
        }
    });
    // An empty queue stays empty.
    onCorvel([](CEbyDesignCorvel& design) {
        design.emptyBuffer();
        design.processBuffer();
        EXPECT_TRUE(design.getQueue().empty());
    });
}

TEST_F(CorvelDesign, theStoredConfiguration_isReadWithItsParts_andAnUnknownClassIsLeftOut)
{
    // config.zip is a directory in this path, not an archive to unpack, so the file is opened
    // directly.
    const std::string path = std::string(VXK_SOURCE_DIR) + "/data/AppData/config.zip/EMM_DriveSpeedConfig1.xml";
    std::ifstream file(path);
    ASSERT_TRUE(file.good()) << path;
    std::stringstream text;
    text << file.rdbuf();
    onCorvel([&](CEbyDesignCorvel& design) {
        EXPECT_EQ(streamroundtrip::readXmlFile(text.str(), design), SERI::kStateGood);
        EXPECT_EQ(design.getMaxSpeedUpperLimit(), 1000);
        EXPECT_EQ(design.getMaxSpeedLowerLimit(), 100);
        EXPECT_EQ(design.getMaxSpeedUpperLimitDraftMode(), 1000);
        EXPECT_EQ(design.getDriveSpeedUtility().getMaxAcceleration(), 30000);
        EXPECT_DOUBLE_EQ(design.getSignalUtility().getCorrectionFactor(), 0.5);
        // The part is created by reading the configuration, so its presence is asserted before it
        // is dereferenced.
        ASSERT_NE(design.getAdjustThreadTension(), nullptr);
        EXPECT_DOUBLE_EQ(design.getAdjustThreadTension()->getMaxOfs(), 0.9);
        // The signal utility stays the generation's own.
        EXPECT_NE(dynamic_cast<const EMMCmdCorvel::CEfSignalUtilityCorvel*>(&design.getSignalUtility()), nullptr);
    });
    // These names are looked for in the file's text, not in the design that was read from it.
    for (const char* name :
         {"KroeteMitStdFaden", "HaseMitStdFaden", "KroeteMitMetallicFaden", "HaseMitMetallicFaden"}) {
        EXPECT_NE(text.str().find(std::string("<Name>") + name + "</Name>"), std::string::npos) << name;
    }

    std::string unknown = text.str();
    const std::string calculation = "v=\"EMM_CalculateThreadTension\"";
    // The attribute has to occur in the file: if find() returned npos, replace() would throw
    // std::out_of_range. Only its first occurrence is changed.
    unknown.replace(unknown.find(calculation), calculation.size(), "v=\"EMM_SomethingElse\"");
    beginTrace();
    onCorvel([&](CEbyDesignCorvel& design) { streamroundtrip::readXmlFile(unknown, design); });
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("CEbyDesignCorvel: unknown class EMM_SomethingElse"), std::string::npos) << trace;
    // An unknown class is reported in the trace only; it must not raise an assertion.
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
