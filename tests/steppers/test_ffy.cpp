// The fabric feed: its millimetre mapping with the feed-dog balance, work feeds and step moves in their windows, calibration, current off, strategies by mode, the step tables, the window time of the stitch-length range, the speed limit and the script commands.
#include "StepperAxesFixture.h"

#include "FFYI/CMsgFFYCalibrate.h"
#include "NPXI/CMsgNPXSetMaxTraversingRangeMm.h"
#include "FFYI/CMsgFFYMoveToPositionSteps.h"
#include "FFYI/CMsgFFYSetCurrent.h"
#include "FFYI/CMsgFFYSetMaxTraversingRangeMm.h"
#include "FFYI/CMsgFFYSetWorkFeedMm.h"
#include "FFYI/CMsgFFYStepperStrategy.h"
#include "FFYOM2/CFFYMaxSpeed.h"
#include "FFYOM2/CFFYStepperAdjustment.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>

namespace stepperaxes {
namespace {

using cmdtest::element;
using cmdtest::makeScript;

// In the shipped configuration -6 to 6 mm lie on -120 to 120 steps, so 20 steps make a millimetre;
// `wideRange` gives 100 steps per millimetre instead. A state line holds the position in steps,
// the work feed in mm and the step origin, so "ffy 250 2.5 org 0" is a feed standing at step 250.
class FfyHandler : public StepperAxesFixture {
protected:
    // 0 to 6 mm on 0 to 600 steps, origins 0.
    std::string wideRange()
    {
        // The replacements search for the elements with their exact values, so a changed limit in
        // the shipped file has to be followed here. With both lower ends at 0 a negative feed is
        // out of range, which the clamp cases rely on.
        std::string text = shipped();
        text = replaced(text, "<LogicalUnitRangeMin>-6.0</LogicalUnitRangeMin>",
                        "<LogicalUnitRangeMin>0.0</LogicalUnitRangeMin>");
        text = replaced(text, "<DeviceUnitRangeMin>-120</DeviceUnitRangeMin>",
                        "<DeviceUnitRangeMin>0</DeviceUnitRangeMin>");
        return replaced(text, "<DeviceUnitRangeMax>120</DeviceUnitRangeMax>",
                        "<DeviceUnitRangeMax>600</DeviceUnitRangeMax>");
    }
    std::string shipped() { return shippedFile("config.zip/FFYOM2_CFFYHandler1.xml"); }
    void makeCalibrated(const std::string& configuration = "")
    {
        ASSERT_TRUE(makeFfy(configuration));
        calibrateFfy();
        // With the window open, moves of behavior 0 run without waiting; tests about waiting close
        // it themselves.
        window(FFYOM2::CFFYHandler::kEnableWindow, true);
        // What the calibration recorded is taken and dropped, so a test's first expectation sees
        // what the test itself caused.
        ffyMotions();
        states();
    }
    void feed(float mm)
    {
        sendFromListener<FFYI::CMsgFFYSetWorkFeedMm::CMsgFFYSetWorkFeedMmSender>(
            [mm](auto& sender) { sender.sendMsgFFYSetWorkFeedMm(mm); });
    }
    // Behavior 0 waits for the enable window; 1 runs at once and drops a waiting move. With
    // `finish` false the motion stays open until the test ends it through
    // `m_ffyStepper.endMotion()`.
    void moveSteps(std::int32_t steps, std::int32_t behavior, bool finish = true)
    {
        sendFromListener<FFYI::CMsgFFYMoveToPositionSteps::CMsgFFYMoveToPositionStepsSender>(
            [&](auto& sender) { sender.sendMsgFFYMoveToPositionSteps(steps, behavior); }, finish);
    }
    // Setting 1 switches the current off, 0 switches it on again.
    void setCurrent(std::int32_t setting)
    {
        auto* message = new FFYI::CMsgFFYSetCurrent();
        message->setCurrentSetting(setting);
        inject(message);
    }
    // The range message sets window times and the speed limit and moves nothing, so no motion has
    // to be finished.
    void range(float lower, float upper, float stroke)
    {
        sendFromListener<FFYI::CMsgFFYSetMaxTraversingRangeMm::CMsgFFYSetMaxTraversingRangeMmSender>(
            [&](auto& sender) { sender.sendMsgFFYSetMaxTraversingRangeMm(lower, upper, stroke); }, false);
    }
    std::int32_t toSteps(double mm)
    {
        // The start value lies outside all expected results, so a conversion that left `steps`
        // unwritten shows as a mismatch.
        std::int32_t steps = -99999;
        runOn(m_ffyThread, [&] { EXPECT_TRUE(m_ffy->mmToSteps(mm, steps)); });
        return steps;
    }
    std::string workingStrategy()
    {
        std::string name;
        runOn(m_ffyThread, [&] { name = m_ffy->getWorkingStrategyName(); });
        return name;
    }
};

TEST_F(FfyHandler, millimetres_mapOntoStepsClampedToTheRange)
{
    ASSERT_TRUE(makeFfy(wideRange()));
    EXPECT_EQ(states(), Lines{"ffy null null org 0"});
    struct SCase {
        double mm;
        std::int32_t steps;
    };
    // At 100 steps per mm 2.504 gives 250.4 and rounds down to 250, while 2.505 gives about 250.5
    // and rounds up to 251. -1.0 and 7.0 lie outside the range and land on its ends, 0 and 600.
    const SCase cases[] = {{2.5, 250}, {2.504, 250}, {2.505, 251}, {-1.0, 0}, {7.0, 600}, {0.0, 0}, {6.0, 600}};
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.mm);
        EXPECT_EQ(toSteps(item.mm), item.steps);
    }
    std::int32_t steps = 0;
    // NaN compares false with every number, so clamping cannot bring it into the range; the
    // conversion reports it through its return value.
    runOn(m_ffyThread, [&] { EXPECT_FALSE(m_ffy->mmToSteps(NAN, steps)); });
}

