// The buttonhole calibration page, the operator input test pages and the sensor, optical foot and thread cutter test
// pages of the service page deck: their transcribed rows, the messages their OK and ESC send in order, the tests they
// start and stop, the lines chosen by the test response, the knob bars, the foot control and the foot diagram.
#include "ServiceWinFixture.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "MIEI/CMsgMIEEncoderValueChanged.h"
#include "PARI/CMsgPARClearParameterLayer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFWidget.h"

#include <algorithm>
#include <regex>

namespace servicewintest {
namespace {

// OK on the calibration page sets this parameter to 1, which the sent messages show as "264=1".
constexpr std::int32_t kLengthCalibrationDoneId = 264;
constexpr std::int32_t kLengthSignalAId = 189;
// Published from -100 to 100: values from 0 up are the travel of the bar, a negative one is a kick
// back.
constexpr std::int32_t kFootControlPositionId = 141;
constexpr std::int32_t kFootRecognizedId = 355;
// The middle of a 60 by 41 button at (335, 228): half the width is 30, half the height 20. The OK
// of the thread cutter page is hit at the same point, (365, 248), although it lies on a card at y
// 226, 2 below the card's top.
constexpr int kOkTap[] = {335 + 30, 228 + 20};
constexpr int kEscTap[] = {410 + 30, 228 + 20};

class ServiceSensorPages : public ServicePageFixture {
protected:
    // Names the parameter the calibration page writes; the other parameters of these tests are
    // published by the tests themselves.
    std::vector<std::int32_t> servedParameters() const override { return {kLengthCalibrationDoneId}; }
};

TEST_F(ServiceSensorPages, thePages_areTheirTablesRows_withTheirPicturesAndParameters)
{
    expectPagesAsTranscribed(VXK_SERVICEWIN_SENSOR_PAGES_FILE, {109, 39, 40, 38, 41, 47, 48, 49, 50, 101});
}

// The answers go first, then each page's own messages in their order; OK of
// "6c" also before any result.
TEST_F(ServiceSensorPages, okAndEsc_sendTheAnswerFirst_thenTheirPagesMessagesInOrder)
{
    // The lists are compared whole, so an extra, missing or swapped message fails the row. Only
    // the calibration page, 109, adds messages to the answer: its OK sets 264 before the save, and
    // its ESC clears layer 2 instead. Its OK sends the same three with and without a result. The
    // response is 64 bits wide and signed so that -1 can stand beside the unsigned 32-bit
    // responses.
    const struct {
        std::int32_t subMode;
        std::int64_t response;
        const int* tap;
        Lines sent;
    } kRows[] = {
        {109, -1, kOkTap, {"Confirmed 0", "264=1", "Save"}},
        {109, 3, kOkTap, {"Confirmed 0", "264=1", "Save"}},
        {109, 4, kEscTap, {"Confirmed 1", "Clear 2"}},
        {39, -1, kOkTap, {"Confirmed 0"}},
        {39, -1, kEscTap, {"Confirmed 1"}},
        {40, -1, kOkTap, {"Confirmed 0"}},
        {38, -1, kEscTap, {"Confirmed 1"}},
        {41, -1, kOkTap, {"Confirmed 0"}},
        {47, -1, kEscTap, {"Confirmed 1"}},
        {48, -1, kOkTap, {"Confirmed 0"}},
        {49, -1, kEscTap, {"Confirmed 1"}},
        {50, -1, kOkTap, {"Confirmed 0"}},
        {50, 0, kEscTap, {"Confirmed 1"}},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::to_string(row.subMode) + " " + std::to_string(row.response));
        EXPECT_EQ(sentByTap(row.subMode, row.response, row.tap[0], row.tap[1]), row.sent);
    }
}

// The pages that start their test on show, and those that stop it on hide.
TEST_F(ServiceSensorPages, enteringAndLeaving_sendTheTestCommandsOfEachPage)
{
    // Page 101 stands here twice on purpose of the sequence: the second visit has to send Command
    // 0 again after the first one ended with Command 2. Of the pages that start a test on show, it
    // alone sends a command on leaving.
    const struct {
        std::int32_t subMode;
        Lines onShow;
        Lines onLeave;
    } kRows[] = {
        {40, {"Command 0"}, {}},
        {41, {"Command 0"}, {}},
        {47, {"Command 0"}, {}},
        {48, {"Command 0"}, {}},
        {49, {}, {}},
        {39, {}, {}},
        {38, {}, {}},
        {50, {}, {}},
        {101, {"Command 0"}, {"Command 2"}},
        {101, {"Command 0"}, {"Command 2"}},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.subMode);
        // The commands of entering have to be taken before the page is left, so that the read
        // after enter(2, 1) holds those of leaving alone.
        EXPECT_EQ(commandsOnEntry(row.subMode), row.onShow);
        enter(2, 1);
        EXPECT_EQ(commands(), row.onLeave);
    }
}

