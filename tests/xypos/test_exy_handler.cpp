// The XY handler and its axes: millimetres and steps, release windows, diagonal scaling, ranges, calibration, the
// configuration checks, the query faces and the traversing times.
#include "XYFixture.h"

#include "support/CStateRecorder.h"
#include "EXYCorvel/CNamedRampStrategy.h"
#include "UHD/CStepperCmdRunner.h"
#include "UHD/CStepperCmdTriggerUMSRestricted.h"
#include "oxf/OMClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace xytest {
namespace {

using Null = PARI::CNullableValue<double>;

Null mm(double value)
{
    return Null(value);
}

class XYHandler : public XYFixture {
protected:
    void remake(const std::string& configuration = "")
    {
        // `SetUp` makes no handler, so there is none on the first call. On later calls the old one
        // is destroyed on its own thread before its successor is made, which gives each case of a
        // table a handler at zero with no release angle or measured period left over.
        if (m_handler != nullptr) {
            destroyOn(m_exyThread, m_handler);
        }
        ASSERT_TRUE(makeInitializedHandler(configuration));
        // Drops what the zero moves left behind, so the caller sees only its own moves.
        reports();
        motionsX();
        motionsY();
    }
    // The strategy names of both axes, "<x> <y>".
    std::string strategies()
    {
        std::string text;
        onHandler([&](EXYCorvel::CEXYHandler& handler) {
            text =
                handler.getStepperX().getStrategy()->getName() + " " + handler.getStepperY().getStrategy()->getName();
        });
        return text;
    }
    // The factors stay set after a move has ended, so they can be read once `moveTo` has returned.
    std::pair<double, double> scaleFactors()
    {
        std::pair<double, double> factors;
        onHandler([&](EXYCorvel::CEXYHandler& handler) {
            factors = {handler.getStepperX().getStrategy()->getScaleFactor(),
                       handler.getStepperY().getStrategy()->getScaleFactor()};
        });
        return factors;
    }
};

TEST_F(XYHandler, startUp_theZeroMovesReportBothAxesAtZero)
{
    ASSERT_TRUE(makeInitializedHandler());
    const Lines seen = reports();
    ASSERT_FALSE(seen.empty());
    // Neither position is known until its zero move ends, hence two nulls in the first report. The
    // later reports fill in the axes one after the other.
    EXPECT_EQ(seen.front(), "null null");
    EXPECT_EQ(seen.back(), "0 0");
    onHandler([](EXYCorvel::CEXYHandler& handler) {
        EXPECT_TRUE(handler.getStepperX().isCalibrated());
        EXPECT_TRUE(handler.getStepperY().isCalibrated());
    });
    // Three associations: the second is the default.
    EXPECT_EQ(strategies(), "EmbroideryX EmbroideryY");
    // With no release angle sent, both axes watch the reference window.
    EXPECT_EQ(windows(), "EXY_Enable EXY_Enable");
}

// The release window's reports and the runner's commands meet on the
// handler's thread, whichever thread sets the axes up.
TEST_F(XYHandler, axesSetUpOnAnotherThread_bindTheTriggerAndTheRunnerToTheHandlersThread)
{
    // The handler is only configured, not initialised, because the test sets up the axes itself
    // from the listener's thread. Using `makeInitializedHandler` would already have bound them on
    // the handler's own thread.
    ASSERT_TRUE(makeHandler());
    runOn(m_listenerThread, [this] {
        for (EXYCorvel::CEXYStepper* axis : {&m_handler->getStepperX(), &m_handler->getStepperY()}) {
            axis->initialize(*m_handler, EXYCorvel::CEXYHandler::kReferenceWindow);
        }
    });
    settle();
    for (EXYCorvel::CEXYStepper* axis : {&m_handler->getStepperX(), &m_handler->getStepperY()}) {
        ASSERT_NE(axis->getTrigger(), nullptr);
        EXPECT_EQ(axis->getTrigger()->getDeliveryThread(), m_exyThread);
        EXPECT_EQ(axis->getRunner()->getThread(), m_exyThread);
    }
}

TEST_F(XYHandler, millimetres_becomeStepsRoundedHalfAwayFromZero)
{
    ASSERT_TRUE(makeHandler());
    struct SCase {
        double mm;
        std::int32_t steps;
    };
    // The configuration has 20 steps per millimetre. 0.125 mm gives 2.5 steps and becomes 3,
    // -0.125 becomes -3, and 0.024 mm gives 0.48 and becomes 0. Values beyond the 32-bit range are
    // held at its ends, and a NaN gives the upper end.
    const SCase cases[] = {{10.0, 200},
                           {0.125, 3},
                           {-0.125, -3},
                           {0.0, 0},
                           {0.024, 0},
                           {-5.0, -100},
                           {1.0e12, std::numeric_limits<std::int32_t>::max()},
                           {-1.0e12, std::numeric_limits<std::int32_t>::min()},
                           {std::nan(""), std::numeric_limits<std::int32_t>::max()}};
    onHandler([&](EXYCorvel::CEXYHandler& handler) {
        for (const SCase& item : cases) {
            EXPECT_EQ(handler.toSteps(item.mm), item.steps) << item.mm;
        }
        // The resolution is the length of one step, 1 / 20 mm. The largest X position follows from
        // the configured 2600 steps in the same way: 2600 / 20 = 130 mm.
        EXPECT_DOUBLE_EQ(handler.getPositionResolution(), 0.05);
        EXPECT_DOUBLE_EQ(handler.getMaxPositionX(), 130.0);
        EXPECT_DOUBLE_EQ(handler.getMinPositionY(), -180.0);
    });
}

TEST_F(XYHandler, aMove_drivesBothAxesAndReportsTheReachedPosition)
{
    remake();
    moveTo(mm(10.0), mm(-5.0), 2);
    // Motions are counted relative to where the axis stands: 10 mm from zero are 200 steps.
    // Further down, Y goes from -5 to 1 mm, which is 6 mm or 120 steps.
    EXPECT_EQ(motionsX(), std::vector<std::int32_t>{200});
    EXPECT_EQ(motionsY(), std::vector<std::int32_t>{-100});
    const Lines seen = reports();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "10 -5");