// The balance moves the step origin by 4 steps per unit, behind the clamp.
TEST_F(FfyHandler, theBalanceAtReading_shiftsTheStepOrigin)
{
    // A stored balance of 3 gives an origin of 3 * 4 = 12 steps, present from the start without
    // any broadcast.
    setStoredObject("FFY", replaced(shippedFile("FFY1.xml"), "<Def>0</Def>", "<Def>3</Def>"));
    ASSERT_TRUE(makeFfy(wideRange()));
    EXPECT_EQ(states(), Lines{"ffy null null org 12"});
    EXPECT_EQ(toSteps(2.5), 262);
    // The clamp acts on the millimetres before the origin is added: -1.0 becomes 0 + 12 = 12, and
    // 7.0 becomes 600 + 12 = 612, past the configured maximum of 600 steps.
    EXPECT_EQ(toSteps(-1.0), 12);
    EXPECT_EQ(toSteps(7.0), 612);
}

// A balance at the ends of 32 bits (a stored value, a broadcast) moves the
// origin to the end of the step range, never wraps it.
TEST_F(FfyHandler, aBalanceAtTheEndsOf32Bits_putsTheOriginAtTheEndOfTheStepRange)
{
    // The limits of -30 and 30 are cut from the stored text together with the default, since the
    // new default lies far outside them. Four steps per unit would leave 32 bits, so the origin
    // stops at 2147483647.
    setStoredObject(
        "FFY", replaced(shippedFile("FFY1.xml"), "<Min>-30</Min><Max>30</Max><Def>0</Def>", "<Def>2147483647</Def>"));
    ASSERT_TRUE(makeFfy(wideRange()));
    EXPECT_EQ(states(), Lines{"ffy null null org 2147483647"});
    // The sum of origin and target is held at the end as well: 2147483647 + 250 stays 2147483647.
    EXPECT_EQ(toSteps(2.5), 2147483647);
    broadcast(161, new PARI::CVariant(std::numeric_limits<std::int32_t>::min()));
    // At the lower end the 250 steps of 2.5 mm still fit above the origin, so this sum is exact.
    EXPECT_EQ(toSteps(2.5), std::numeric_limits<std::int32_t>::min() + 250);
}

TEST_F(FfyHandler, workFeeds_moveOncePerNewTargetInTheEnableWindow)
{
    makeCalibrated(wideRange());
    // A feed sent while the window is closed is kept, not lost: the move to 250 appears once the
    // window opens.
    window(FFYOM2::CFFYHandler::kEnableWindow, false);
    feed(2.5F);
    EXPECT_TRUE(ffyMotions().empty());
    window(FFYOM2::CFFYHandler::kEnableWindow, true);
    finishMoves();
    EXPECT_EQ(ffyMotions(), Steps{250});
    EXPECT_EQ(states(), Lines{"ffy 250 2.5 org 0"});
    // The same target again, and the position the feed stands at: nothing.
    feed(2.504F);
    // 2.504 mm maps to step 250 like 2.5 mm, so the target is compared in steps. The published
    // work feed stays at 2.5 too, as no state line follows.
    feed(2.5F);
    EXPECT_TRUE(ffyMotions().empty());
    EXPECT_TRUE(states().empty());
    feed(-1.0F);
    feed(7.0F);
    // From 250 the clamped target 0 is a motion of -250, and from there 7.0 mm runs to 600. The
    // state lines keep the work feed as requested, -1 and 7, beside the clamped positions.
    EXPECT_EQ(ffyMotions(), (Steps{-250, 600}));
    EXPECT_EQ(states(), (Lines{"ffy 0 -1 org 0", "ffy 600 7 org 0"}));
}

