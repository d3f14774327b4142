// The width and length dialogs of the main sewing screen (right-hand cards 2 to 5) in the entered sewing area: the editors' limits, one step, the dial's reset, the texts, the touch bars with their handles, the selection of all patterns while a combination dialog is shown, the equal-size requests, the encoder bindings and the width dialog's picture.
#include "ModifyAppFixture.h"

#include "support/CStateRecorder.h"

#include "UICSew/CUICSewFeatureModels.h"

#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <string>

namespace sewmodifytest {
namespace {

constexpr std::int32_t kCombinationScaleX = 3;
constexpr std::int32_t kCombinationScaleY = 4;
constexpr std::int32_t kMachineRangeX = 196;
constexpr std::int32_t kScaleX = 215;
constexpr std::int32_t kScaleY = 216;
constexpr std::int32_t kMakeSameWidth = 583;
constexpr std::int32_t kMakeSameLength = 584;
constexpr int kTensionScreen = 7;

// The pieces of one dialog's shown editor.
struct SEditor {
    UIF::CUIFWidget* minus;
    UIF::CUIFWidget* dial;
    UIF::CUIFWidget* plus;
    UIF::CUIFWidget* slider;
    UIF::CUIFWidget* same;  // the equal-size button, when the form has one
};

class SizeDialogs : public ModifyAppFixture {
protected:
    void SetUp() override
    {
        ModifyAppFixture::SetUp();
        machineWidth(9.0f);
        // Each scale away from its default; the screens take every scale
        // as a share of its range, 0 to 1.
        for (const std::int32_t id : {kScaleX, kScaleY, kCombinationScaleX, kCombinationScaleY}) {
            publish(scale(id, 0.8f));
        }
        machine();
    }
    static PARI::CParameter* scale(std::int32_t id, float value) { return floatParameter(id, 1.0f, value, 0.0f, 1.0f); }
    // The machine's X range of `width` millimetres about the centre.
    void machineWidth(float width) { publish(floatParameter(kMachineRangeX, 0.0f, 0.0f, -width / 2, width / 2)); }