    // Where the axes stand, and both null: no motion, an answer at once.
    moveTo(mm(10.0), mm(-5.0), 2);
    moveTo(Null(), Null(), 0);
    EXPECT_TRUE(motionsX().empty());
    EXPECT_TRUE(motionsY().empty());
    // Each of the two requests is answered with the standing position, so a sender waiting for a
    // report gets one even when nothing moves.
    EXPECT_EQ(reports(), (Lines{"10 -5", "10 -5"}));

    // A null coordinate leaves its axis.
    moveTo(Null(), mm(1.0), 2);
    EXPECT_TRUE(motionsX().empty());
    EXPECT_EQ(motionsY(), std::vector<std::int32_t>{120});
}

TEST_F(XYHandler, diagonalMoves_stretchTheShorterLeg)
{
    struct SCase {
        double x, y;
        double factorX, factorY;
    };
    // Each factor is the length of the diagonal divided by the axis's own leg. For 3 and 4 mm the
    // diagonal is 5, giving 5/3 and 5/4, so the shorter leg is stretched more. For 0.1 and 10 mm
    // the X factor would be about 100 and is held at 20. When one axis does not move there is no
    // diagonal, and both factors are 1.
    const SCase cases[] = {
        {3.0, 4.0, 5.0 / 3.0, 5.0 / 4.0}, {0.1, 10.0, 20.0, std::sqrt(0.01 + 100.0) / 10.0}, {5.0, 0.0, 1.0, 1.0}};
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.x) + "," + std::to_string(item.y));
        // The legs are measured from the current position, so each case has to start from zero
        // again.
        remake();
        moveTo(mm(item.x), mm(item.y), 2);
        const auto [factorX, factorY] = scaleFactors();
        EXPECT_NEAR(factorX, item.factorX, 1e-9);
        EXPECT_NEAR(factorY, item.factorY, 1e-9);
    }
    EXPECT_NEAR(std::sqrt(0.01 + 100.0) / 10.0, 1.00005, 1e-6);
}

