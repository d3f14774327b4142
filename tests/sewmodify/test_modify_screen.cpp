// The modify screen's overview card in the entered sewing area with a combination of three patterns: its picture, a touch and a drag in the modify view, the pattern column's limits and its remove gesture, and the size readouts with the cards they open.
#include "ModifyAppFixture.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFValueButton.h"

#include <string>

namespace sewmodifytest {
namespace {

using ModifyScreen = ModifyAppFixture;

// Children of the overview card and of its modify view, in add order.
constexpr int kView = 0;
constexpr int kColumn = 1;
// From here the indices count within the view, not the card, so 0 and 1 occur again with another
// meaning.
constexpr int kIButton = 0;
constexpr int kWidthReadout = 1;
constexpr int kLengthReadout = 2;
// Children of a pattern column.
constexpr int kUp = 0;
constexpr int kDown = 1;
constexpr int kList = 2;

TEST_F(ModifyScreen, overviewCard_showsTheCombinationLargeBesideThePreview_theReadoutsAndThePatternColumn)
{
    // The readouts are part of the compared picture, so their values and the length type (555) are
    // published before the screen opens.
    publish(floatParameter(553, 5.0f, 5.0f, 0.0f, 100.0f));
    publish(floatParameter(327, 15.0f, 15.0f, 0.0f, 100.0f));
    publish(longParameter(555, 0, 0, 1));
    openScreen();
    EXPECT_EQ(shownOn(mainDeck()), kModifyScreen);
    EXPECT_EQ(shownOn(modifyDeck()), 0);
    EXPECT_TRUE(expectScreen("modify_overview.png"));
}

TEST_F(ModifyScreen, aPressInTheView_selectsThePatternUnderIt_andADragMovesItByTheFingersWay)
{
    openScreen();
    // Empties the machine's notes, so that the exact comparison below sees only what the press
    // asks for.
    machine();
    // The seams lie one below the other in the view's middle column.
    press(256, 140);
    // Index 1 is the middle one of the three seams; the selection shows in the combination and
    // goes to the machine as a request for parameter 69.
    EXPECT_EQ(combination()->getSelectedIndex(), 1);
    EXPECT_EQ(machine(), (Lines{"69=1"}));
    // Ten pixels right and ten down from the press: one request for each offset, 382 before 383.
    // Only the prefixes and a value other than zero are checked, so the test does not depend on
    // the view's scale.
    moveTo(266, 150);
    const Lines moved = machine();
    ASSERT_EQ(moved.size(), 2U);
    EXPECT_EQ(moved[0].rfind("382=", 0), 0U) << moved[0];
    EXPECT_EQ(moved[1].rfind("383=", 0), 0U) << moved[1];
    EXPECT_NE(moved[0], "382=0");
    EXPECT_NE(moved[1], "383=0");
    release(266, 150);
    // A press beside every pattern keeps the selection.
    press(120, 140);
    // The notes were last emptied after the move, so the empty list below also covers the release
    // that ended the drag.
    release(120, 140);
    EXPECT_EQ(combination()->getSelectedIndex(), 1);
    EXPECT_EQ(machine(), Lines{});
}

TEST_F(ModifyScreen, upAndDown_stepThePatternPosition_andStayAtItsLimits)
{
    openScreen();
    UIF::CUIFWidget* const column = childAt(modifyCard(0), kColumn);
    UIF::CUIFWidget* const up = childAt(column, kUp);
    UIF::CUIFWidget* const down = childAt(column, kDown);
    UIF::CUIFValueModel* const position = combination()->getPatternPositionModel();
    // Starts at the last of the three patterns, so the first row already presses down at the
    // limit.
    runOn(m_thread, [&] { position->setValue(2.0f); });
    pump();
    struct SRow {
        UIF::CUIFWidget* button;
        float after;
    };
    // Up goes as far as the whole combination (-1), down to the last pattern.
    const SRow rows[] = {{down, 2.0f}, {up, 1.0f}, {up, 0.0f}, {up, -1.0f}, {up, -1.0f}, {down, 0.0f}};
    // Each row goes on from the position the row before left: 2 stays 2, then 1, 0, -1, -1 again,
    // and one step down leads back to 0.
    for (const SRow& row : rows) {
        tapOn(row.button);
        EXPECT_EQ(valueOf(position), row.after) << (row.button == up ? "up" : "down");
    }
}

TEST_F(ModifyScreen, aSidewaysSwipeOffAListItem_removesThePattern_aReleaseWithinTheItemRemovesNothing)
{
    openScreen();
    UIF::CUIFWidget* const list = childAt(childAt(modifyCard(0), kColumn), kList);
    machine();
    struct SRow {
        int item;
        int dx;
        bool removes;
    };
    // Either direction removes: 25 and 30 pixels from the item's centre are enough, 15 are not.
    const SRow rows[] = {{0, -30, true}, {1, 0, false}, {1, 15, false}, {1, -15, false}, {1, 30, true}, {2, -25, true}};
    // The machine answers a removal by sending the same three patterns again, so item 2 still
    // exists in the last row after two removals.
    for (const SRow& row : rows) {
        const PegPoint at = centreOf(childAt(list, row.item));
        press(at.x, at.y);
        moveTo(at.x + row.dx, at.y);
        release(at.x + row.dx, at.y);
        ticks(1);
        Lines removals;
        // The machine notes parameter requests as well, so only the removals are picked out for
        // the comparison.
        for (const std::string& line : machine()) {
            if (line.rfind("remove ", 0) == 0) {
                removals.push_back(line);
            }
        }
        EXPECT_EQ(removals, row.removes ? Lines{"remove " + std::to_string(row.item)} : Lines{})
            << row.item << " " << row.dx;
    }
}

TEST_F(ModifyScreen, readouts_showThePatternsOrTheCombinationsSize_andOpenTheirCards)
{
    // The third argument is the current value. 5.04 must read 5.0 and 12.36 must read 12.4, which
    // shows rounding to one decimal and tells the pattern's width from the combination's.
    publish(floatParameter(553, 5.0f, 5.04f, 0.0f, 100.0f));
    publish(floatParameter(554, 5.0f, 12.36f, 0.0f, 100.0f));
    publish(floatParameter(327, 5.0f, 5.0f, 0.0f, 100.0f));
    publish(floatParameter(552, 5.0f, 15.0f, 0.0f, 100.0f));
    openScreen();
    UIF::CUIFWidget* const view = childAt(modifyCard(0), kView);
    auto* const widths = dynamic_cast<UIF::CUIFCardDeck*>(childAt(view, kWidthReadout));
    auto* const lengths = dynamic_cast<UIF::CUIFCardDeck*>(childAt(view, kLengthReadout));
    ASSERT_NE(widths, nullptr);
    ASSERT_NE(lengths, nullptr);
    UIF::CUIFValueModel* const all = combination()->getAllPatternsSelectedModel();
    struct SRow {
        float allSelected;
        std::int32_t lengthType;
        const char* width;
        int widthCard;
        int lengthCard;
    };
    const SRow rows[] = {
        {0.0f, 0, "5.0", 3, 4},
        {0.0f, 1, "5.0", 3, 4},
        {1.0f, 0, "12.4", 5, 6},
        {1.0f, 1, "12.4", 5, 6},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.allSelected) + " " + std::to_string(row.lengthType));
        publish(longParameter(555, row.lengthType, 0, 1));
        for (const bool width : {true, false}) {
            // Set anew for each readout, because leaving a combination card deselects all
            // patterns: after the width pass through card 5 the length pass would otherwise start
            // with 0.
            runOn(m_thread, [&] { all->setValue(row.allSelected); });
            pump();
            UIF::CUIFCardDeck* const deck = width ? widths : lengths;
            ASSERT_EQ(shownOn(deck), static_cast<int>(row.allSelected));
            UIF::CUIFWidget* button = childAt(deck->currentCard()->widget(), 0);
            if (!width && row.allSelected == 0.0f) {
                // The inner deck on the length type: pattern or stitch length.
                auto* types = dynamic_cast<UIF::CUIFCardDeck*>(button);
                ASSERT_NE(types, nullptr);
                EXPECT_EQ(shownOn(types), row.lengthType);
                button = childAt(types->currentCard()->widget(), 0);
            } else if (!width) {
                // The combination's length button sits one level deeper than the width's, and the
                // length type plays no part in reaching it.
                button = childAt(button, 0);
            }
            // Makes sure the descent ended on a button and not on a container around it before its
            // centre is tapped.
            ASSERT_NE(dynamic_cast<UIF::CUIFActionButton*>(button), nullptr);
            if (width) {
                EXPECT_EQ(textOf(button), row.width);
            }
            tapOn(button);
            EXPECT_EQ(shownOn(modifyDeck()), width ? row.widthCard : row.lengthCard) << width;
            // The next tap goes to a screen point, so the overview card must be showing again.
            select(modifyDeck(), 0);
        }
    }
}

TEST_F(ModifyScreen, theIButton_opensTheAttributeDialog)
{
    openScreen();
    tapOn(childAt(childAt(modifyCard(0), kView), kIButton));
    // The tap has already run the slide's ticks, so the deck can be read at once; card 1 holds the
    // attribute dialog.
    EXPECT_EQ(shownOn(modifyDeck()), 1);
}

}  // namespace
}  // namespace sewmodifytest
