// The modify screen's dialogs in the entered sewing area: the attribute dialog's pages (closing and reopening, the variant icons, the rotation's wrap-around and reset, the combination page's selection), the balance card's steps, reset and views, and the width and length cards' editors, selection of all patterns and encoder bindings.
#include "ModifyAppFixture.h"

#include "support/CStateRecorder.h"

#include "UIM43/sewing/SewingLookNames.h"

#include "UIF/CUIFPanel.h"

#include <string>

namespace sewmodifytest {
namespace {

// Screen points of the buttons (the parents' places added up).
// The attribute dialog: dialog panel at 306, page deck at 54, content at (8, 38).
constexpr PegPoint kIButton{84 + 302 + 21, 64 + 20};
constexpr PegPoint kDialogClose{306 + 54 + 76 + 22, 20};
constexpr int kPageContentX = 306 + 54 + 8;
constexpr int kPageContentY = 38;
constexpr PegPoint kAngleMinus{kPageContentX + 7 + 21, kPageContentY + 172 + 20};
constexpr PegPoint kAnglePlus{kPageContentX + 49 + 21, kPageContentY + 172 + 20};
constexpr PegPoint kAngleDial{kPageContentX + 7 + 42, kPageContentY + 132 + 20};
constexpr PegPoint kBalanceButton{kPageContentX + 7 + 21, kPageContentY + 47 + 40 + 20};
// The balance card: right panel at 222, dialog at 48, content at (15, 45).
constexpr int kBalanceX = 222 + 48 + 15;
constexpr int kBalanceY = 45;
constexpr PegPoint kBalanceXMinus{kBalanceX + 6 + 21, kBalanceY + 125 + 20};
constexpr PegPoint kBalanceXPlus{kBalanceX + 132 + 21, kBalanceY + 125 + 20};
constexpr PegPoint kBalanceXDial{kBalanceX + 48 + 42, kBalanceY + 125 + 20};
// The width and length cards: the editor at (48 + 11, 37) or (48 + 15, 37) in the right panel.
constexpr int kWidthEditorX = 222 + 48 + 11;
constexpr int kLengthEditorX = 222 + 48 + 15;
constexpr int kEditorY = 37;
constexpr PegPoint kWidthPlus{kWidthEditorX + 138 + 21, kEditorY + 8 + 20};
constexpr PegPoint kWidthDial{kWidthEditorX + 52 + 42, kEditorY + 8 + 20};
constexpr PegPoint kSizeBack{222 + 48 + 8 + 20, 3 + 16};
constexpr PegPoint kSizeClose{222 + 48 + 166 + 22, 20};
constexpr PegPoint kSizeIButton{84 + 96 + 21, 64 + 20};

using CTreeLook = void (*)(UIF::CUIFWidget*);

// The name of the look record behind `look`.
std::string recordOf(CTreeLook look)
{
    UIF::CUIFPanel probe(0, 0, 10, 10);
    look(&probe);
    return probe.lookName() != nullptr ? probe.lookName() : "";
}

class ModifyDialogs : public ModifyAppFixture {
protected:
    UIF::CUIFCardDeck* pages() const { return dynamic_cast<UIF::CUIFCardDeck*>(childAt(childAt(modifyCard(1), 0), 0)); }
    UIF::CUIFValueModel* allSelected() const { return combination()->getAllPatternsSelectedModel(); }
    void openDialog()
    {
        openScreen();
        tap(kIButton.x, kIButton.y);
        ASSERT_EQ(shownOn(modifyDeck()), 1);
    }
    std::string bindings()
    {
        std::string line;
        runOn(m_thread, [&] {
            line = "card " + std::to_string(sewwintest::shownCard(modifyDeck())) + " knobs " +
                   std::to_string(stackOf(1)) + " " + std::to_string(stackOf(2));
        });
        return line;
    }
};

TEST_F(ModifyDialogs, closingFromEveryPage_returnsToTheOverview_andReopeningShowsTheMainPage)
{
    openDialog();
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        select(pages(), page);
        ASSERT_EQ(shownOn(pages()), page);
        tap(kDialogClose.x, kDialogClose.y);
        EXPECT_EQ(shownOn(modifyDeck()), 0);
        EXPECT_EQ(valueOf(allSelected()), 0.0f);
        tap(kIButton.x, kIButton.y);
        ASSERT_EQ(shownOn(modifyDeck()), 1);
        EXPECT_EQ(shownOn(pages()), 0);
    }
}

TEST_F(ModifyDialogs, variantIcons_followTheNumberOfVariants_andTheChosenOne)
{
    publish(boolParameter(385, false));
    openDialog();
    // Main page: content, its inner panel, the attribute deck, its first
    // card; the variant button holds the icon deck.
    UIF::CUIFWidget* const inner = childAt(childAt(pages()->card(0)->widget(), 0), 0);
    auto* const attributes = dynamic_cast<UIF::CUIFCardDeck*>(childAt(inner, 2));
    ASSERT_NE(attributes, nullptr);
    UIF::CUIFWidget* const variant = childAt(attributes->card(0)->widget(), 5);
    auto* const outer = dynamic_cast<UIF::CUIFCardDeck*>(childAt(variant, 0));
    ASSERT_NE(outer, nullptr);
    struct SRow {
        std::int32_t upperLimit;
        std::int32_t chosen;
        int outerCard;
        CTreeLook icon;
    };
    const SRow rows[] = {
        {1, 0, 0, UIM43::styleICON_06_001_01NORMAL}, {1, 1, 0, UIM43::styleICON_06_001_02},
        {2, 0, 1, UIM43::styleICON_06_050_01},       {2, 2, 1, UIM43::styleICON_06_050_03},
        {3, 1, 1, UIM43::styleICON_06_050_02},       {0, 0, -1, nullptr},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.upperLimit) + " " + std::to_string(row.chosen));
        publish(longParameter(562, row.chosen, 0, row.upperLimit));
        ASSERT_EQ(shownOn(outer), row.outerCard);
        if (row.icon == nullptr) {
            continue;
        }
        auto* const icons = dynamic_cast<UIF::CUIFCardDeck*>(childAt(outer->currentCard()->widget(), 0));
        ASSERT_NE(icons, nullptr);
        ASSERT_EQ(shownOn(icons), row.chosen);
        EXPECT_EQ(std::string(icons->currentCard()->widget()->lookName()), recordOf(row.icon));
    }
}