// A change of the balance re-maps the current work feed and moves there.
TEST_F(FfyHandler, aBalanceChange_movesTheFeedToTheRemappedTarget)
{
    makeCalibrated(wideRange());
    feed(2.5F);
    ffyMotions();
    states();
    // A balance of 2 puts the origin at 8, so 2.5 mm now means 250 + 8 = 258: the feed moves by
    // the 8 steps of difference, and the work feed stays 2.5.
    broadcast(161, new PARI::CVariant(std::int32_t{2}));
    finishMoves();
    EXPECT_EQ(ffyMotions(), Steps{8});
    EXPECT_EQ(states(), Lines{"ffy 258 2.5 org 8"});
    // The same balance again yields the same target, so no motion follows.
    broadcast(161, new PARI::CVariant(std::int32_t{2}));
    finishMoves();
    EXPECT_TRUE(ffyMotions().empty());
}

TEST_F(FfyHandler, anImmediateStepMove_dropsTheWaitingMoveAndRunsWithoutWindow)
{
    makeCalibrated();
    window(FFYOM2::CFFYHandler::kEnableWindow, false);
    // This move has to wait for the window; the immediate one below takes its place.
    moveSteps(100, 0);
    EXPECT_TRUE(ffyMotions().empty());
    moveSteps(-50, 1);
    EXPECT_EQ(ffyMotions(), Steps{-50});
    // Had the move to 100 survived, opening the window would start a motion of 150 from -50.
    window(FFYOM2::CFFYHandler::kEnableWindow, true);
    finishMoves();
    EXPECT_TRUE(ffyMotions().empty());
    // The step table gives the work feed of a step move.
    EXPECT_EQ(states(), Lines{"ffy -50 -2.5 org 0"});
    // Beyond the range the move stops at its end.
    moveSteps(500, 1);
    // The target 500 is clamped to 120, and from -50 that is a motion of 170.
    EXPECT_EQ(ffyMotions(), Steps{170});
}

// Inside "FFY_Enable" a finished move is published once the feed settled,
// 10 ms later, from a timer: the thread takes the next move meanwhile, and a
// move that finishes while the publication waits goes with it. Outside the
// window the position is published at once.
TEST_F(FfyHandler, aFinishedMove_isPublishedAfterSettlingInTheEnableWindow_atOnceOutside)
{
    makeCalibrated();
    // The motion is left open, because the test needs the moment between its end and the
    // publication.
    moveSteps(-50, 1, false);
    EXPECT_EQ(ffyMotions(), Steps{-50});
    m_ffyStepper.endMotion();
    settle();
    EXPECT_TRUE(states().empty());
    // The second move starts before the first is published: from -50 to -20 is 30 steps. No line
    // for -50 ever follows, so one publication covers both moves, with the latest position.
    moveSteps(-20, 1, false);
    EXPECT_EQ(ffyMotions(), Steps{30});
    m_ffyStepper.endMotion();
    settle();
    EXPECT_TRUE(states().empty());
    advance(10);
    settle();
    EXPECT_EQ(states(), Lines{"ffy -20 -1 org 0"});

    // Closing the window takes away the settling time: the line below arrives without any
    // `advance`.
    window(FFYOM2::CFFYHandler::kEnableWindow, false);
    moveSteps(-50, 1, false);
    m_ffyStepper.endMotion();
    settle();
    EXPECT_EQ(states(), Lines{"ffy -50 -2.5 org 0"});
}

