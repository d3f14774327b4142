// The needle-swing handler: configuration, calibration in its window, clamped moves and their windows, ramp choice, thickness rules, current off and the window time of the largest swing.
#include "StepperAxesFixture.h"

#include "NPXI/CMsgNPXCalibrate.h"
#include "NPXI/CMsgNPXMoveToPositionMm.h"
#include "NPXI/CMsgNPXMoveToPositionSteps.h"
#include "NPXI/CMsgNPXSetCurrent.h"
#include "NPXI/CMsgNPXSetMaxTraversingRangeMm.h"
#include "NPXOM2/CStepperCmdTriggerThickness.h"
#include "UHD/CStepperCmdTriggerUMSRestricted.h"

#include <gtest/gtest.h>

namespace stepperaxes {
namespace {

// This has to match the rule in the shipped configuration character for character, line breaks and
// indentation included, because it is the text that `replaced` searches for.
constexpr const char* kRule =
    "<e><Element v=\"CStepperCmdTriggerThickness\">\n"
    "        <UMSWindow>NPX_Enable</UMSWindow>\n"
    "        <FabricThicknessMin>0.0</FabricThicknessMin>\n"
    "        <FabricThicknessMax>100.0</FabricThicknessMax>\n"
    "      </Element></e>";

// Builds the same element for any window and band. The layout differs from `kRule`, so a rule made
// here cannot serve as the search text.
std::string rule(const std::string& window, float low, float high)
{
    return "<e><Element v=\"CStepperCmdTriggerThickness\"><UMSWindow>" + window + "</UMSWindow><FabricThicknessMin>" +
           std::to_string(low) + "</FabricThicknessMin><FabricThicknessMax>" + std::to_string(high) +
           "</FabricThicknessMax></Element></e>";
}

// Works in steps of 0.1 mm on a range of -45 to 45 steps. A state line holds the position alone,
// "npx null" while it is unknown.
class NpxHandler : public StepperAxesFixture {
protected:
    void makeCalibrated(const std::string& configuration = "")
    {
        ASSERT_TRUE(makeNpx(configuration));
        calibrateNpx();
        // The calibration's motions and state lines are taken here, so a test begins at position 0
        // with empty records.
        npxMotions();
        states();
    }
    // Behavior 0 waits for the window of the current thickness rule, 1 runs without one. With
    // `finish` false the test has to end the motion itself.
    void moveSteps(std::int32_t steps, std::int32_t behavior, bool finish = true)
    {
        sendFromListener<NPXI::CMsgNPXMoveToPositionSteps::CMsgNPXMoveToPositionStepsSender>(
            [&](auto& sender) { sender.sendMsgNPXMoveToPositionSteps(steps, behavior); }, finish);
    }
    void setCurrent(std::int32_t setting)
    {
        auto* message = new NPXI::CMsgNPXSetCurrent();
        message->setCurrentSetting(setting);
        inject(message);
    }
    std::string shipped() { return shippedFile("config.zip/NPXOM2_CNPXHandler1.xml"); }
    std::string currentWindow()
    {
        std::string name;
        // Check and use of the rule run in one call on the handler's thread, so no message handled
        // there can change the rule between them.
        runOn(m_npxThread,
              [&] { name = m_npx->getCurrentRule() != nullptr ? m_npx->getCurrentRule()->getWindow() : "none"; });
        return name;
    }
};

TEST_F(NpxHandler, theShippedConfiguration_publishesAnUnknownPositionThenCalibratesToZero)
{
    ASSERT_TRUE(makeNpx());
    EXPECT_EQ(states(), Lines{"npx null"});
    // The calibration waits for its window.
    window(NPXOM2::CNPXHandler::kCalibrationWindow, false);
    runOn(m_npxThread, [this] { m_npx->doCalibrate(SYMI::CTokenRef()); });
    finishMoves();
    // `finishMoves` found nothing to end, so the run had not begun while the window was closed.
    EXPECT_TRUE(npxMotions().empty());
    window(NPXOM2::CNPXHandler::kCalibrationWindow, true);
    finishMoves();
    // Toward the stop with the calibration steps, then back from the stop to 0.
    EXPECT_EQ(npxMotions(), (Steps{-1000, 400}));
    // One state line for two motions: the position at the stop is not published.
    EXPECT_EQ(states(), Lines{"npx 0"});
    EXPECT_EQ(currentWindow(), "NPX_Enable");
}

TEST_F(NpxHandler, configurationsThatCannotServe_areRefusedWithOneErrorLine)
{
    struct SCase {
        const char* name;
        std::string configuration;
        const char* line;
    };
    const std::string text = shipped();
    // Each case breaks one requirement. Renaming "CurrentOff" leaves a strategy missing, and the
    // band from 1.0 to 5.0 leaves out 0.0, the thickness the handler starts with.
    const SCase cases[] = {
        {"none", "<root/>", "Configuration \"NPXOM2_CNPXHandler\" could not be read"},
        {"no CurrentOff", replaced(text, "<StrategyName>CurrentOff</StrategyName>", "<StrategyName>Off</StrategyName>"),
         "NPXOM2_CNPXHandler: the strategies \"Default\", \"Calibrate\" and \"CurrentOff\" are needed"},
        {"no rule", replaced(text, kRule, ""),
         "NPXOM2_CNPXHandler: no StepperCmdTriggerThickness rule covers the thickness 0.0"},
        {"no rule for 0", replaced(text, kRule, rule("NPX_Enable", 1.0F, 5.0F)),
         "NPXOM2_CNPXHandler: no StepperCmdTriggerThickness rule covers the thickness 0.0"},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.name);
        beginTrace();
        EXPECT_FALSE(makeNpx(item.configuration));
        // Calibration and move are sent to the refused handler on purpose: they must add neither a
        // motion nor a second error line.
        calibrateNpx();
        moveSteps(10, 1);
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(std::string("NPXOM2/Error/Default> ") + item.line), std::string::npos) << trace;
        // One line only.
        EXPECT_EQ(trace.find("NPXOM2/Error"), trace.rfind("NPXOM2/Error")) << trace;
        EXPECT_TRUE(npxMotions().empty());
        EXPECT_TRUE(states().empty());
        // The next case needs a new handler, as this one has already refused its configuration.
        destroyOn(m_npxThread, m_npx);
    }
}