TEST_F(ServiceSensorPages, calibration_resultLineByResponse_escHiddenWhileItRuns_lampsFollowTheirSignals)
{
    open(109);
    UIF::CUIFWidget* const result = at(page(109), "0,226,327,46");
    UIF::CUIFWidget* const esc = at(page(109), "410,228,60,41");
    UIF::CUIFWidget* const ok = at(page(109), "335,228,60,41");
    UIF::CUIFWidget* const run = at(page(109), "198,151,83,58");
    // Checked together up front, because the loop below uses all four without looking at them
    // again.
    ASSERT_TRUE(result != nullptr && esc != nullptr && ok != nullptr && run != nullptr);
    // Responses 1 and 2 both count as running: the button is selected and ESC is hidden, while OK
    // stays visible throughout. From 4 on the failed line shows; 5 and 7 lie beyond the last
    // result and still give it.
    const struct {
        std::uint32_t response;
        const char* look;
        bool esc;
        bool running;
    } kResponses[] = {
        {0, "-", true, false},
        {1, "styleStatusRunning", false, true},
        {2, "styleStatusStepping", false, true},
        {3, "styleStatusCalibrationSuccessful", true, false},
        {4, "styleStatusCalibrationFailed", true, false},
        {5, "styleStatusCalibrationFailed", true, false},
        {7, "styleStatusCalibrationFailed", true, false},
    };
    for (const auto& one : kResponses) {
        SCOPED_TRACE(one.response);
        respond(one.response);
        // Response 0: no line (none shown, or the empty card).
        const std::string look = lineLook(result);
        EXPECT_TRUE(look == one.look || (one.response == 0 && look == "styleNormalFrameFlat")) << look;
        EXPECT_EQ(visible(esc), one.esc);
        EXPECT_TRUE(visible(ok));
        EXPECT_EQ(selected(run), one.running);
    }
    // The loop ended with response 7, so this reads the text shown for a response beyond the last
    // result. The 0 that follows has to take the line away again.
    EXPECT_NE(text(shownCard(result)).find("\"Calibration failed!\""), std::string::npos);
    respond(0);
    const std::string idle = lineLook(result);
    EXPECT_TRUE(idle == "-" || idle == "styleNormalFrameFlat") << idle;

    UIF::CUIFWidget* const lampA = at(page(109), "77,151,23,58");
    // Switched on and then off, so a lamp stuck in either state fails.
    publishBool(kLengthSignalAId, true);
    EXPECT_TRUE(selected(lampA));
    publishBool(kLengthSignalAId, false);
    EXPECT_FALSE(selected(lampA));
}