TEST_F(FfyHandler, currentOffThenAFeedThenCurrentOn_calibratesAndFeedsToTheTarget)
{
    makeCalibrated();
    setCurrent(1);
    // Switching off records one motion of 0 steps: a holding command that leaves the position
    // alone.
    EXPECT_EQ(ffyMotions(), Steps{0});
    states();
    // While the current is off the feed is stored as the target and the calibration request starts
    // nothing.
    feed(2.0F);
    inject(new FFYI::CMsgFFYCalibrate());
    EXPECT_TRUE(ffyMotions().empty());
    // With the calibration window closed, switching on has to wait, which keeps the run from
    // starting before the window allows it.
    window(FFYOM2::CFFYHandler::kCalibrationWindow, false);
    setCurrent(0);
    EXPECT_TRUE(ffyMotions().empty());
    window(FFYOM2::CFFYHandler::kCalibrationWindow, true);
    finishMoves();
    // The run goes 25000 steps toward the stop. The way back is 20000 steps to the zero position
    // plus 40 for the stored target, as 2.0 mm * 20 = 40.
    EXPECT_EQ(ffyMotions(), (Steps{-25000, 20040}));
    EXPECT_EQ(states(), Lines{"ffy 40 2 org 0"});
}

TEST_F(FfyHandler, theWorkingStrategy_followsTheModeAndTheStrategyMessage)
{
    // The shipped strategies are extended by one named "LMSCalibration", which scales "Default" by
    // 2.0, so that sub-mode 109 finds a strategy of that name.
    const std::string lms =
        "        <e><Element v=\"CStepperRampStrategyScale\"><StrategyName>LMSCalibration</StrategyName>"
        "<Factor>2.0</Factor><Strategy v=\"CStepperRampStrategyProxy\"><StrategyName>LMSCalibration.Default"
        "</StrategyName><RealStrategyName>Default</RealStrategyName></Strategy></Element></e>\n";
    makeCalibrated(replaced(shipped(), "      </Strategies>\n    </StepperRampStrategies>",
                            lms + "      </Strategies>\n    </StepperRampStrategies>"));
    struct SCase {
        std::int32_t subMode;
        const char* strategy;
    };
    // 109 comes twice, with 0 between, so that both leaving the strategy and taking it again are
    // covered.
    for (const SCase& item : {SCase{109, "LMSCalibration"}, SCase{0, "Default"}, SCase{109, "LMSCalibration"}}) {
        SCOPED_TRACE(item.subMode);
        sendFromListener<MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender>(
            [&](auto& sender) { sender.sendMsgMACSystemModeChanged(1, item.subMode); });
        EXPECT_EQ(workingStrategy(), item.strategy);
    }
    moveSteps(10, 1);
    // The name reaches the stepper with the next move; the last entry counts, since earlier runs
    // may have left theirs.
    EXPECT_EQ(m_ffyStepper.takeStrategies().back(), "LMSCalibration");
    // The message overrides the choice made by the mode. A name that is not configured leads to
    // "Default", although sub-mode 109 was the last one sent.
    for (const auto& [name, working] : {std::pair<const char*, const char*>{"Calibrate", "Calibrate"},
                                        std::pair<const char*, const char*>{"Nope", "Default"}}) {
        SCOPED_TRACE(name);
        auto* message = new FFYI::CMsgFFYStepperStrategy();
        message->setStrategy(name);
        inject(message);
        EXPECT_EQ(workingStrategy(), working);
    }
}

// Parameter 325 decides once it has a value; before, the presser foot's name.
TEST_F(FfyHandler, theUpperFeedTable_isChosenByPresserFootUntilTheParameterDecides)
{
    // The upper table differs from the lower one at step 20, 1.10 against 1.00 mm, so converting
    // 20 steps tells which table is in use.
    std::string upper = shippedFile("config.zip/CFFYStepperAdjustmentUFY1.xml");
    upper =
        replaced(upper, "<Step>20</Step><PositionMm>1.00</PositionMm>", "<Step>20</Step><PositionMm>1.10</PositionMm>");
    setStoredObject(FFYOM2::CFFYStepperAdjustmentUFY::kClassName, upper);
    ASSERT_TRUE(makeFfy());
    struct SCase {
        std::int32_t id;
        PARI::CVariant* value;
        double mm;
    };
    // The order matters, as each case builds on the state left by the one before. After "Foot D"
    // chose the upper table, false for 325 switches to the lower one, and from then on the names
    // sent for 350 change nothing.
    const SCase cases[] = {
        {350, new PARI::CVariant(std::string("Standard")), 1.0},
        {350, new PARI::CVariant(std::string("FAMILY5")), 1.1},
        {350, new PARI::CVariant(std::string("Foot C")), 1.0},
        {350, new PARI::CVariant(std::string("Foot D")), 1.1},
        {325, new PARI::CVariant(false), 1.0},
        {350, new PARI::CVariant(std::string("FAMILY4")), 1.0},
        {325, new PARI::CVariant(true), 1.1},
        {350, new PARI::CVariant(std::string("Standard")), 1.1},
    };
    for (const SCase& item : cases) {
        broadcast(item.id, item.value);
        double mm = -1.0;
        runOn(m_ffyThread, [&] { EXPECT_TRUE(m_ffy->stepsToMm(20, mm)); });
        EXPECT_DOUBLE_EQ(mm, item.mm) << "after parameter " << item.id;
    }
}