TEST_F(XYHandler, releaseWindows_nearestKeyOfTheCorrectedAngle)
{
    struct SCase {
        const char* what;
        std::int32_t releaseAngle;  // -1: none sent
        std::int32_t behavior;
        bool measurePeriod;  // two exits 100 ms apart
        std::int32_t selected;
        const char* windows;
    };
    // In the first case the two exits make a shaft turn of 100 ms, of which 18 degrees are 5 ms.
    // Behaviour 0 takes these off the angle: 120 - 18 = 102, and the nearest key is 100.
    // Behaviours 1 and 2 use the angle as sent, so 52 goes to 50 and 53 to 55. The selected key
    // and the windows can differ: 999 is kept as the selection while the axes get the windows of
    // 195. The key 1000 gives both axes the same window.
    const SCase cases[] = {
        {"corrected by 18 degrees", 120, 0, true, 100, "EXY_Enable_X_100 EXY_Enable_Y_100"},
        {"not corrected", 120, 1, true, 120, "EXY_Enable_X_120 EXY_Enable_Y_120"},
        {"raised to 50", 40, 0, false, 50, "EXY_Enable_X_50 EXY_Enable_Y_50"},
        {"below the table", 40, 2, false, 50, "EXY_Enable_X_50 EXY_Enable_Y_50"},
        {"above the table", 197, 2, false, 195, "EXY_Enable_X_195 EXY_Enable_Y_195"},
        {"far above", 300, 2, false, 195, "EXY_Enable_X_195 EXY_Enable_Y_195"},
        {"nearer 50", 52, 2, false, 50, "EXY_Enable_X_50 EXY_Enable_Y_50"},
        {"nearer 55", 53, 2, false, 55, "EXY_Enable_X_55 EXY_Enable_Y_55"},
        {"a tie goes up", 1, 2, false, 50, "EXY_Enable_X_50 EXY_Enable_Y_50"},
        {"last angle key", 999, 2, false, 999, "EXY_Enable_X_195 EXY_Enable_Y_195"},
        {"brush lane", 1000, 2, false, 1000, "EXY_Enable_brushlane EXY_Enable_brushlane"},
        {"none sent, behaviour 1", -1, 1, false, -1, "EXY_Enable EXY_Enable"},
        {"none sent, behaviour 0", -1, 0, false, 50, "EXY_Enable_X_50 EXY_Enable_Y_50"},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.what);
        remake();
        if (item.measurePeriod) {
            // Only exits from the reference window measure the shaft period. They are sent before
            // the release angle and the move, since the correction needs the period when the
            // window is chosen.
            windowReached("EXY_Enable", false);
            advance(100);
            windowReached("EXY_Enable", false);
        }
        if (item.releaseAngle != -1) {
            setReleaseAngle(item.releaseAngle);
        }
        // Both coordinates null: the window is chosen, nothing moves.
        moveTo(Null(), Null(), item.behavior);
        std::int32_t selected = 0;
        onHandler([&](EXYCorvel::CEXYHandler& handler) { selected = handler.getSelectedWindowAngle(); });
        EXPECT_EQ(selected, item.selected);
        // The trigger takes a new window at its first report.
        windowReached(windows().substr(0, windows().find(' ')), true);
        // The request with two null coordinates is answered once; neither the choice of a window
        // nor its report adds another position report.
        EXPECT_EQ(reports().size(), 1U);
    }
}

TEST_F(XYHandler, windowNames_takeEffectOnTheTriggers)
{
    remake();
    // Behaviour 2 uses the angle uncorrected, so 120 leads straight to the windows of that key.
    // Each axis's trigger then gets a report for its own window.
    setReleaseAngle(120);
    moveTo(Null(), Null(), 2);
    windowReached("EXY_Enable_X_120", true);
    windowReached("EXY_Enable_Y_120", true);
    EXPECT_EQ(windows(), "EXY_Enable_X_120 EXY_Enable_Y_120");
    // The same angle again switches nothing.
    beginTrace();
    moveTo(Null(), Null(), 2);
    // The trace line is written when a window is switched, so its absence shows that an unchanged
    // choice leaves the triggers alone.
    EXPECT_EQ(takeTrace().find("Set Window"), std::string::npos);
}

TEST_F(XYHandler, shaftPeriod_isTheTimeBetweenTwoExits)
{
    remake();
    windowReached("EXY_Enable", true);
    windowReached("EXY_Enable", false);
    // The clock moves 120 ms between the two exits, which gives 120000 us. The entry reported in
    // between does not disturb the measurement.
    advance(120);
    windowReached("EXY_Enable", true);
    windowReached("EXY_Enable", false);
    std::int32_t period = 0;
    onHandler([&](EXYCorvel::CEXYHandler& handler) { period = handler.getShaftPeriodUs(); });
    EXPECT_EQ(period, 120000);
    // Another window's reports do not count.
    windowReached("EXY_Enable_X_50", false);
    advance(30);
    // These exits are 30 ms apart and would give 30000 us if they were counted.
    windowReached("EXY_Enable_X_50", false);
    onHandler([&](EXYCorvel::CEXYHandler& handler) { period = handler.getShaftPeriodUs(); });
    EXPECT_EQ(period, 120000);
}