// Knob 2 drives the vertical bar and knob 1 the horizontal one while the
// page shows; each visit starts with both empty.
TEST_F(ServiceSensorPages, knobs_driveTheirBarsWhileShown_andEachVisitStartsEmpty)
{
    open(38);
    // These pointers are used again after the page was left and reopened, so the test counts on
    // the page keeping its widgets between visits.
    UIF::CUIFWidget* const vertical = at(page(38), "72,108,38,160");
    UIF::CUIFWidget* const horizontal = at(page(38), "128,108,216,29");
    ASSERT_TRUE(vertical != nullptr && horizontal != nullptr);
    EXPECT_EQ(modelValue(vertical), 0.0f);
    // A quarter turn of 160 degrees' travel: 90 / 160 of the bar.
    turnKnob(2, 1, 4);
    EXPECT_NEAR(modelValue(vertical), 90.0f / 160.0f, 0.01f);
    // The vertical bar moved and this one did not, which shows that the knobs are not mixed up.
    EXPECT_EQ(modelValue(horizontal), 0.0f);
    turnKnob(1, 1, 1);
    EXPECT_EQ(modelValue(horizontal), 1.0f);

    enter(2, 1);
    // Turned while another page shows. On return both bars have to be at 0, although they were
    // left at 0.5625 and 1.
    turnKnob(2, -1, 4);
    open(38);
    EXPECT_EQ(modelValue(vertical), 0.0f);
    EXPECT_EQ(modelValue(horizontal), 0.0f);
    // A whole turn is 360 degrees, and 360 / 160 = 2.25 is held at 1, so the full bar can be
    // compared exactly where the quarter turn needs a tolerance.
    turnKnob(2, 1, 1);
    EXPECT_EQ(modelValue(vertical), 1.0f);
    // Leaving pops the bindings: the knob no longer reaches the bar.
    enter(2, 1);
    turnKnob(2, -1, 1);
    // Still bound, the whole turn back would have emptied the bar; the 1 left from before shows
    // that the turn did not reach it.
    EXPECT_EQ(modelValue(vertical), 1.0f);
}

TEST_F(ServiceSensorPages, footControl_travelNeverBelowEmpty_andAKickBackLightsItsField)
{
    // Published before the page opens, so that it has a value and a range to start from.
    publish(kFootControlPositionId, 40, -100, 100);
    open(41);
    UIF::CUIFWidget* const travel = at(page(41), "18,117,441,58");
    UIF::CUIFWidget* const kickBack = at(page(41), "198,184,83,58");
    ASSERT_TRUE(travel != nullptr && kickBack != nullptr);
    // The value 0 is the border: empty travel and no kick back. At -5 the bar stays at 0 instead
    // of going negative and the field lights; the 100 after it has to put the field out again.
    const struct {
        std::int32_t value;
        float travel;
        bool kickBack;
    } kValues[] = {{40, 40.0f, false}, {0, 0.0f, false}, {-5, 0.0f, true}, {100, 100.0f, false}};
    for (const auto& one : kValues) {
        SCOPED_TRACE(one.value);
        publish(kFootControlPositionId, one.value, -100, 100);
        EXPECT_EQ(modelValue(travel), one.travel);
        EXPECT_EQ(selected(kickBack), one.kickBack);
    }
    // The loop ended at 100, so the kick back is published once more for the picture.
    publish(kFootControlPositionId, -5, -100, 100);
    EXPECT_TRUE(expectScreen("foot_control_kick_back.png"));
}

