// The dynamic thread tension: the table and arrangements, the needle and feed parts, the offset limits, the parameters it serves and the check at the start.
#include "TensionFixture.h"

#include "TTANG1/CDynamicFFX.h"
#include "TTANG1/CDynamicSequenceCheck.h"
#include "TTANG1/CDynamicTensionTable.h"
#include "TTANG1/CDynamicThreadTension.h"
#include "FFXI/CMsgFFXSetWorkFeedMm.h"
#include "FFXI/CMsgFFXWorkFeedStateChanged.h"
#include "NPXI/CMsgNPXMoveToPositionMm.h"
#include "NPXI/CMsgNPXSetMaxTraversingRangeMm.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "SWCI/CMsgSWCStitchSnapShot.h"
#include "UMSI/CMsgUMSPositionSetMinWindowTime.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>

namespace tensiontest {
namespace {

using TTANG1::CDynamicThreadTension;

using Rows = std::vector<std::pair<double, double>>;

// Each row pairs a width difference in mm with its tension offset; the table is symmetric around
// 0.
const Rows kShippedRows{{-9.0, 0.2}, {-4.0, 0.1}, {0.0, 0.0}, {4.0, 0.1}, {9.0, 0.2}};

// A configuration with neutral speed and position terms and one arrangement
// that matches every direction; `rowsText` replaces the rows when given.
std::string configuration(bool enable, double maxOffset, double minOffset, const Rows& rows, double ffxFactor = 0.0,
                          const std::string& rowsText = "")
{
    std::ostringstream text;
    text << "<root><CDynamicThreadTension ID=\"1\" VERSION=\"0\"><Enable>" << (enable ? "true" : "false")
         << "</Enable><MaxOffset>" << maxOffset << "</MaxOffset><MinOffset>" << minOffset << "</MinOffset>"
         << "<FFX><Factor>" << ffxFactor << "</Factor></FFX>"
         << "<SpeedOffset><SpeedStart>0</SpeedStart><TensionOffsetStart>0</TensionOffsetStart>"
            "<SpeedEnd>1000</SpeedEnd><TensionOffsetEnd>0</TensionOffsetEnd></SpeedOffset>"
            "<SpeedFactor><SpeedStart>0</SpeedStart><TensionFactorStart>1</TensionFactorStart>"
            "<SpeedEnd>1000</SpeedEnd><TensionFactorEnd>1</TensionFactorEnd></SpeedFactor>"
            "<WorkingPoint><TensionStart>0</TensionStart><TensionSpeedFactorStart>1</TensionSpeedFactorStart>"
            "<TensionEnd>1</TensionEnd><TensionSpeedFactorEnd>1</TensionSpeedFactorEnd></WorkingPoint>"
            "<LMROffset><NeedlePositionLeft>-4.5</NeedlePositionLeft><TensionOffsetLeft>0</TensionOffsetLeft>"
            "<NeedlePositionRight>4.5</NeedlePositionRight><TensionOffsetRight>0</TensionOffsetRight></LMROffset>"
            "<NBCFFX><Enable>false</Enable></NBCFFX><NBCNPX><Enable>false</Enable></NBCNPX><DynamicTensionTable>";
    // The elements of rowsText go in ahead of the rows, which still follow them, so both kinds can
    // stand in one table.
    if (!rowsText.empty()) {
        text << rowsText;
    }
    for (const auto& [difference, offset] : rows) {
        text << "<e><Element v=\"DynamicTensionRow\"><StitchWidthDiff>" << difference
             << "</StitchWidthDiff><TensionOffset>" << offset << "</TensionOffset></Element></e>";
    }
    text << "</DynamicTensionTable><StitchArrangement><e><Element v=\"CStitchArrangementConfig\"><Nr>1</Nr>"
            "<PositionLast>-2</PositionLast><PositionNext>-2</PositionNext><UseOffset>1.0</UseOffset>"
            "</Element></e></StitchArrangement></CDynamicThreadTension></root>";
    return text.str();
}

// Notes the minimum times asked for the adjustment window.
class CMinTimeListener : public UMSI::CMsgUMSPositionSetMinWindowTime::CMsgUMSPositionSetMinWindowTimeReceiver {
public:
    void onMsgUMSPositionSetMinWindowTime(const UMSI::CMsgUMSPositionSetMinWindowTime& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Requests for other windows are skipped, so a test can compare the whole list exactly.
        if (message.getWindowName() == CDynamicThreadTension::kAdjustmentWindow) {
            m_times.push_back(static_cast<std::int32_t>(message.getMinTimeUs()));
        }
    }
    std::vector<std::int32_t> take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::int32_t> times;
        times.swap(m_times);
        return times;
    }

private:
    std::mutex m_mutex;
    std::vector<std::int32_t> m_times;
};

// Adds the dynamic tension on top of the handler. Both live on the "TTA" thread and work on them
// is sent there; the listener thread plays the other devices and the host.
class DynamicTension : public TensionFixture {
protected:
    void SetUp() override
    {
        TensionFixture::SetUp();
        m_minTimes = makeOn<CMinTimeListener>(m_listenerThread);
    }
    void TearDown() override
    {
        // The dynamic tension was built with a plain pointer to the handler, which the base
        // TearDown destroys, so it has to go first.
        destroyOn(m_ttaThread, m_dynamic);
        destroyOn(m_listenerThread, m_minTimes);
        destroyOn(m_listenerThread, m_ffxDevice);
        TensionFixture::TearDown();
    }
    // A calibrated handler at position 0 and the dynamic tension reading
    // `text` (the shipped configuration when empty).
    void makeDynamic(const std::string& text = "")
    {
        ASSERT_TRUE(makeHandler());
        calibrate();
        // Drops the motions and states of the calibration, so a test sees only what it causes
        // itself.
        motions();
        states();
        setStoredObject(CDynamicThreadTension::kClassName,
                        text.empty() ? shippedFile("config.zip/CDynamicThreadTension1.xml") : text);
        m_dynamic = makeOn<CDynamicThreadTension>(m_ttaThread, m_handler.get());
        runOn(m_ttaThread, [this] { m_dynamic->readConfiguration(); });
        finishMoves();
    }
    void onDynamic(const std::function<void(CDynamicThreadTension&)>& work)
    {
        runOn(m_ttaThread, [&] { work(*m_dynamic); });
        finishMoves();
    }
    void requestTension(std::int32_t id, float value)
    {
        runOn(m_listenerThread, [&] {
            // A change request, unlike broadcast, does not announce a value; the tension code has
            // to act on it and broadcast the result.
            PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender sender;
            sender.sendMsgPARChangeParameter(
                PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
        });
        finishMoves();
    }
    void needle(float mm, std::optional<float> last, std::optional<float> next)
    {
        runOn(m_listenerThread, [&] {
            NPXI::CMsgNPXMoveToPositionMm::CMsgNPXMoveToPositionMmSender sender;
            // The neighbours travel together or not at all: with one of them missing, the short
            // message without either is sent.
            if (last && next) {
                sender.sendMsgNPXMoveToPositionMm(mm, *last, *next, 0);
            } else {
                sender.sendMsgNPXMoveToPositionMm(mm, 0);
            }
        });
    }
    // The table offset of a window and its arrangement.
    double tableOffset(std::int32_t last, std::int32_t actual, std::int32_t next, std::int32_t old,
                       std::int32_t* time = nullptr)
    {
        // Positions here are whole thousandths of a millimetre, 4000 for 4 mm, while needle takes
        // millimetres. The arrangement that computeOffset answers is not looked at.
        double offset = 0.0;
        runOn(m_ttaThread, [&] {
            std::int32_t t = 0;
            m_dynamic->computeOffset(t, offset, last, actual, next, old);
            if (time != nullptr) {
                *time = t;
            }
        });
        return offset;
    }
    double offsetAfterCalculation()
    {
        // Starts at a value no test expects, so a calculation that did not run cannot pass for an
        // offset of 0.
        double offset = -1.0;
        onDynamic([&](CDynamicThreadTension& dynamic) {
            dynamic.calculate();
            offset = dynamic.getTensionOffset();
        });
        return offset;
    }

    // The offset last applied, as traced in 690.
    static float appliedOffset()
    {
        const PARI::CParameterRef traced = PARI::getParameter(690);
        // -9 stands for no traced value and lies far outside the limits the tests configure.
        return traced.isNull() || traced->getValue() == nullptr ? -9.0F : traced->getValue()->getFloat();
    }

    std::unique_ptr<CDynamicThreadTension> m_dynamic;
    std::unique_ptr<CMinTimeListener> m_minTimes;
    std::unique_ptr<MSGI::IMsgSender> m_ffxDevice;
};

TEST(DynamicTensionTable, aKeyTakesItsRowTheNearerOneOrTheUpperBetweenTwo)
{
    TTANG1::CDynamicTensionTable table;
    double offset = -1.0;
    EXPECT_FALSE(table.lookup(0.0, offset));
    // The rows come unsorted, and 4.0 comes twice, with 0.1 and with 0.05.
    ASSERT_TRUE(table.build({{9.0, 0.2}, {-4.0, 0.1}, {4.0, 0.1}, {0.0, 0.0}, {-9.0, 0.2}, {4.0, 0.05}}));
    struct Case {
        double key;
        double offset;
    };
    // Equal differences sort by offset: 4.0 gives the smaller one.
    for (const Case& c : {Case{-20.0, 0.2}, Case{-6.5, 0.1}, Case{-6.6, 0.2}, Case{1.9, 0.0}, Case{2.0, 0.05},
                          Case{4.0, 0.05}, Case{6.5, 0.2}, Case{6.4, 0.1}, Case{20.0, 0.2}}) {
        // -6.5 and 6.5 lie exactly halfway, so the upper rows -4 and 9 win, while -6.6 is nearer
        // to -9. Keys beyond the ends, -20 and 20, take the end rows without extrapolation. Of the
        // two rows at 4.0, the keys 2.0 and 4.0 meet the first one, 0.05, but 6.4 comes from above
        // and gets the later one, 0.1.
        ASSERT_TRUE(table.lookup(c.key, offset));
        EXPECT_DOUBLE_EQ(offset, c.offset) << c.key;
    }
    // One row over the limit refuses the whole list, and the table that was there before is gone
    // as well.
    EXPECT_FALSE(table.build(Rows(TTANG1::CDynamicTensionTable::kMaxRows + 1, {0.0, 0.1})));
    EXPECT_EQ(table.size(), 0U);
    // A value that is no number (the file may say "nan") refuses the table.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN compares false with every number and so has no place in a sorted order. The first list
    // has it as a difference; in the second all differences are equal and the offsets decide the
    // order.
    for (const Rows& rows : {Rows{{0.0, 0.0}, {nan, 0.1}, {4.0, 0.1}}, Rows{{0.0, 0.1}, {0.0, nan}, {0.0, 0.2}}}) {
        // A good table goes in first, so that size 0 afterwards shows that the refused build
        // emptied it.
        ASSERT_TRUE(table.build(kShippedRows));
        EXPECT_FALSE(table.build(rows));
        EXPECT_EQ(table.size(), 0U);
    }
}

TEST_F(DynamicTension, theShippedConfiguration_isEnabledWithItsFiveRows)
{
    makeDynamic();
    runOn(m_ttaThread, [this] {
        EXPECT_TRUE(m_dynamic->isEnabled());
        EXPECT_EQ(m_dynamic->getTable().size(), 5U);
        EXPECT_TRUE(m_dynamic->isRegistered(CDynamicThreadTension::kCalculationWindow));
        EXPECT_TRUE(m_dynamic->isRegistered(CDynamicThreadTension::kAdjustmentWindow));
        // Enabled in the configuration is not yet active: 670 has no value after SetUp.
        EXPECT_FALSE(m_dynamic->isActive());
    });
}

// The width difference is Next − Actual, unless the step from Last is the
// larger one or Next equals Actual (then Actual − Last, or Last − Old when
// Actual equals Last too).
TEST_F(DynamicTension, theWidthDifference_followsTheLargerStep)
{
    makeDynamic();
    struct Case {
        std::int32_t last, actual, next, old;
        double offset;
    };
    const Case cases[] = {
        {0, 1000, -3000, 0, 0.1},        // Next − Actual = −4 mm
        {0, 9000, 13000, 0, 0.2},        // |4| < |9|: Actual − Last
        {0, 4000, 4000, 0, 0.1},         // Next = Actual: Actual − Last
        {4000, 4000, 4000, -5000, 0.2},  // all equal: Last − Old
        {0, 0, 2000, 0, 0.1},            // 2 mm lies between 0 and 4: the upper row
        {0, 0, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(tableOffset(c.last, c.actual, c.next, c.old), c.offset)
            << c.last << " " << c.actual << " " << c.next << " " << c.old;
    }
    std::int32_t time = 0;
    tableOffset(0, 0, 9000, 0, &time);
    EXPECT_GT(time, 0);
}

TEST_F(DynamicTension, aNeedleMessageWithoutNext_givesOffsetZero)
{
    makeDynamic();
    broadcast(670, new PARI::CVariant(true));
    // Steps of 4 mm on both sides give the row 4.0 with 0.1. The later message without neighbours
    // has to replace them, since kept ones would give 0.1 again.
    needle(0.0F, -4.0F, 4.0F);
    EXPECT_DOUBLE_EQ(offsetAfterCalculation(), 0.1);
    needle(0.0F, std::nullopt, std::nullopt);
    EXPECT_DOUBLE_EQ(offsetAfterCalculation(), 0.0);
}

// The table offset is only limited from above, by the larger of |MinOffset|
// and |MaxOffset|; the offset applied lies between both.
TEST_F(DynamicTension, offsets_areCutAtTheirLimits)
{
    // The rows reach 0.5 on both sides while the limits are 0.2 and -0.3, so each cut can be seen.
    // The table offset for +4 mm is cut from 0.5 to 0.3, the larger amount of the two, and -0.5
    // for -4 mm passes.
    makeDynamic(configuration(true, 0.2, -0.3, {{-4.0, -0.5}, {0.0, 0.0}, {4.0, 0.5}}));
    EXPECT_DOUBLE_EQ(tableOffset(0, 0, 4000, 0), 0.3);
    EXPECT_DOUBLE_EQ(tableOffset(0, 0, -4000, 0), -0.5);

    broadcast(670, new PARI::CVariant(true));
    broadcast(691, new PARI::CVariant(true));
    requestTension(300, 0.5F);
    // 0.5 moves 300 steps, or 600 for a whole unit, so the offset of 0.2 below adds 120.
    EXPECT_EQ(motions(), std::vector<std::int32_t>{300});
    needle(0.0F, 0.0F, 4.0F);
    onDynamic([](CDynamicThreadTension& dynamic) {
        // calculate only finds the offset; applyTension holds it within the limits and moves the
        // stepper.
        dynamic.calculate();
        dynamic.applyTension();
    });
    // 0.3 cut to 0.2: 120 steps above the tension's 300.
    EXPECT_EQ(motions(), std::vector<std::int32_t>{120});
    EXPECT_FLOAT_EQ(appliedOffset(), 0.2F);
    needle(0.0F, 0.0F, -4.0F);
    onDynamic([](CDynamicThreadTension& dynamic) {
        dynamic.calculate();
        dynamic.applyTension();
    });
    // −0.5 held at −0.3 (the shipped curve moves no offset below 0).
    EXPECT_FLOAT_EQ(appliedOffset(), -0.3F);
    // The calculated offset keeps -0.5: the lower limit acts when it is applied, not in the
    // calculation.
    runOn(m_ttaThread, [this] { EXPECT_DOUBLE_EQ(m_dynamic->getTensionOffset(), -0.5); });
}

TEST_F(DynamicTension, whenDisabled_aTensionRequestStillMovesWithOffsetZeroAndIsBroadcast)
{
    makeDynamic(configuration(false, 0.2, -0.2, kShippedRows));
    broadcast(670, new PARI::CVariant(true));
    // With Enable false the object takes no needle messages and registers no adjustment window,
    // even with 670 true; parameter requests still have to reach the stepper.
    runOn(m_ttaThread, [this] {
        EXPECT_FALSE(m_dynamic->isActive());
        EXPECT_FALSE(m_dynamic->CMsgNPXMoveToPositionMmReceiver::isAttached());
        EXPECT_FALSE(m_dynamic->isRegistered(CDynamicThreadTension::kAdjustmentWindow));
    });
    requestTension(300, 0.5F);
    EXPECT_EQ(motions(), std::vector<std::int32_t>{300});
    // SetUp cleared 300 and the test only requested a change, so a value here shows that the
    // request was answered by a broadcast.
    const PARI::CParameterRef broadcast = PARI::getParameter(300);
    ASSERT_FALSE(broadcast.isNull());
    EXPECT_FLOAT_EQ(broadcast->getValue()->getFloat(), 0.5F);
    // The curve's own parameters are served and broadcast too.
    requestTension(632, 12.0F);
    ASSERT_FALSE(PARI::getParameter(632).isNull());
    EXPECT_FLOAT_EQ(PARI::getParameter(632)->getValue()->getFloat(), 12.0F);
}

// 672 = 32 leaves out the clutch corrections and adds the feed part as it
// is; 36 leaves out the feed part as well.
TEST_F(DynamicTension, theFeedPart_isAddedPlainlyWithBit32)
{
    // Plays the feed device as a sender on its state channel, present before the dynamic tension
    // is made; the feed part is expected to be attached afterwards.
    m_ffxDevice = makeOn<MSGI::IMsgSender>(m_listenerThread, &FFXI::CMsgFFXWorkFeedStateChanged::getClassChannel());
    makeDynamic(configuration(true, 0.2, -0.2, kShippedRows, 1.0));
    runOn(m_ttaThread, [this] { EXPECT_TRUE(m_dynamic->getFFX().isAttached()); });
    broadcast(670, new PARI::CVariant(true));
    // With Last, Actual and Next at 0 the needle's part is 0, so whatever offset appears comes
    // from the feed.
    needle(0.0F, 0.0F, 0.0F);
    runOn(m_listenerThread, [] {
        FFXI::CMsgFFXSetWorkFeedMm::CMsgFFXSetWorkFeedMmSender feed;
        feed.sendMsgFFXSetWorkFeedMm(4.0F);
    });
    runOn(m_listenerThread, [] {
        // The window message follows the feed message. Factor 1.0 leaves the feed of 4.0 as it is,
        // which meets the row 4.0 and gives 0.1.
        UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender window;
        window.sendMsgUMSPositionWindowReached(TTANG1::CDynamicFFX::kWindowName, true, 1, 0);
    });
    EXPECT_DOUBLE_EQ(m_dynamic->getFFX().getScaledNext(), 4.0);
    broadcast(672, new PARI::CVariant(std::int32_t{32}));
    EXPECT_DOUBLE_EQ(offsetAfterCalculation(), 0.1);
    // 36 is 32 + 4, so the bit of value 4 alone takes the offset from 0.1 to 0.
    broadcast(672, new PARI::CVariant(std::int32_t{36}));
    EXPECT_DOUBLE_EQ(offsetAfterCalculation(), 0.0);
    runOn(m_ttaThread, [this] { EXPECT_EQ(m_dynamic->getDisableBits(), 36U); });
}

// 670 sets the minimum time of a zero change (0 when off); the largest
// stroke gives the time of its table offset.
TEST_F(DynamicTension, theAdjustmentWindowsMinimumTime_followsTheSwitchAndTheLargestStroke)
{
    makeDynamic();
    // Requests made while the configuration was read are dropped, so the lists below hold one
    // entry for each step.
    m_minTimes->take();
    broadcast(670, new PARI::CVariant(true));
    std::int32_t zeroTime = -1;
    std::int32_t strokeTime = -1;
    // The expected times are asked from the handler itself, so no number from the stepper curve is
    // fixed here.
    runOn(m_ttaThread, [&] {
        zeroTime = m_handler->getTraversingTimeForTension(0.0);
        strokeTime = m_handler->getTraversingTimeForTension(0.1);
    });
    EXPECT_EQ(m_minTimes->take(), std::vector<std::int32_t>{zeroTime});
    runOn(m_listenerThread, [] {
        NPXI::CMsgNPXSetMaxTraversingRangeMm::CMsgNPXSetMaxTraversingRangeMmSender sender;
        // The largest stroke is 4 mm, which is the row 4.0 with offset 0.1, the value strokeTime
        // was asked for.
        sender.sendMsgNPXSetMaxTraversingRangeMm(-2.0F, 2.0F, 4.0F);
    });
    EXPECT_GT(strokeTime, zeroTime);
    EXPECT_EQ(m_minTimes->take(), std::vector<std::int32_t>{strokeTime});
    runOn(m_ttaThread, [&] { EXPECT_EQ(m_dynamic->getReferenceMinWindowTime(), strokeTime); });
    broadcast(670, new PARI::CVariant(false));
    EXPECT_EQ(m_minTimes->take(), std::vector<std::int32_t>{0});
}

// The start question runs the check over the last snapshot and always agrees.
TEST_F(DynamicTension, theStartQuestion_checksTheSnapshotAndTakesItsArrangement)
{
    makeDynamic();
    broadcast(670, new PARI::CVariant(true));
    broadcast(81, new PARI::CVariant(true));
    SWCI::CSewCombinationStitchesRef stitches(new SWCI::CSewCombinationStitches);
    const PARI::CReadParamSet none;
    SWCI::CSewSegmentStitches* segment = stitches->addPattern(0, 1, none, "P")->addSegment(0, 1, "S");
    // The steps give the positions 2000, -2000, 2000 and so on: swings of 4 mm, hence the offset
    // 0.1 behind swingTime.
    for (const std::int32_t x : {2000, -4000, 4000, -4000, 4000, -4000}) {
        segment->addStitch(x, 0, 0, 0, 0, 1, 0, 0);
    }
    runOn(m_listenerThread, [&] {
        SWCI::CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotSender sender;
        sender.sendMsgSWCStitchSnapShot(stitches, 1);
    });
    runOn(m_ttaThread, [this] { EXPECT_TRUE(m_dynamic->getSequenceCheck().hasCombination()); });
    m_minTimes->take();
    std::int32_t swingTime = -1;
    // The receiver method is called directly on its own thread, so the factor and the minimum time
    // can be read straight after it.
    runOn(m_ttaThread, [&] {
        swingTime = m_handler->getTraversingTimeForTension(0.1);
        m_dynamic->onMsgUMSImmediatelyBeforeStart(UMSI::CMsgUMSImmediatelyBeforeStart());
        EXPECT_DOUBLE_EQ(m_dynamic->getArrangementFactor(), 1.0);
        EXPECT_EQ(m_dynamic->getMinWindowTime(), swingTime);
    });
    EXPECT_EQ(m_minTimes->take(), std::vector<std::int32_t>{swingTime});
    broadcast(81, nullptr);
}

TEST_F(DynamicTension, anElementOfAnotherClass_isAnErrorLineAndLeftOut)
{
    // The error line is written while the configuration is read, so tracing starts before
    // makeDynamic.
    beginTrace();
    // The arrangement element stands in front of the five rows; reading has to go on past it for
    // the size to be 5.
    makeDynamic(configuration(true, 0.2, -0.2, kShippedRows, 0.0,
                              "<e><Element v=\"CStitchArrangementConfig\"><Nr>7</Nr><PositionLast>-2</PositionLast>"
                              "<PositionNext>-2</PositionNext><UseOffset>1.0</UseOffset></Element></e>"));
    std::string trace = takeTrace();
    EXPECT_NE(trace.find("Failed to read a ComplexCollection-Item of DynamicTensionTable"), std::string::npos) << trace;
    runOn(m_ttaThread, [this] { EXPECT_EQ(m_dynamic->getTable().size(), 5U); });
}

}  // namespace
}  // namespace tensiontest