TEST_F(XYHandler, strategySelection_outsideTheListTakesAssociationZero)
{
    remake();
    struct SCase {
        std::int32_t index;
        const char* strategies;
    };
    // The list holds indices 0 to 2. Each index outside it follows a valid one with other
    // strategies, so falling back to association 0 shows as a change and cannot be mistaken for
    // keeping the previous selection.
    const SCase cases[] = {
        {2, "SlowX SlowY"}, {7, "PositionX PositionY"}, {1, "EmbroideryX EmbroideryY"}, {-1, "PositionX PositionY"}};
    for (const SCase& item : cases) {
        selectStrategy(item.index);
        EXPECT_EQ(strategies(), item.strategies) << item.index;
    }
}

TEST_F(XYHandler, strategyQueries_byApplicationAndIndex)
{
    remake();
    onHandler([](EXYCorvel::CEXYHandler& handler) {
        EXPECT_EQ(handler.getStrategyIndex("HoopDetection"), 2);
        EXPECT_EQ(handler.getStrategyIndex("Positioning"), 0);
        // The lookup distinguishes upper and lower case. An application that is not found gives
        // -1, and that index in turn gives the name "undef".
        EXPECT_EQ(handler.getStrategyIndex("positioning"), -1);
        EXPECT_EQ(handler.getStrategyName(1), "Embroidery");
        EXPECT_EQ(handler.getStrategyName(3), "undef");
        EXPECT_EQ(handler.getStrategyName(-1), "undef");
    });
}

TEST_F(XYHandler, targetsOutsideTheRange_areRefusedAndAnsweredAtOnce)
{
    // Only the first occurrence of each text is replaced, which sets the X axis to -100 to 3000
    // steps, or -5 to 150 mm.
    remake(shippedConfiguration({{"<MinSteps>-2600</MinSteps>", "<MinSteps>-100</MinSteps>"},
                                 {"<MaxSteps>2600</MaxSteps>", "<MaxSteps>3000</MaxSteps>"}}));
    // The limit itself belongs to the range: 150 mm are exactly 3000 steps. The two requests after
    // it are each one step outside, 150.05 mm being 3001 and -5.05 mm being -101.
    moveTo(mm(150.0), Null(), 2);
    EXPECT_EQ(motionsX(), std::vector<std::int32_t>{3000});
    EXPECT_EQ(reports().back(), "150 0");
    beginTrace();
    moveTo(mm(150.05), Null(), 2);
    moveTo(mm(-5.05), Null(), 2);
    const std::string trace = takeTrace();
    EXPECT_TRUE(motionsX().empty());
    // A refused target is still answered with the position where the axes stand, so the sender
    // does not wait in vain.
    EXPECT_EQ(reports(), (Lines{"150 0", "150 0"}));
    EXPECT_NE(trace.find("EXYCorvel/Error/Default> No move Possible! Out of Range!"), std::string::npos) << trace;
}

TEST_F(XYHandler, behaviourThree_startsNothingAndIsNotAnswered)
{
    remake();
    moveTo(mm(10.0), mm(10.0), 3);
    EXPECT_TRUE(motionsX().empty());
    EXPECT_TRUE(motionsY().empty());
    EXPECT_TRUE(reports().empty());
    onHandler([](EXYCorvel::CEXYHandler& handler) {
        // The value alone would not tell a resting axis from a moving one, whose position is null.
        // Both checks together show that the axis still counts as standing at zero.
        EXPECT_EQ(handler.getStepperX().getPosition().m_value, 0);
        EXPECT_FALSE(handler.getStepperX().getPosition().isNull());
    });
}