TEST_F(FfyHandler, theRangeScan_findsTheLargestStepSpanOfOneStroke)
{
    ASSERT_TRUE(makeFfy());
    struct SCase {
        double lower;
        double upper;
        double stroke;
        std::int32_t span;
    };
    // A stroke of 2.0 mm spans 2.0 * 20 = 40 steps. A stroke longer than the range is cut to it:
    // 100 mm gives the full 240 steps, and 3 mm within 5 to 6 mm gives 20. Ends in reverse order,
    // 4.0 and -5.0, are accepted.
    const SCase cases[] = {{-6.0, 6.0, 0.05, 1}, {-6.0, 6.0, 2.0, 40}, {-6.0, 6.0, 100.0, 240},
                           {-5.0, 4.0, 1.0, 20}, {5.0, 6.0, 3.0, 20},  {4.0, -5.0, 1.0, 20}};
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.lower) + ".." + std::to_string(item.upper) + " " +
                     std::to_string(item.stroke));
        runOn(m_ffyThread,
              [&] { EXPECT_EQ(m_ffy->findLargestStepSpan(item.lower, item.upper, item.stroke), item.span); });
    }
}

TEST_F(FfyHandler, theStitchLengthRange_setsTheEnableWindowTimeAndTheSpeedLimit)
{
    makeCalibrated();
    // Window lines left from the set-up are dropped, since the counts below have to be exact.
    windows();
    range(-5.0F, 4.0F, 2.0F);
    const Lines first = windows();
    ASSERT_EQ(first.size(), 2U);
    EXPECT_EQ(first[0].rfind("FFY_Enable min ", 0), 0U) << first[0];
    // The prefix check alone would accept a time of 0, which stands for no window time.
    EXPECT_NE(first[0], "FFY_Enable min 0");
    EXPECT_EQ(first[1], "FFY_SpeedLimit max 900");
    // No stroke, or a range of one length: no window time; a range within
    // the threshold lifts the limit.
    range(-3.0F, 3.0F, 0.0F);
    EXPECT_EQ(windows(), (Lines{"FFY_Enable min 0", "FFY_SpeedLimit min 0"}));
    range(-3.0F, 3.0F, 1.0F);
    // One line only: the window time changes, while the lifted speed limit stays as it was and is
    // not sent again.
    EXPECT_EQ(windows().size(), 1U);
    range(2.0F, 2.0F, 1.0F);
    EXPECT_EQ(windows(), Lines{"FFY_Enable min 0"});
    range(-6.0F, 6.0F, 0.0F);
    // The window time is 0 already, so only the limit is sent. A range reaching 6 mm gets 800,
    // where the one reaching 5 mm got 900.
    EXPECT_EQ(windows(), Lines{"FFY_SpeedLimit max 800"});
    // What is no number is refused.
    beginTrace();
    range(NAN, 6.0F, 1.0F);
    const std::string trace = takeTrace();
    EXPECT_NE(
        trace.find("FFYOM2/Error/Default> FFYOM2_CFFYHandler: a stitch-length range that is no number is refused"),
        std::string::npos)
        << trace;
    // A refused range leaves the earlier window time and speed limit in force, as nothing is sent.
    EXPECT_TRUE(windows().empty());
}

TEST_F(FfyHandler, withoutItsParameterSet_theHandlerStaysPassive)
{
    setStoredObject("FFY", "");
    beginTrace();
    EXPECT_FALSE(makeFfy());
    // The messages are sent in spite of the failed set-up, to show that the handler answers them
    // with neither a motion nor a state line.
    calibrateFfy();
    feed(1.0F);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("FFYOM2/Error/Default> Parameter set \"FFY\" could not be read"), std::string::npos) << trace;
    EXPECT_TRUE(ffyMotions().empty());
    EXPECT_TRUE(states().empty());
}