    UIF::CUIFCardDeck* rightDeck() const { return window()->rightDeck(); }
    UIF::CUIFWidget* dialog(int card) const
    {
        return childAt(rightDeck()->card(static_cast<std::size_t>(card))->widget(), 0);
    }
    UIF::CUIFValueModel* allSelected() const { return combination()->getAllPatternsSelectedModel(); }
    void openCard(int card)
    {
        select(rightDeck(), card);
        ASSERT_EQ(shownOn(rightDeck()), card);
    }
    // What the card shows: the machine-range card of the width dialogs, the
    // selection deck's card of the combination dialogs.
    SEditor editor(int card)
    {
        SEditor pieces{};
        runOn(m_thread, [&] {
            const auto shownIn = [](UIF::CUIFWidget* deck) {
                auto* cards = dynamic_cast<UIF::CUIFCardDeck*>(deck);
                return cards != nullptr && cards->currentCard() != nullptr ? cards->currentCard()->widget() : nullptr;
            };
            UIF::CUIFWidget* const content = childAt(dialog(card), 0);
            switch (card) {
            case 2: {
                UIF::CUIFWidget* const range = shownIn(content);
                pieces = {childAt(range, 1), childAt(range, 2), childAt(range, 3), childAt(range, 0), nullptr};
                break;
            }
            case 3:
                pieces = {childAt(content, 1), childAt(content, 0), childAt(content, 2), childAt(content, 3), nullptr};
                break;
            case 4: {
                UIF::CUIFWidget* const range = shownIn(childAt(shownIn(content), 0));
                pieces = {childAt(range, 1), childAt(range, 2), childAt(range, 3), childAt(range, 0),
                          childAt(range, 4)};
                break;
            }
            default: {
                UIF::CUIFWidget* const page = shownIn(content);
                pieces = {childAt(page, 0), childAt(page, 1), childAt(page, 2), childAt(page, 3), childAt(page, 4)};
                break;
            }
            }
        });
        return pieces;
    }
    bool enabled(UIF::CUIFWidget* widget)
    {
        bool on = false;
        runOn(m_thread, [&] {
            auto* button = dynamic_cast<UIF::CUIFValueButton*>(widget);
            on = button != nullptr && button->isEnabled();
        });
        return on;
    }
    PegRect rectOf(UIF::CUIFWidget* widget)
    {
        PegRect rect{};
        runOn(m_thread, [&] { rect = widget->getRect(); });
        return rect;
    }
    std::string knobs()
    {
        std::string line;
        runOn(m_thread, [&] { line = "knobs " + std::to_string(stackOf(1)) + " " + std::to_string(stackOf(2)); });
        return line;
    }
};

// The four dialogs and the parameter each edits.
struct SDialog {
    int card;
    std::int32_t id;
};
constexpr SDialog kDialogs[] = {{2, kScaleX}, {3, kScaleY}, {4, kCombinationScaleX}, {5, kCombinationScaleY}};

std::string request(std::int32_t id, const char* value)
{
    return std::to_string(id) + "=" + value;
}

TEST_F(SizeDialogs, everyDialog_stopsAtItsLimits_stepsByAHundredth_andItsDialRestoresTheDefault)
{
    for (const SDialog& row : kDialogs) {
        SCOPED_TRACE("card " + std::to_string(row.card));
        openCard(row.card);
        // At the maximum (here the default) plus is disabled and asks for
        // nothing; minus works.
        publish(scale(row.id, 1.0f));
        SEditor pieces = editor(row.card);
        ASSERT_NE(pieces.plus, nullptr);
        EXPECT_FALSE(enabled(pieces.plus));
        EXPECT_TRUE(enabled(pieces.minus));
        tapOn(pieces.plus);
        EXPECT_EQ(machine(), Lines{});
        // At the minimum minus is, with no wrap-around to the maximum.
        publish(scale(row.id, 0.0f));
        EXPECT_FALSE(enabled(pieces.minus));
        EXPECT_TRUE(enabled(pieces.plus));
        tapOn(pieces.minus);
        EXPECT_EQ(machine(), Lines{});

        // One click of plus adds 0.01.
        publish(scale(row.id, 0.8f));
        tapOn(pieces.plus);
        EXPECT_EQ(machine(), Lines{request(row.id, "0.81")});
        tapOn(pieces.minus);
        EXPECT_EQ(machine(), Lines{request(row.id, "0.80")});

        // The dial sets the default; at the default it is disabled.
        EXPECT_TRUE(enabled(pieces.dial));
        tapOn(pieces.dial);
        EXPECT_EQ(machine(), Lines{request(row.id, "1.00")});
        EXPECT_FALSE(enabled(pieces.dial));
        tapOn(pieces.dial);
        EXPECT_EQ(machine(), Lines{});
        select(rightDeck(), 0);
    }
}

TEST_F(SizeDialogs, texts_theWidthInMillimetresOfTheMachine_theLengthAsItsModel_theCombinationsLengthIn005Steps)
{
    struct SRow {
        int card;
        std::int32_t id;
        float machine;
        float value;
        const char* text;
    };
    // The combination's length is six times its factor to 0.05: one step of
    // the factor moves the text by 0.05 or 0.10.
    const SRow rows[] = {
        {2, kScaleX, 5.5f, 1.0f, "5.5"},
        {2, kScaleX, 9.0f, 1.0f, "9.0"},
        {2, kScaleX, 9.0f, 0.51f, "4.6"},
        {2, kScaleX, 5.5f, 0.5f, "2.8"},
        {4, kCombinationScaleX, 9.0f, 0.75f, "6.8"},
        {4, kCombinationScaleX, 5.5f, 1.0f, "5.5"},
        {5, kCombinationScaleY, 9.0f, 0.50f, "3.00"},
        {5, kCombinationScaleY, 9.0f, 0.51f, "3.05"},
        {5, kCombinationScaleY, 9.0f, 0.52f, "3.10"},
        {5, kCombinationScaleY, 9.0f, 0.53f, "3.20"},
        {5, kCombinationScaleY, 9.0f, 0.54f, "3.25"},
        {5, kCombinationScaleY, 9.0f, 1.0f, "6.00"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.card) + " at " + std::to_string(row.value));
        machineWidth(row.machine);
        publish(scale(row.id, row.value));
        openCard(row.card);
        EXPECT_EQ(textOf(childAt(editor(row.card).dial, 0)), row.text);
    }
    // The pattern's length shows what its readouts show.
    publish(scale(kScaleY, 0.6f));
    publish(floatParameter(227, 4.0f, 4.0f, 0.0f, 5.0f));
    UICSew::CUICSewModelStitchLength* const length = window()->getStitchLengthModel();
    ASSERT_NE(length, nullptr);
    openCard(3);
    ASSERT_STRNE(length->text(), "");
    EXPECT_EQ(textOf(childAt(editor(3).dial, 0)), length->text());
    // So does the pattern form of the combination's length dialog.
    openCard(5);
    runOn(m_thread, [&] { allSelected()->setValue(0.0f); });
    pump();
    EXPECT_EQ(textOf(childAt(editor(5).dial, 0)), length->text());
}

// A press sets the share of the range the press lies along the bar: the
// first pixel the minimum, the last one a pixel short of the maximum, and a
// drag beyond the end the maximum.
TEST_F(SizeDialogs, touchBars_theFarEndSetsTheMaximum_theNearEndTheMinimum_andTheHandleFollows)
{
    for (const SDialog& row : kDialogs) {
        SCOPED_TRACE("card " + std::to_string(row.card));
        openCard(row.card);
        UIF::CUIFWidget* const slider = editor(row.card).slider;
        UIF::CUIFWidget* const handle = childAt(slider, 3);
        const PegRect bar = rectOf(childAt(slider, 4));
        const bool upright = bar.height() > bar.width();
        // The upright bars run from the bottom (minimum) to the top.
        const PegPoint nearEnd = upright ? PegPoint{static_cast<std::int16_t>((bar.left + bar.right) / 2), bar.bottom}
                                         : PegPoint{bar.left, static_cast<std::int16_t>((bar.top + bar.bottom) / 2)};
        const PegPoint farEnd = upright ? PegPoint{nearEnd.x, bar.top} : PegPoint{bar.right, nearEnd.y};
        const PegPoint beyond = upright ? PegPoint{nearEnd.x, static_cast<std::int16_t>(bar.top - 20)}
                                        : PegPoint{static_cast<std::int16_t>(bar.right + 20), nearEnd.y};
        tap(nearEnd.x, nearEnd.y);
        EXPECT_EQ(machine(), Lines{request(row.id, "0.00")});
        const PegRect low = rectOf(handle);
        tap(farEnd.x, farEnd.y);
        EXPECT_EQ(machine(), Lines{request(row.id, "0.99")});
        press(farEnd.x, farEnd.y);
        moveTo(beyond.x, beyond.y);
        release(beyond.x, beyond.y);
        EXPECT_EQ(machine(), (Lines{request(row.id, "0.99"), request(row.id, "1.00")}));
        const PegRect high = rectOf(handle);
        // The handle is centred on the value along the value bar.
        const PegRect values = rectOf(childAt(slider, 0));
        if (upright) {
            EXPECT_NEAR((low.top + low.bottom) / 2, values.bottom, 1);
            EXPECT_NEAR((high.top + high.bottom) / 2, values.top, 1);
        } else {
            EXPECT_NEAR((low.left + low.right) / 2, values.left, 1);
            EXPECT_NEAR((high.left + high.right) / 2, values.right, 1);
        }
        select(rightDeck(), 0);
    }
}

TEST_F(SizeDialogs, combinationDialogs_selectAllPatternsWhileShown_everyWayOutDeselects_andTheEqualButtonsAskEachTime)
{
    struct SRow {
        int card;
        const char* away;
    };
    const SRow rows[] = {{4, "back"}, {4, "close"}, {4, "card 2"}, {4, "screen"},
                         {5, "back"}, {5, "close"}, {5, "card 3"}, {5, "screen"}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.card) + " left by " + row.away);
        EXPECT_EQ(valueOf(allSelected()), 0.0f);
        openCard(row.card);
        EXPECT_EQ(valueOf(allSelected()), 1.0f);
        const std::string away = row.away;
        if (away == "back" || away == "close") {
            // The title row's last two pieces: back then close on the width
            // dialog, close then back on the length dialog.
            UIF::CUIFWidget* const panel = dialog(row.card);
            const bool backLast = row.card == 5;
            tapOn(childAt(panel, (away == "back") == backLast ? 4 : 3));
            EXPECT_EQ(shownOn(rightDeck()), 0);
        } else if (away == "screen") {
            select(mainDeck(), kTensionScreen);
            ASSERT_EQ(shownOn(mainDeck()), kTensionScreen);
            EXPECT_EQ(valueOf(allSelected()), 0.0f);
            select(mainDeck(), 0);
            // Back on the sewing screen the card shows again, selecting all.
            EXPECT_EQ(valueOf(allSelected()), 1.0f);
            select(rightDeck(), 0);
        } else {
            select(rightDeck(), row.card - 2);
            EXPECT_EQ(shownOn(rightDeck()), row.card - 2);
            EXPECT_EQ(valueOf(allSelected()), 0.0f);
            select(rightDeck(), 0);
        }
        EXPECT_EQ(valueOf(allSelected()), 0.0f);
    }

    // Each click asks for the same size again, whatever the parameter holds.
    for (const auto& [card, id] : {std::pair{4, kMakeSameWidth}, std::pair{5, kMakeSameLength}}) {
        SCOPED_TRACE(card);
        publish(floatParameter(id, 0.0f, 0.0f, 0.0f, 1.0f));
        openCard(card);
        UIF::CUIFWidget* const same = editor(card).same;
        ASSERT_NE(same, nullptr);
        tapOn(same);
        tapOn(same);
        EXPECT_EQ(machine(), (Lines{request(id, "1"), request(id, "1")}));
        select(rightDeck(), 0);
    }
}