TEST_F(XYHandler, calibration_movesToZeroRunsTheScriptsAndReports)
{
    remake();
    moveTo(mm(2.0), mm(3.0), 2);
    // The strategies are switched away from the default, so the last check can show that
    // calibrating brings the default back.
    selectStrategy(0);
    reports();
    motionsX();
    motionsY();
    // Two requests at once: the second finds both axes calibrating.
    runOn(m_listenerThread, [] {
        EXYI::CMsgEXYStepperCalibrate::CMsgEXYStepperCalibrateSender sender;
        sender.sendMsgEXYStepperCalibrate();
        sender.sendMsgEXYStepperCalibrate();
    });
    finishMoves();
    // The position counter restarts at 0: the moves to 0 have no steps, the
    // scripts find the axes' zero.
    EXPECT_EQ(motionsX(), std::vector<std::int32_t>{0});
    EXPECT_EQ(motionsY(), std::vector<std::int32_t>{0});
    // X finishes first and reports while Y is still unknown. Together with the motions this shows
    // one calibration, not two.
    EXPECT_EQ(reports(), (Lines{"0 null", "0 0"}));
    EXPECT_EQ(strategies(), "EmbroideryX EmbroideryY");
}

TEST_F(XYHandler, beforeTheZeroMovesEnd_aRequestReportsTheNullPosition)
{
    ASSERT_TRUE(makeHandler());
    // Initialised, the zero moves not ended: both positions are null.
    runOn(m_exyThread, [this] { m_handler->initialize(SYMI::CTokenRef()); });
    settle();
    reports();
    beginTrace();
    runOn(m_listenerThread, [] {
        EXYI::CMsgEXYMoveToPositionMm::CMsgEXYMoveToPositionMmSender sender;
        sender.sendMsgEXYMoveToPositionMm(Null(1.0), Null(), 2);
    });
    settle();
    // Its position is null: the request finds nothing to move and reports.
    EXPECT_EQ(reports(), (Lines{"null null"}));
    takeTrace();
    // Ends the zero moves now, so the axes are at rest when the fixture is torn down.
    finishMoves();
}

TEST_F(XYHandler, configurationsThatCannotServe_leaveThePositioningPassive)
{
    const std::string shipped = shippedConfiguration();
    const std::size_t begin = shipped.find("<StrategyAssociation>");
    // The position behind the closing tag, so the replacement takes out the whole element with its
    // tags and puts an empty one in its place.
    const std::size_t end = shipped.find("</StrategyAssociation>") + std::string("</StrategyAssociation>").size();
    std::string noAssociation = shipped;
    noAssociation.replace(begin, end - begin, "<StrategyAssociation></StrategyAssociation>");
    struct SCase {
        const char* what;
        std::string configuration;
        const char* error;
    };
    // Each case spoils one thing and names the message it must lead to. An empty configuration
    // stands for an object that is not stored.
    const SCase cases[] = {
        {"resolution 0", shippedConfiguration({{"<StepperResolution>20.0", "<StepperResolution>0.0"}}),
         "StepperResolution must be above 0"},
        {"no association", noAssociation, "no StrategyAssociation"},
        {"unknown strategy", shippedConfiguration({{"<StrategyX>SlowX</StrategyX>", "<StrategyX>Missing</StrategyX>"}}),
         "association \"HoopDetection\" names the strategy \"Missing\", which StepperRampStrategies lacks"},
        {"not stored", "", "the configuration could not be read"},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.what);
        if (m_handler != nullptr) {
            destroyOn(m_exyThread, m_handler);
        }
        beginTrace();
        if (item.configuration.empty()) {
            // `makeHandler` would replace an empty text by the shipped configuration. The object
            // is therefore removed and the handler made by hand.
            setStoredObject(EXYCorvel::CEXYHandler::kClassName, 1, "");
            m_handler = makeOn<EXYCorvel::CEXYHandler>(m_exyThread, m_exyThread);
            // Starts as true, so the check can only pass if the handler itself answered false.
            bool read = true;
            runOn(m_exyThread, [&] { read = m_handler->readConfiguration(); });
            EXPECT_FALSE(read);
        } else {
            EXPECT_FALSE(makeHandler(item.configuration));
        }
        // Initialising, moving and calibrating are all tried after the failed reading. None may
        // start a motion or publish a report, and `finishMoves` must still find the axes at rest.
        runOn(m_exyThread, [this] { m_handler->initialize(SYMI::CTokenRef()); });
        moveTo(mm(1.0), mm(1.0), 2);
        calibrate();
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(std::string("EXYCorvel/Error/Default> CEXYHandler: ") + item.error), std::string::npos)
            << trace;
        EXPECT_TRUE(motionsX().empty());
        EXPECT_TRUE(reports().empty());
    }
}