TEST_F(NpxHandler, targetsAreClampedAndARepeatedTargetIssuesNothing)
{
    makeCalibrated();
    moveSteps(-100, 1);
    EXPECT_EQ(npxMotions(), Steps{-45});
    EXPECT_EQ(states(), Lines{"npx -45"});
    // -60 is clamped to -45, where the needle stands already, so targets are compared after the
    // clamp. Neither a motion nor a state line follows.
    moveSteps(-60, 1);
    moveSteps(-45, 1);
    EXPECT_TRUE(npxMotions().empty());
    EXPECT_TRUE(states().empty());
    moveSteps(100, 1);
    // The target 100 becomes 45, and from -45 that is a motion of 90.
    EXPECT_EQ(npxMotions(), Steps{90});
}

// Before its configuration the handler has no state to convert with.
TEST_F(NpxHandler, aMoveInMmBeforeTheConfiguration_isIgnored)
{
    // Made directly instead of through `makeNpx`, which would also hand over a configuration.
    m_npx = makeOn<NPXOM2::CNPXHandler>(m_npxThread, m_npxThread);
    sendFromListener<NPXI::CMsgNPXMoveToPositionMm::CMsgNPXMoveToPositionMmSender>(
        [](auto& sender) { sender.sendMsgNPXMoveToPositionMm(1.0F, 1); });
    moveSteps(10, 1);
    EXPECT_TRUE(npxMotions().empty());
    EXPECT_TRUE(states().empty());
}

// A finished move is published once the stepper settled, 5 ms later, from a
// timer: the thread takes the next move meanwhile instead of sleeping, and
// a move that finishes while the publication waits is published with it.
TEST_F(NpxHandler, aFinishedMoveIsPublishedAfterSettling_theThreadTakesTheNextMoveMeanwhile)
{
    makeCalibrated();
    moveSteps(10, 1, false);
    EXPECT_EQ(npxMotions(), Steps{10});
    m_npxStepper.endMotion();
    settle();
    EXPECT_TRUE(states().empty());
    // This move starts while the position 10 waits for its publication, and runs from 10 to 30.
    moveSteps(30, 1, false);
    EXPECT_EQ(npxMotions(), Steps{20});
    m_npxStepper.endMotion();
    settle();
    EXPECT_TRUE(states().empty());
    advance(10);
    settle();
    EXPECT_EQ(states(), Lines{"npx 30"});
    // A second stretch of time shows that the two moves share one publication and none is left
    // over for the first.
    advance(10);
    settle();
    EXPECT_TRUE(states().empty());
}