// The feed-dog lever's sensor as the panel sets it (1 up).
class CLeverSensor : public IOPI::IDigitalInput {
public:
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool read(std::int32_t& value) override
    {
        value = m_up.load();
        return true;
    }
    // No interrupt is offered, so the lever's position can be had only through `read`.
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return false; }
    bool isAvailable() override { return true; }
    bool open() override { return true; }
    bool close() override { return true; }

    // Atomic, because the test writes it while the handler may read it on its own thread.
    std::atomic<std::int32_t> m_up{1};
};

class FfyFeedDog : public FfyHandler {
protected:
    static constexpr std::int32_t kFeedDogIsUp = 55;
    void TearDown() override
    {
        // `m_lever` ends with the fixture, so its address must not stay registered. This also
        // covers an ASSERT that leaves the test's loop before the unregistering there.
        FfyHandler::TearDown();
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("diFeeddogUp");
    }
    void request(bool up)
    {
        sendFromListener<PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender>(
            [up](auto& sender) { sender.sendMsgPARChangeParameter(kFeedDogIsUp, up); }, false);
    }
    // 55 as the fabric feed keeps it: "up", "down" or "none".
    static std::string feedDog()
    {
        const PARI::CParameterRef kept = PARI::getParameter(kFeedDogIsUp);
        // A parameter without a value has no bool to read, so this check has to come before
        // `getValue`.
        if (!PARI::isParameterValueSet(kept)) {
            return "none";
        }
        return kept->getValue()->getBool() ? "up" : "down";
    }
    CLeverSensor m_lever;
};

// The machine has no feed-dog drive: 55 takes what the lever's sensor says and
// declines a request for the other position (the conditions asking for the
// feed dog lowered before embroidery, or a pattern's request); without the
// sensor every request is taken.
TEST_F(FfyFeedDog, aRequestForTheFeedDog_isTakenOnlyWhereTheLeverHoldsIt)
{
    struct SCase {
        const char* name;
        bool withSensor;
        std::int32_t lever;
        bool requested;
        const char* kept;
    };
    const SCase cases[] = {
        {"lowered while the lever holds it up", true, 1, false, "up"},
        {"lowered with the lever down", true, 0, false, "down"},
        {"raised while the lever holds it down", true, 0, true, "down"},
        {"raised with the lever up", true, 1, true, "up"},
        {"lowered without a sensor", false, 1, false, "down"},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.name);
        if (item.withSensor) {
            // The sensor is registered before the handler is made, so that it is there when the
            // handler starts.
            IOPI::IIOPointMGR::getInstance()->registerIOPoint("diFeeddogUp", &m_lever);
        }
        ASSERT_TRUE(makeFfy());
        // The lever where the case has it, taken by the parameter first.
        m_lever.m_up = item.lever;
        // The opposite request goes first, so the second one is a real change wherever the first
        // was taken. Lever up and "lowered" requested: up is taken, down is declined, and 55 stays
        // "up". Without a sensor up and then down are both taken.
        request(!item.requested);
        request(item.requested);
        EXPECT_EQ(feedDog(), item.kept);
        // The handler goes before its sensor is unregistered, and the next case starts with a new
        // one.
        destroyOn(m_ffyThread, m_ffy);
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("diFeeddogUp");
    }
}

class FfyCommands : public FfyHandler {
protected:
    // Runs `script` while ending the feed's motions and letting its waits
    // pass; how it ended.
    std::string run(const std::string& script)
    {
        if (!start(script)) {
            return "not loaded";
        }
        // The limit of 100 rounds of 10 ms, one second of test time, keeps a script that does not
        // end from blocking the test; it then returns "running".
        for (int round = 0; round < 100 && m_client.getResult() == "running"; ++round) {
            finishMoves();
            advance(10);
        }
        finishMoves();
        return m_client.getResult();
    }
    // The commands end at once: a wait lets the feed arrive.
    static std::string moveTo(const std::string& text)
    {
        // 50 ms are five rounds of `run`, enough to end the motion and pass the 10 ms of settling
        // before the next command reads the position.
        return element("CCmdFFYMoveToVariableMm", "<PositionMm>" + text + "</PositionMm>") +
               element("CCmdWait", "<TimeoutMs>50</TimeoutMs>");
    }
};