TEST_F(ModifyDialogs, rotation_minusAndPlusGoRoundTheCircle_aDialClickResetsTheAngle)
{
    openDialog();
    select(pages(), 2);
    machine();
    struct SRow {
        float angle;
        PegPoint button;
        const char* request;
    };
    const SRow rows[] = {
        {0.0f, kAngleMinus, "334=359.50"},
        {359.5f, kAnglePlus, "334=0.00"},
        {90.0f, kAnglePlus, "334=90.50"},
        {45.0f, kAngleDial, "334=0.00"},
    };
    for (const SRow& row : rows) {
        publish(floatParameter(334, 0.0f, row.angle, 0.0f, 359.5f));
        tap(row.button.x, row.button.y);
        EXPECT_EQ(machine(), Lines{row.request}) << row.angle;
    }
}

TEST_F(ModifyDialogs, combinationPage_selectsAllPatternsWhileShown_andGoesBackToTheMainPageWhenTheSelectionDrops)
{
    openDialog();
    select(pages(), 3);
    EXPECT_EQ(valueOf(allSelected()), 1.0f);
    EXPECT_EQ(shownOn(pages()), 3);
    // A pattern chosen elsewhere drops the selection of all.
    runOn(m_thread, [&] { allSelected()->setValue(0.0f); });
    pump();
    EXPECT_EQ(shownOn(pages()), 0);

    // Closing from the combination's rotation page deselects all.
    select(pages(), 3);
    auto* const combinationDeck = dynamic_cast<UIF::CUIFCardDeck*>(childAt(pages()->card(3)->widget(), 0));
    ASSERT_NE(combinationDeck, nullptr);
    select(combinationDeck, 1);
    ASSERT_EQ(shownOn(combinationDeck), 1);
    EXPECT_EQ(valueOf(allSelected()), 1.0f);
    tap(kDialogClose.x, kDialogClose.y);
    EXPECT_EQ(valueOf(allSelected()), 0.0f);
    EXPECT_EQ(shownOn(modifyDeck()), 0);
}