// Ordinary moves wait for "NPX_Enable"; a newer one joins the waiting move;
// an immediate move drops it and runs without a window.
TEST_F(NpxHandler, windowedMovesWaitAndAnImmediateMoveDropsThem)
{
    makeCalibrated();
    window("NPX_Enable", false);
    moveSteps(10, 0);
    // The newer target replaces the older: one motion of 12 follows, not 10 and then 2.
    moveSteps(12, 0);
    EXPECT_TRUE(npxMotions().empty());
    window("NPX_Enable", true);
    finishMoves();
    EXPECT_EQ(npxMotions(), Steps{12});
    EXPECT_EQ(states(), Lines{"npx 12"});

    window("NPX_Enable", false);
    moveSteps(30, 0);
    EXPECT_TRUE(npxMotions().empty());
    moveSteps(-20, 1);
    // The needle stands at 12, so -20 is a motion of -32; the dropped target 30 has no part in it.
    EXPECT_EQ(npxMotions(), Steps{-32});
    window("NPX_Enable", true);
    finishMoves();
    EXPECT_TRUE(npxMotions().empty());
    EXPECT_EQ(states(), Lines{"npx -20"});
}

TEST_F(NpxHandler, reduceSwing_isChosenForMovesTowardANearRangeEnd)
{
    // The range is widened to 0 to 1000 steps, so that there are starting points well away from
    // both ends.
    std::string configuration = replaced(shipped(), "<DeviceUnitRangeMin>-45</DeviceUnitRangeMin>",
                                         "<DeviceUnitRangeMin>0</DeviceUnitRangeMin>");
    configuration = replaced(configuration, "<DeviceUnitRangeMax>45</DeviceUnitRangeMax>",
                             "<DeviceUnitRangeMax>1000</DeviceUnitRangeMax>");
    configuration =
        replaced(configuration, "      </Strategies>\n    </StepperRampStrategies>",
                 "        <e><Element v=\"CStepperRampStrategyScale\"><StrategyName>ReduceSwing</StrategyName>"
                 "<Factor>2.0</Factor><Strategy v=\"CStepperRampStrategyProxy\"><StrategyName>"
                 "ReduceSwing.Default</StrategyName><RealStrategyName>Default</RealStrategyName>"
                 "</Strategy></Element></e>\n      </Strategies>\n    </StepperRampStrategies>");
    ASSERT_TRUE(makeNpx(configuration));
    struct SCase {
        std::int32_t from;
        std::int32_t to;
        const char* strategy;
    };
    // A move gets "ReduceSwing" when it starts near the end it heads for: 19 to 0 and 981 to 1000
    // do, 20 to 0 and 980 to 1000 do not. Near an end but moving away, as 995 to 990, or not
    // moving at all, as 10 to 10, keeps "Default".
    const SCase cases[] = {{10, 0, "ReduceSwing"},     {10, 500, "Default"},   {995, 1000, "ReduceSwing"},
                           {995, 990, "Default"},      {500, 0, "Default"},    {500, 1000, "Default"},
                           {10, 10, "Default"},        {19, 0, "ReduceSwing"}, {20, 0, "Default"},
                           {981, 1000, "ReduceSwing"}, {980, 1000, "Default"}};
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.from) + "->" + std::to_string(item.to));
        runOn(m_npxThread, [&] {
            const IOPI::IStepperRampStrategy::Ptr chosen = m_npx->selectRampStrategy(item.from, item.to);
            ASSERT_TRUE(chosen);
            EXPECT_EQ(chosen->getStrategyName(), item.strategy);
        });
    }
}

// The bands are searched by their upper ends; the band in force stays while
// the thickness is inside it.
TEST_F(NpxHandler, thicknessRules_chooseTheMovesWindow)
{
    // The rules are given out of order, with the highest band in the middle, so the search works
    // only if the handler orders them itself.
    const std::string rules = rule("NPX_A", 0.0F, 2.0F) + rule("NPX_C", 5.0F, 100.0F) + rule("NPX_B", 2.0F, 5.0F);
    ASSERT_TRUE(makeNpx(replaced(shipped(), kRule, rules)));
    EXPECT_EQ(currentWindow(), "NPX_A");
    struct SCase {
        float thickness;
        const char* window;
    };
    // The order of the cases matters: 2.0 belongs to both NPX_A and NPX_B, and NPX_B is kept
    // because 3.0 chose it just before. Only 1.0 leads back to NPX_A.
    const SCase cases[] = {{0.0F, "NPX_A"}, {3.0F, "NPX_B"}, {2.0F, "NPX_B"}, {1.0F, "NPX_A"}, {7.0F, "NPX_C"}};
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.thickness);
        broadcast(313, new PARI::CVariant(item.thickness));
        EXPECT_EQ(currentWindow(), item.window);
    }
    // A thickness beyond every rule comes from outside: an Error line, the band stays.
    beginTrace();
    broadcast(313, new PARI::CVariant(200.0F));
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("no StepperCmdTriggerThickness rule covers the fabric thickness 200: the window stays NPX_C"),
              std::string::npos)
        << trace;
    EXPECT_EQ(currentWindow(), "NPX_C");
}