TEST_F(FfyCommands, withoutAKnownPosition_theCommandsFailWithTheirTexts)
{
    struct SCase {
        const char* command;
        const char* unknown;
        const char* invalid;
    };
    // The texts are matched as the commands write them, including the doubled command name and the
    // double space. The `WorkFeedMm` element is given to all three, though only one command stores
    // into a variable.
    const SCase cases[] = {
        {"CCmdFFYPushPosition", "CCmdFFYPushPosition: CCmdFFYPushPosition: current position is unknown",
         "CCmdFFYPushPosition: CCmdFFYPushPosition: no valid current position"},
        {"CCmdFFYIsReverseFeed", "CCmdFFYIsReverseFeed: CCmdFFYIsReverseFeed: current position is unknown",
         "CCmdFFYIsReverseFeed: CCmdFFYIsReverseFeed: no valid current position"},
        {"CCmdFFYWorkFeedMmToVariable", "CCmdFFYWorkFeedMmToVariable: current position is unknown",
         "CCmdFFYWorkFeedMmToVariable:  no valid current position"},
    };
    // First no handler exists and no position was published; then one is made but not calibrated,
    // so the position is there without a value. The order must stay, as each stage has its own
    // text.
    for (bool configured : {false, true}) {
        if (configured) {
            ASSERT_TRUE(makeFfy());
        }
        for (const SCase& item : cases) {
            SCOPED_TRACE(std::string(item.command) + (configured ? " configured" : ""));
            beginTrace();
            EXPECT_EQ(run(makeScript({element(item.command, "<WorkFeedMm>w</WorkFeedMm>")})), "failed");
            const std::string trace = takeTrace();
            EXPECT_NE(trace.find(configured ? item.invalid : item.unknown), std::string::npos) << trace;
        }
    }
}

TEST_F(FfyCommands, pop_sendsTheOldestPushedPositionUnlessTheFeedStandsThere)
{
    makeCalibrated(wideRange());
    const std::string push = element("CCmdFFYPushPosition");
    const std::string pop =
        element("CCmdFFYPopPosition", "<Behavior>1</Behavior>") + element("CCmdWait", "<TimeoutMs>50</TimeoutMs>");
    EXPECT_EQ(run(makeScript({moveTo("1.0"), push, moveTo("2.0"), push, pop})), "successful");
    // 1.0 mm is step 100 and 2.0 mm step 200. The pop takes the first entry, 100, not the last, so
    // the feed goes back by 100.
    EXPECT_EQ(ffyMotions(), (Steps{100, 100, -100}));
    EXPECT_EQ(run(makeScript({moveTo("1.0"), push, moveTo("2.0"), push, pop, pop})), "successful");
    // The feed still stands at 100, so the first move issues nothing. The position 200 left over
    // from the previous script is not popped here: each script starts with its own list.
    EXPECT_EQ(ffyMotions(), (Steps{100, -100, 100}));
    // Already there: the pop sends nothing and succeeds.
    EXPECT_EQ(run(makeScript({push, pop})), "successful");
    EXPECT_TRUE(ffyMotions().empty());
    beginTrace();
    // An emptied list and a list that was never begun are different failures: here the second pop
    // finds nothing left, while the script below never pushed.
    EXPECT_EQ(run(makeScript({push, pop, pop})), "failed");
    std::string trace = takeTrace();
    EXPECT_NE(trace.find("CCmdFFYPopPosition: FFYPopPosition: No Position on Stack"), std::string::npos) << trace;
    beginTrace();
    EXPECT_EQ(run(makeScript({pop})), "failed");
    trace = takeTrace();
    EXPECT_NE(trace.find("No Position-Context available. Missing CCmdFFYPushPositionMm"), std::string::npos) << trace;
}

// A script can push in a loop (a host's too): the session's list holds 1000 positions and refuses more, keeping
// what it holds.
TEST_F(FfyCommands, push_beyondTheListsCapacity_failsAndKeepsTheList)
{
    makeCalibrated(wideRange());
    // With `AbortOnFailure` a refused push would end the repetition, so "successful" means that
    // all 1000 were taken.
    const std::string pushes = element("CCmdRepeat",
                                       "<RepeatCount>1000</RepeatCount><AbortOnFailure>1</AbortOnFailure>"
                                       "<CommandRepeat v=\"CCmdFFYPushPosition\"></CommandRepeat>");
    const std::string push = element("CCmdFFYPushPosition");
    const std::string pop = element("CCmdFFYPopPosition", "<Behavior>1</Behavior>");
    EXPECT_EQ(run(makeScript({pushes})), "successful");
    beginTrace();
    EXPECT_EQ(run(makeScript({pushes, push})), "failed");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("CCmdFFYPushPosition: Position stack is full"), std::string::npos) << trace;
    // The failing push is caught so that the script goes on; the pop after it succeeds only if the
    // full list is still there.
    EXPECT_EQ(run(makeScript({pushes,
                              element("CCmdTryCatch",
                                      "<CommandTry v=\"CCmdFFYPushPosition\"></CommandTry>"
                                      "<CommandCatch v=\"CCmdWait\"><TimeoutMs>1</TimeoutMs></CommandCatch>"),
                              pop})),
              "successful");
}