TEST_F(SizeDialogs, patternForms_bindNoEncoder_theMiddlePanelsBindingsStay_andHaveNoEqualButton)
{
    for (const int card : {4, 5}) {
        SCOPED_TRACE(card);
        openCard(card);
        const std::string shown = knobs();
        // The selection falls back while the card is shown: the pattern's
        // form, and the encoders change the pattern's scales again.
        runOn(m_thread, [&] { allSelected()->setValue(0.0f); });
        pump();
        EXPECT_EQ(editor(card).same, nullptr);
        // Shown, the dial's binding lies on the middle panel's bindings of
        // the combination's scales (while all are selected) and its own.
        EXPECT_EQ(shown, card == 4 ? "knobs 3 2" : "knobs 2 3");
        EXPECT_EQ(knobs(), "knobs 1 1");
        turn(card == 4 ? 1 : 2, 4);
        const Lines lines = machine();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().substr(0, 4), std::to_string(card == 4 ? kScaleX : kScaleY) + "=");
        select(rightDeck(), 0);
    }
}

TEST_F(SizeDialogs, encoders_card2TurnsTheWidth_card3TheLength_andHidingPopsThem)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    // Single-pattern mode: only the middle panel's own bindings are below.
    publish(boolParameter(81, false));
    const auto turned = [&](std::int16_t code) {
        turn(code, 4);
        const Lines lines = machine();
        recorder.note("encoder " + std::to_string(code) + ": " + (lines.empty() ? "-" : lines.front().substr(0, 4)));
    };
    recorder.note("card " + std::to_string(shownOn(rightDeck())) + " " + knobs());
    for (const int card : {2, 3, 0}) {
        select(rightDeck(), card);
        recorder.note("card " + std::to_string(shownOn(rightDeck())) + " " + knobs());
        if (card != 0) {
            turned(card == 2 ? 1 : 2);
        }
    }
    select(rightDeck(), 2);
    recorder.note("card " + std::to_string(shownOn(rightDeck())) + " " + knobs());
    select(mainDeck(), kTensionScreen);
    recorder.note("screen " + std::to_string(shownOn(mainDeck())) + " " + knobs());
    select(mainDeck(), 0);
    select(rightDeck(), 0);
    recorder.note("card " + std::to_string(shownOn(rightDeck())) + " " + knobs());
    EXPECT_EQ(recorder.take(), (Lines{"card 0 knobs 2 2", "card 2 knobs 3 2", "encoder 1: 215=", "card 3 knobs 2 3",
                                      "encoder 2: 216=", "card 0 knobs 2 2", "card 2 knobs 3 2", "screen 7 knobs 0 0",
                                      "card 0 knobs 2 2"}));
}

TEST_F(SizeDialogs, widthDialog_atTheDefaultWidth_onTheNineMillimetreMachine)
{
    publish(floatParameter(kScaleX, 1.0f, 1.0f, 0.2f, 1.0f));
    openCard(2);
    EXPECT_TRUE(expectScreen("size_width_dialog.png"));
}

}  // namespace
}  // namespace sewmodifytest