// While the current is off moves only change the target; switching it on
// calibrates in the calibration window and returns to that target.
TEST_F(NpxHandler, currentOffThenAMoveThenCurrentOn_calibratesAndMovesToTheTarget)
{
    makeCalibrated();
    setCurrent(1);
    // The holding command runs the "CurrentOff" strategy without moving.
    EXPECT_EQ(npxMotions(), Steps{0});
    // State lines that come with switching off are dropped, so the check below covers the moves
    // alone.
    states();
    moveSteps(10, 1);
    // The later target replaces the 10 steps: 2.0 mm at 10 steps per mm is 20.
    sendFromListener<NPXI::CMsgNPXMoveToPositionMm::CMsgNPXMoveToPositionMmSender>(
        [](auto& sender) { sender.sendMsgNPXMoveToPositionMm(2.0F, 1); });
    inject(new NPXI::CMsgNPXCalibrate());
    EXPECT_TRUE(npxMotions().empty());
    EXPECT_TRUE(states().empty());
    window(NPXOM2::CNPXHandler::kCalibrationWindow, false);
    setCurrent(0);
    EXPECT_TRUE(npxMotions().empty());
    window(NPXOM2::CNPXHandler::kCalibrationWindow, true);
    finishMoves();
    // After the run to the stop the way back is 400 steps to zero plus the 20 of the stored
    // target, done in one motion.
    EXPECT_EQ(npxMotions(), (Steps{-1000, 420}));
    EXPECT_EQ(states(), Lines{"npx 20"});
    // A second "on" does nothing.
    setCurrent(0);
    EXPECT_TRUE(npxMotions().empty());
}

TEST_F(NpxHandler, theLargestSwing_setsTheMovesWindowTimeCappedAtTheFullStroke)
{
    makeCalibrated();
    windows();
    // Returns the last window line that the new stroke caused, or "none" when the time did not
    // change and nothing was sent.
    const auto stroke = [this](float mm) {
        sendFromListener<NPXI::CMsgNPXSetMaxTraversingRangeMm::CMsgNPXSetMaxTraversingRangeMmSender>(
            [mm](auto& sender) { sender.sendMsgNPXSetMaxTraversingRangeMm(-4.0F, 4.0F, mm); }, false);
        const Lines sent = windows();
        return sent.empty() ? std::string("none") : sent.back();
    };
    const std::string small = stroke(0.45F);
    const std::string capped = stroke(100.0F);
    ASSERT_EQ(small.rfind("NPX_Enable min ", 0), 0U) << small;
    ASSERT_EQ(capped.rfind("NPX_Enable min ", 0), 0U) << capped;
    // 15 is the length of "NPX_Enable min "; the checks above make sure that the number in
    // microseconds begins there.
    const long smallUs = std::stol(small.substr(15));
    const long cappedUs = std::stol(capped.substr(15));
    EXPECT_GT(smallUs, 0);
    EXPECT_GT(cappedUs, smallUs);
    // The full stroke is the calibration run (1000 steps, 100 mm): beyond it
    // nothing changes.
    EXPECT_EQ(stroke(200.0F), "none");
    // A stroke below the cap gives another time again, so the "none" before comes from the cap.
    EXPECT_NE(stroke(50.0F), "none");
}

TEST_F(NpxHandler, theStrategyParameter_replacesDefaultOnlyWithAConfiguredStrategy)
{
    makeCalibrated();
    beginTrace();
    // An unknown name is reported and leaves the default as it was; the handler does not stop
    // working over it.
    broadcast(336, new PARI::CVariant(std::string("Nope")));
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("NPXOM2/Error/Default> NPX Strategy: Nope not found!"), std::string::npos) << trace;
    runOn(m_npxThread, [this] { EXPECT_EQ(m_npx->getDefaultStrategyName(), "Default"); });
    broadcast(336, new PARI::CVariant(std::string("Calibrate")));
    runOn(m_npxThread, [this] { EXPECT_EQ(m_npx->getDefaultStrategyName(), "Calibrate"); });
    moveSteps(10, 1);
    // The new default reaches an ordinary move, which would otherwise run with "Default". The last
    // entry is the one of this move, as the calibration came before it.
    EXPECT_EQ(m_npxStepper.takeStrategies().back(), "Calibrate");
}

}  // namespace
}  // namespace stepperaxes