// The start/step key starts the idle test, asks for a step while it runs or
// steps, and starts again once it ended; the result line follows.
TEST_F(ServiceSensorPages, zrgSensor_startThenStep_thenStartAgain_andTheResultLineFollows)
{
    open(49);
    UIF::CUIFWidget* const result = at(page(49), "0,226,327,46");
    ASSERT_NE(result, nullptr);
    constexpr int kKey[] = {198 + 41, 48 + 29};
    // Each row gives the response first, then the line it shows and what the next tap sends.
    // Responses 1 and 2 turn the key into a step, Command 1; after 3, 4 or 0 it starts again with
    // Command 0. The first row, -1, is the page as opened, before any response.
    const struct {
        std::int64_t response;
        const char* line;
        const char* sent;
    } kSteps[] = {
        {-1, nullptr, "Command 0"},           {1, "\"Move fabric\"", "Command 1"},
        {2, "\"Move fabric\"", "Command 1"},  {3, "\"Test successful\"", "Command 0"},
        {4, "\"Test failed!\"", "Command 0"}, {0, nullptr, "Command 0"},
    };
    // Drops what opening the page sent, so the first tap is compared with its own command alone.
    requests();
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.response);
        if (step.response >= 0) {
            respond(static_cast<std::uint32_t>(step.response));
        }
        if (step.line != nullptr) {
            UIF::CUIFWidget* const line = shownCard(result);
            ASSERT_NE(line, nullptr);
            EXPECT_NE(text(line).find(step.line), std::string::npos) << text(line);
        } else {
            // No line: none shown yet, or the empty card.
            const std::string look = lineLook(result);
            EXPECT_TRUE(look == "-" || look == "styleNormalFrameFlat") << look;
        }
        tap(kKey[0], kKey[1]);
        // Reading also empties the record, so a tap that sent two commands fails here and does not
        // spill into the next step.
        EXPECT_EQ(requests(), Lines{step.sent});
    }
    // The grey panel lies over "Surface", after it in the drawing order.
    const std::vector<UIF::CUIFWidget*> all = children(page(49));
    const auto surface = std::find(all.begin(), all.end(), at(page(49), "78,167,90,53"));
    const auto grey = std::find(all.begin(), all.end(), at(page(49), "71,166,105,58"));
    ASSERT_TRUE(surface != all.end() && grey != all.end());
    // Later children are drawn over earlier ones. The distance of 2 also fixes that exactly one
    // other child lies between the two.
    EXPECT_EQ(grey, surface + 2);
}

// Parameter 355 picks the card whose user value it is: per value the yellow
// parts and whether the pink and the cyan field are lit; none outside 1 to 9.
TEST_F(ServiceSensorPages, opticalFoot_eachRecognisedStateShowsItsDiagram_andNoneOutsideOneToNine)
{
    // A null pink marks a value that shows no card. The rectangles are places within the card, not
    // on the screen, and stand in the order of the card's children, since the lists are compared
    // in order.
    const struct {
        std::int32_t value;
        Lines bars;
        Lines blocks;
        const char* pink;
        const char* cyan;
    } kStates[] = {
        {0, {}, {}, nullptr, nullptr},
        {1, {"45,58,6,46"}, {"9,5,75,58"}, "styleSwatchPink", "styleSwatchCyanLight"},
        {2, {"159,58,6,46"}, {"123,100,75,58"}, "styleSwatchPinkLight", "styleSwatchCyan"},
        {3, {"75,127,62,5"}, {"123,100,75,58"}, "styleSwatchPink", "styleSwatchCyanLight"},
        {4, {"78,32,62,5"}, {"9,5,75,58"}, "styleSwatchPinkLight", "styleSwatchCyan"},
        {5,
         {"158,56,6,51", "44,57,6,50"},
         {"123,100,75,58", "9,5,75,58"},
         "styleSwatchPinkLight",
         "styleSwatchCyanLight"},
        {6,
         {"71,127,62,5", "78,30,62,5"},
         {"123,100,75,58", "9,5,75,58"},
         "styleSwatchPinkLight",
         "styleSwatchCyanLight"},
        {7, {}, {}, "styleSwatchPink", "styleSwatchCyan"},
        {8, {"29,58,6,53"}, {"12,5,38,58"}, "styleSwatchPink", "styleSwatchCyanLight"},
        {9, {"57,60,6,53"}, {"42,5,38,58"}, "styleSwatchPink", "styleSwatchCyanLight"},
        {10, {}, {}, nullptr, nullptr},
    };
    // The page opens on 0, so it starts without a diagram. The range goes up to 10 so that the
    // value just past the last card can be published as well.
    publish(kFootRecognizedId, 0, 0, 10);
    open(50);
    UIF::CUIFWidget* const diagram = at(page(50), "128,57,210,163");
    ASSERT_NE(diagram, nullptr);
    for (const auto& state : kStates) {
        SCOPED_TRACE(state.value);
        publish(kFootRecognizedId, state.value, 0, 10);
        UIF::CUIFWidget* const card = shownCard(diagram);
        // Without a card there are no parts to read, so the row ends here.
        if (state.pink == nullptr) {
            EXPECT_EQ(card, nullptr);
            continue;
        }
        ASSERT_NE(card, nullptr);
        Lines bars;
        Lines blocks;
        for (UIF::CUIFWidget* part : children(card)) {
            // The yellow parts are collected by their look, so one too many is noticed as well.
            // The pink and cyan fields keep their places in all nine cards and are looked up by
            // rectangle below.
            if (lookOf(part) == "styleSwatchYellowBar") {
                bars.push_back(rectOf(part));
            } else if (lookOf(part) == "styleSwatchYellowBlock") {
                blocks.push_back(rectOf(part));
            }
        }
        EXPECT_EQ(bars, state.bars);
        EXPECT_EQ(blocks, state.blocks);
        EXPECT_EQ(lookOf(at(card, "128,9,68,52")), state.pink);
        EXPECT_EQ(lookOf(at(card, "15,103,68,52")), state.cyan);
        // Two states are compared as pictures: 5 has both pairs of yellow parts with the fields
        // unlit, 7 has no yellow parts and both fields lit.
        if (state.value == 5 || state.value == 7) {
            EXPECT_TRUE(expectScreen("optical_foot_" + std::to_string(state.value) + ".png"));
        }
    }
    publish(kFootRecognizedId, 0, 0, 10);
    EXPECT_TRUE(expectScreen("optical_foot_none.png"));
}