// A strategy whose every step takes 500 µs.
class CEvenSteps : public IOPI::IStepperRampStrategy {
public:
    const char* getClassName() const override { return "CEvenSteps"; }
    // Both references are counted down: the steps to 0 and the time by 500 for each step, so 10
    // steps take 5000 off `timeUs`. Without a sink the loop does the same sums and emits nothing,
    // which makes it usable for computing a time alone.
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override
    {
        if (sink != nullptr) {
            sink->beginBlock(1);
        }
        while (steps > 0) {
            if (sink != nullptr) {
                sink->addStep(500);
            }
            timeUs -= 500;
            --steps;
        }
        if (sink != nullptr) {
            sink->endBlock();
        }
    }
    std::int32_t getMinimumSteps() override { return 0; }
};

TEST_F(XYHandler, traversingTimes_sumTheStepTimes)
{
    EXYCorvel::CNamedRampStrategy even("Even", MMU::makeRc<CEvenSteps>());
    EXPECT_EQ(even.getTraversingTime(10), 5000);
    EXPECT_EQ(even.getTraversingTime(0), 0);
    // The arguments are the steps done and the length of the whole move: the first 5 of 10 steps
    // take 2500 us. If either is 0 the time is 0.
    EXPECT_EQ(even.getPartialTime(5, 10), 2500);
    EXPECT_EQ(even.getPartialTime(0, 10), 0);
    EXPECT_EQ(even.getPartialTime(5, 0), 0);
    // 200 steps take 100000 us, which does not fit the 16-bit result. It wraps to 100000 - 65536 =
    // 34464.
    EXPECT_EQ(even.getPartialTime(200, 200), static_cast<std::uint16_t>(100000 % 65536));
    // This strategy has no element to scale, so setting a factor has no effect and it still reads
    // 1.
    even.setScaleFactor(3.0);
    EXPECT_FALSE(even.hasScaleElement());
    EXPECT_DOUBLE_EQ(even.getScaleFactor(), 1.0);

    EXYCorvel::CEXYStepper axis;
    EXPECT_EQ(axis.getMovingTime(10), 0) << "no strategy";
    axis.setStrategy(&even);
    // Passing null does not remove the strategy: the times below are still computed with the one
    // set before.
    axis.setStrategy(nullptr);
    EXPECT_EQ(axis.getMovingTime(0), 0);
    EXPECT_EQ(axis.getMovingTime(10), 5000);
    // The direction does not matter, so a negative count takes as long as the positive one.
    EXPECT_EQ(axis.getMovingTime(-10), 5000);
    EXPECT_EQ(axis.getMovingTime(5, 10), 2500);
    EXPECT_FALSE(axis.hasScaleStrategy());
}

// Even steps whose computation holds the thread up for `m_heldMs` of the clock, as a loaded computer does.
class CHeldUpEvenSteps : public CEvenSteps {
public:
    explicit CHeldUpEvenSteps(std::uint32_t heldMs) : m_heldMs(heldMs) {}
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override
    {
        // The clock moves on inside the computation, so the caller measures `m_heldMs` between its
        // start and its end. No real time is spent.
        OMClock::advance(m_heldMs);
        CEvenSteps::generate(steps, timeUs, sink);
    }

private:
    std::uint32_t m_heldMs;
};

// A traversing time whose computation took longer than 4000 µs is reported as such, with what was computed; the
// time answered is the same as without the delay.
TEST_F(XYHandler, traversingTimeHeldUp_isReportedAsItsComputingTime_andAnswersTheSameTime)
{
    // The delays are made by advancing the clock by hand, so the measured times are exact only if
    // nothing else moves it.
    ASSERT_TRUE(OMClock::isManual());
    struct Case {
        std::uint32_t heldMs;
        bool partial;
        std::int32_t expected;
        const char* line;
    };
    // Exactly 4 ms equal the limit of 4000 us and are not reported; 5 and 7 ms are. Whole and
    // partial times have their own wording, and the time expected is the same with and without a
    // report.
    const Case cases[] = {
        {5, false, 5000,
         "getMovingTime: 5000 us to compute the traversing time of 10 steps (limit 4000 us); the time answered, 5000 "
         "us, is unaffected"},
        {7, true, 2500,
         "getMovingTime: 7000 us to compute the traversing time of the first 5 of 10 steps (limit 4000 us); the time "
         "answered, 2500 us, is unaffected"},
        {4, false, 5000, nullptr},
        {4, true, 2500, nullptr},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.heldMs);
        // The strategy is declared before the axis that is given its address, so it is destroyed
        // after it.
        EXYCorvel::CNamedRampStrategy strategy("HeldUp", MMU::makeRc<CHeldUpEvenSteps>(item.heldMs));
        EXYCorvel::CEXYStepper axis;
        axis.setStrategy(&strategy);
        beginTrace();
        // The whole move is asked for with -10, while the message speaks of 10 steps: the count is
        // reported without its sign.
        EXPECT_EQ(item.partial ? axis.getMovingTime(5, 10) : axis.getMovingTime(-10), item.expected);
        const std::string trace = takeTrace();
        if (item.line != nullptr) {
            EXPECT_NE(trace.find(std::string("EXYCorvel/Error/Default> ") + item.line), std::string::npos) << trace;
        } else {
            EXPECT_EQ(trace.find("getMovingTime"), std::string::npos) << trace;
        }
    }
}