TEST_F(ModifyDialogs, balance_stepsByAHundredthUpToItsLimits_aDialClickResets_andTheViewFollowsTheMode)
{
    publish(boolParameter(385, false));
    publish(floatParameter(12, 0.0f, 0.0f, -1.0f, 1.0f));
    publish(floatParameter(13, 0.0f, 0.0f, -1.0f, 1.0f));
    openDialog();
    tap(kBalanceButton.x, kBalanceButton.y);
    ASSERT_EQ(shownOn(modifyDeck()), 2);
    machine();
    struct SRow {
        float balance;
        PegPoint button;
        Lines requests;
    };
    const SRow rows[] = {
        {0.5f, kBalanceXPlus, {"12=0.51"}}, {1.0f, kBalanceXPlus, {}},          {0.5f, kBalanceXMinus, {"12=0.49"}},
        {-1.0f, kBalanceXMinus, {}},        {0.3f, kBalanceXDial, {"12=0.00"}}, {0.0f, kBalanceXDial, {}},
    };
    for (const SRow& row : rows) {
        publish(floatParameter(12, 0.0f, row.balance, -1.0f, 1.0f));
        tap(row.button.x, row.button.y);
        EXPECT_EQ(machine(), row.requests) << row.balance;
    }

    // The preview deck's balance frame holds the view deck.
    UIF::CUIFWidget* const content = childAt(childAt(childAt(childAt(modifyCard(2), 0), 0), 1), 0);
    auto* const preview = dynamic_cast<UIF::CUIFCardDeck*>(childAt(content, 0));
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(shownOn(preview), 1);
    auto* const views = dynamic_cast<UIF::CUIFCardDeck*>(childAt(preview->currentCard()->widget(), 0));
    ASSERT_NE(views, nullptr);
    struct SMode {
        bool combinationMode;
        bool sideways;
        const char* view;
    };
    const SMode modes[] = {
        {true, false, "BalanceViewSideWay"},
        {false, false, "BalanceView"},
        {false, true, "BalanceViewSideWay"},
    };
    for (const SMode& mode : modes) {
        publish(boolParameter(81, mode.combinationMode));
        publish(boolParameter(120, mode.sideways));
        ASSERT_GE(shownOn(views), 0);
        EXPECT_EQ(std::string(childAt(views->currentCard()->widget(), 0)->name()), mode.view)
            << mode.combinationMode << mode.sideways;
    }
}