// "6e": the instruction line per response with the answer buttons it
// holds; none while the test runs.
TEST_F(ServiceSensorPages, threadCutter_instructionLineByResponse_withItsAnswerButtons)
{
    open(101);
    UIF::CUIFWidget* const instructions = at(page(101), "0,226,480,46");
    ASSERT_NE(instructions, nullptr);
    // Responses 1 and 2 offer no answer button, 0 and 4 offer ESC alone, and 3 is the one that
    // offers both.
    const struct {
        std::uint32_t response;
        const char* line;
        bool esc;
        bool ok;
    } kResponses[] = {
        {0, "\"Press Thread Cutter\"", true, false},
        {1, "\"Running (Press Thread Cutter Button Again To Continue)\"", false, false},
        {2, "\"Press Thread Cutter for next Step\"", false, false},
        {3, "\"Test done\"", true, true},
        {4, "\"Test failed!\"", true, false},
    };
    for (const auto& one : kResponses) {
        SCOPED_TRACE(one.response);
        respond(one.response);
        UIF::CUIFWidget* const card = shownCard(instructions);
        ASSERT_NE(card, nullptr);
        EXPECT_NE(text(card).find(one.line), std::string::npos) << text(card);
        // The buttons belong to the cards here, not to the page, so they are looked up anew for
        // each response. A card without the button counts the same as one that hides it.
        UIF::CUIFWidget* const esc = at(card, "410,2,60,41");
        UIF::CUIFWidget* const ok = at(card, "335,2,60,41");
        EXPECT_EQ(esc != nullptr && visible(esc), one.esc);
        EXPECT_EQ(ok != nullptr && visible(ok), one.ok);
    }
    respond(3);
    requests();
    // The strip lies at y 226 and the button 2 below its top; 20 more is the middle of its height,
    // which gives 248.
    tap(335 + 30, 226 + 2 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 0"});
    // The page is opened again and passes once more, so that ESC answers a result of its own and
    // not the one OK has already confirmed.
    open(101);
    respond(3);
    requests();
    tap(410 + 30, 226 + 2 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 1"});
}

}  // namespace
}  // namespace servicewintest