TEST_F(XYHandler, movingTimes_areUnscaledWhileADiagonalMoveIsScaled)
{
    remake();
    std::int32_t before = 0;
    std::int32_t steps = 0;
    std::int32_t partial = 0;
    onHandler([&](EXYCorvel::CEXYHandler& handler) {
        before = handler.getMovingTimeX(12.7);
        // 12.7 mm at 20 steps per millimetre are 254 steps, so this is the same move as the one
        // asked for in millimetres.
        steps = handler.getStepperX().getStrategy()->getTraversingTime(254);
        partial = handler.getPartialMovingTimeX(1.0, 12.7);
    });
    // The handler's time is 5000 us shorter than the strategy's own.
    EXPECT_EQ(before, steps - 5000) << "the reaction time is taken off";
    EXPECT_GT(partial, 0);
    moveTo(mm(3.0), mm(4.0), 2);
    onHandler([&](EXYCorvel::CEXYHandler& handler) {
        // The diagonal of 3 and 4 mm leaves X with a factor of 5/3. The times must nevertheless
        // equal those taken before the move, and reading them must not leave the factor changed.
        EXPECT_NEAR(handler.getStepperX().getStrategy()->getScaleFactor(), 5.0 / 3.0, 1e-9);
        EXPECT_EQ(handler.getMovingTimeX(12.7), before);
        EXPECT_EQ(handler.getPartialMovingTimeX(1.0, 12.7), partial);
        EXPECT_NEAR(handler.getStepperX().getStrategy()->getScaleFactor(), 5.0 / 3.0, 1e-9)
            << "the running move keeps its factor";
    });
}

// The X axis's runner through a window-released move: it waits in its
// prepared state until the shaft is inside the window.
TEST_F(XYHandler, sequence_aWindowReleasedMoveWaitsForTheWindow)
{
    remake();
    CStateRecorder recorder;
    // The recorder is attached after `remake`, so the transitions of the zero moves are not in the
    // list.
    onHandler([&](EXYCorvel::CEXYHandler& handler) { recorder.watch(*handler.getStepperX().getRunner(), "X"); });
    recorder.ignoreTimeouts();
    runOn(m_listenerThread, [] {
        EXYI::CMsgEXYMoveToPositionMm::CMsgEXYMoveToPositionMmSender sender;
        // Behaviour 1 makes the move wait for the window. It is sent directly, because `moveTo`
        // would go on to `finishMoves` while the runner has to be left waiting here.
        sender.sendMsgEXYMoveToPositionMm(Null(1.0), Null(), 1);
    });
    settle();
    EXPECT_TRUE(motionsX().empty()) << "outside the window";
    // The note goes into the same list as the state changes. It proves the order: the runner was
    // prepared before the window was entered and started executing only afterwards.
    recorder.note("window entered");
    windowReached("EXY_Enable", true);
    finishMoves();
    EXPECT_EQ(motionsX(), std::vector<std::int32_t>{20});
    // The states prepared and executing lie inside running: running is entered before prepared,
    // stays active across the change to executing, and is left only on the way back to idle.
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{
                                   "X: Transition idle->prepared",
                                   "X: Exit idle",
                                   "X: Enter running",
                                   "X: Enter prepared",
                                   "window entered",
                                   "X: Transition prepared->executing",
                                   "X: Exit prepared",
                                   "X: Enter executing",
                                   "X: Transition executing->idle",
                                   "X: Exit executing",
                                   "X: Exit running",
                                   "X: Enter idle",
                               }));
}

}  // namespace
}  // namespace xytest