TEST_F(ModifyDialogs, combinationCards_selectAllPatternsAndShowTheCombinationsScale_leavingDeselects)
{
    publish(floatParameter(3, 1.0f, 1.0f, 0.0f, 1.0f));
    publish(floatParameter(4, 1.0f, 1.0f, 0.0f, 1.0f));
    openScreen();
    struct SRow {
        int card;
        PegPoint away;
        int awayCard;
        const char* text;
    };
    const SRow rows[] = {
        {5, kSizeBack, 1, "9.0"},  {5, kSizeClose, 0, "9.0"},  {5, kSizeIButton, 0, "9.0"},
        {6, kSizeBack, 1, "6.00"}, {6, kSizeClose, 0, "6.00"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.card) + " to " + std::to_string(row.awayCard));
        select(modifyDeck(), row.card);
        ASSERT_EQ(shownOn(modifyDeck()), row.card);
        EXPECT_EQ(valueOf(allSelected()), 1.0f);
        // Right panel, dialog panel, page deck on the selection of all.
        auto* const pageDeck =
            dynamic_cast<UIF::CUIFCardDeck*>(childAt(childAt(childAt(modifyCard(row.card), 0), 1), 0));
        ASSERT_NE(pageDeck, nullptr);
        ASSERT_EQ(shownOn(pageDeck), 1);
        // The width form has the slider first, the length form the editor.
        UIF::CUIFWidget* const page = pageDeck->currentCard()->widget();
        UIF::CUIFWidget* const dial = childAt(page, row.card == 5 ? 2 : 1);
        EXPECT_EQ(textOf(childAt(dial, 0)), row.text);
        tap(row.away.x, row.away.y);
        EXPECT_EQ(shownOn(modifyDeck()), row.awayCard);
        EXPECT_EQ(valueOf(allSelected()), 0.0f);
        select(modifyDeck(), 0);
    }
}

TEST_F(ModifyDialogs, widthCard_plusStopsAtTheLimit_aHeldPlusSpeedsUp_andTheDialRestoresTheReference)
{
    openScreen();
    select(modifyDeck(), 3);
    ASSERT_EQ(shownOn(modifyDeck()), 3);
    machine();
    publish(floatParameter(215, 0.5f, 1.0f, 0.0f, 1.0f));
    tap(kWidthPlus.x, kWidthPlus.y);
    EXPECT_EQ(machine(), Lines{});

    // Held: a step at once, then after 450 ms one every 350 ms, the steps
    // growing with the repeat count as the value button's do (1, 1, 1, 2, 3, 4).
    publish(floatParameter(215, 1.0f, 0.5f, 0.0f, 1.0f));
    press(kWidthPlus.x, kWidthPlus.y);
    ticks(9 + 7 * 4);
    release(kWidthPlus.x, kWidthPlus.y);
    EXPECT_EQ(machine(), (Lines{"215=0.51", "215=0.52", "215=0.53", "215=0.55", "215=0.58", "215=0.62"}));

    tap(kWidthDial.x, kWidthDial.y);
    EXPECT_EQ(machine(), Lines{"215=1.00"});
    // At the reference the dial does nothing.
    publish(floatParameter(215, 1.0f, 1.0f, 0.0f, 1.0f));
    tap(kWidthDial.x, kWidthDial.y);
    EXPECT_EQ(machine(), Lines{});
}

TEST_F(ModifyDialogs, lengthCard_encoder2EditsTheLength_encoder1KeepsTheOffset_theBindingsGoWithTheCard)
{
    publish(floatParameter(216, 1.0f, 0.5f, 0.0f, 1.0f));
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    const auto requested = [&](std::int16_t code) {
        turn(code, 4);
        const Lines lines = machine();
        recorder.note("encoder " + std::to_string(code) + ": " + (lines.empty() ? "-" : lines.front().substr(0, 4)));
    };
    openScreen();
    machine();
    recorder.note(bindings());
    requested(1);
    requested(2);
    select(modifyDeck(), 4);
    recorder.note(bindings());
    requested(1);
    requested(2);
    select(modifyDeck(), 0);
    recorder.note(bindings());
    select(mainDeck(), 0);
    recorder.note("main " + std::to_string(shownOn(mainDeck())) + " " + bindings().substr(bindings().find("knobs")));
    // Back on the sewing screen only its middle panel's own mapping of each
    // encoder is left (the combination card adds none while not every
    // pattern is selected).
    EXPECT_EQ(recorder.take(), (Lines{"card 0 knobs 1 1", "encoder 1: 382=", "encoder 2: 383=", "card 4 knobs 1 2",
                                      "encoder 1: 382=", "encoder 2: 216=", "card 0 knobs 1 1", "main 0 knobs 1 1"}));
}

}  // namespace
}  // namespace sewmodifytest