TEST_F(FfyCommands, moveToVariableMm_readsAVariableOrANumberFromTheText)
{
    makeCalibrated();
    // The number is read from the start of the text and the unit behind it is ignored: 2.5 mm * 20
    // = 50 steps.
    EXPECT_EQ(run(makeScript({moveTo("2.5mm"), element("CCmdFFYWorkFeedMmToVariable", "<WorkFeedMm>w</WorkFeedMm>")})),
              "successful");
    EXPECT_EQ(ffyMotions(), Steps{50});
    EXPECT_DOUBLE_EQ(variable("w"), 2.5);
    // A forward feed makes this command fail, so scripts can use its result as a condition.
    EXPECT_EQ(run(makeScript({element("CCmdFFYIsReverseFeed")})), "failed");
    EXPECT_EQ(run(makeScript({element("CCmdSetVariable", "<Name>back</Name><Value>-1</Value>"), moveTo("back"),
                              element("CCmdFFYIsReverseFeed")})),
              "successful");
    // The variable holds -1, which is step -20; from 50 that is a motion of -70.
    EXPECT_EQ(ffyMotions(), Steps{-70});
    // "1e99" and "nan" can be read as numbers but give no usable position, so they end like an
    // unknown variable name.
    for (const char* text : {"abc", "1e99", "nan"}) {
        SCOPED_TRACE(text);
        beginTrace();
        EXPECT_EQ(run(makeScript({moveTo(text)})), "failed");
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(std::string("Position-Variable: ") + text + " not defined!"), std::string::npos) << trace;
    }
    // At 0 the feed is not reversed: a failure without a trace of its own.
    EXPECT_EQ(run(makeScript({moveTo("0")})), "successful");
    beginTrace();
    EXPECT_EQ(run(makeScript({element("CCmdFFYIsReverseFeed")})), "failed");
    const std::string trace = takeTrace();
    EXPECT_EQ(trace.find("CCmdFFYIsReverseFeed: "), std::string::npos) << trace;
}

}  // namespace
}  // namespace stepperaxes

namespace stepperaxes {
namespace {

// The shipped "Default" ramps: a swing over the whole needle range (90 steps)
// and a feed of 6 mm (120 steps) take under 10 ms, so the
// windows of the simulated shaft hold them.
TEST_F(StepperAxesFixture, theShippedRamps_runAFullSwingAndAFullFeedInUnder10ms)
{
    ASSERT_TRUE(makeNpx());
    ASSERT_TRUE(makeFfy());
    calibrateNpx();
    calibrateFfy();
    // Lines from the set-up and the calibration are dropped, so that the count of three below
    // holds.
    windows();
    sendFromListener<NPXI::CMsgNPXSetMaxTraversingRangeMm::CMsgNPXSetMaxTraversingRangeMmSender>(
        [](auto& sender) { sender.sendMsgNPXSetMaxTraversingRangeMm(-4.5F, 4.5F, 8.9F); }, false);
    sendFromListener<FFYI::CMsgFFYSetMaxTraversingRangeMm::CMsgFFYSetMaxTraversingRangeMmSender>(
        [](auto& sender) { sender.sendMsgFFYSetMaxTraversingRangeMm(-6.0F, 6.0F, 6.0F); }, false);
    const Lines sent = windows();
    // Two window times and the speed limit of the feed. The lines are then looked up by prefix, so
    // their order does not matter.
    ASSERT_EQ(sent.size(), 3U);
    for (const std::string& prefix : {std::string("NPX_Enable min "), std::string("FFY_Enable min ")}) {
        const auto found =
            std::find_if(sent.begin(), sent.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        ASSERT_NE(found, sent.end()) << prefix;
        const long timeUs = std::stol(found->substr(prefix.size()));
        // A time of 0 would pass the upper bound while meaning that no window time was set.
        EXPECT_GT(timeUs, 0) << *found;
        EXPECT_LT(timeUs, 10000) << *found;
    }
}

}  // namespace
}  // namespace stepperaxes
