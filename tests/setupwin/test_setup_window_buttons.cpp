// The programmable-button pages and the back kick: the securing selector's cards by the mode parameter, its mode and count buttons, the switches, the hover dial with its label and knobs, the choice pages, the back kick's two sides, and the pages against their transcribed rows.
#include "SetupAreaFixture.h"

#include <string>
#include <vector>

namespace setupwintest {
namespace {

// Cards of the sewing-settings area.
constexpr int kHoverCard = 4;
constexpr int kThreadCutterCard = 5;
constexpr int kQuickReverseCard = 6;
constexpr int kPatternEndCard = 7;
constexpr int kNeedleStopCard = 8;
constexpr int kBackKickCard = 9;
constexpr int kSecuringCard = 10;

// The securing rows' button centres on the screen: y, and x of on/off,
// on-position, in-line, minus, count, plus.
struct SRow {
    // Screen y shared by the six buttons of the row.
    int y;
    // Indexed by EColumn, so the order here and in the enum must stay the same: x[kCount] is 388
    // in the four rows below.
    int x[6];
};
constexpr SRow kPatternEndRow{131, {196, 242, 288, 342, 388, 434}};
constexpr SRow kThreadCutterRow{154, {196, 242, 288, 342, 388, 434}};
constexpr SRow kOnDemandRow{151, {196, 242, 288, 342, 388, 434}};
constexpr SRow kBackKickRow{131, {196, 242, 288, 342, 388, 434}};
enum EColumn { kOnOff, kOnPosition, kInLine, kMinus, kCount, kPlus };

// Defines the parameters behind the button pages and leaves the window on the sewing area, so a
// test only picks its card with openCard. The selector decks are found by walking the widget tree,
// the buttons by their screen coordinates.
class SetupWindowButtons : public SetupAreaFixture {
protected:
    // The parameters are defined before the menu opens, so the pages meet known values and limits
    // from the start.
    void SetUp() override
    {
        SetupAreaFixture::SetUp();
        // The securing modes and the back kick's own mode, 625, start at 0. The range up to 5 lets
        // the tests publish values for which a page has no card, such as 58=1.
        for (const std::int32_t mode : {58, 398, 578, 620, 625}) {
            define(mode, EKind::kLong, 0.0f, 0.0f, 5.0f);
        }
        // Each count starts at 3, which is also its default. A count that a test has not published
        // therefore reads "3", and this is how the tests tell the counts of two modes apart.
        for (const std::int32_t count : {295, 296, 399, 400, 579, 580, 621, 622}) {
            define(count, EKind::kLong, 3.0f, 1.0f, 50.0f);
        }
        // The switches start off, so the first tap on one is logged as 1.
        for (const std::int32_t toggle : {297, 298, 623, 624}) {
            define(toggle, EKind::kBool, 0.0f, 0.0f, 1.0f);
        }
        define(407, EKind::kFloat, 0.0f, -2.0f, 5.0f);
        // A mode 2 within the limits that no button carries.
        define(573, EKind::kLong, 0.0f, 0.0f, 2.0f);
        define(432, EKind::kLong, 0.0f, 0.0f, 2.0f);
        openMenu();
        selectPage(1);
        // Drops the requests logged while the window was opening, so a test sees only those it
        // causes.
        requests();
    }
    // Shows the card and throws away the changes logged so far. Read the changes a test cares
    // about before opening another card, or they are lost.
    void openCard(int card)
    {
        selectCard(window().sewingDeck(), card);
        changes();
    }
    // The first deck under `root`, depth first.
    UIF::CUIFCardDeck* firstDeck(PegThing* root)
    {
        // Written on the window's thread through the reference capture and returned here once
        // runOn is back; it stays null if the tree holds no deck.
        UIF::CUIFCardDeck* found = nullptr;
        runOn(m_thread, [&] { found = searchDeck(root); });
        return found;
    }
    // Looks at a child before its descendants, and at its whole subtree before the next sibling.
    // An outer deck is therefore found before one nested in it, and the root itself is not
    // considered. It walks live widgets, so call it on the window's thread, as firstDeck does.
    static UIF::CUIFCardDeck* searchDeck(PegThing* thing)
    {
        for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(child)) {
                return deck;
            }
            if (UIF::CUIFCardDeck* inner = searchDeck(child)) {
                return inner;
            }
        }
        return nullptr;
    }
    // Gives the outermost deck inside a page of the sewing area. On the back kick's page that is
    // the deck switched by 625, not a securing selector nested in it.
    UIF::CUIFCardDeck* selectorOf(int card)
    {
        return firstDeck(window().sewingDeck()->card(static_cast<std::size_t>(card))->widget());
    }
    // Which of the row's mode buttons draw selected: on-position, in-line.
    std::pair<bool, bool> selectedModes(const SRow& row)
    {
        // State 2 is selected with no other bit set. A button that is also disabled carries bit 1
        // and would not count as selected here.
        return {stateAt(row.x[kOnPosition], row.y) == 2, stateAt(row.x[kInLine], row.y) == 2};
    }
};

TEST_F(SetupWindowButtons, theSecuringSelector_showsTheCardOfTheModeValue_withItsModeSelected)
{
    // Cards in the order off, in line, on the position.
    const struct {
        int card;
        std::int32_t mode;
        const SRow* row;
        // The same number means different things per page: in line is 5 for parameter 58 but 1 for
        // 398, and on the position is 4 for 58 but 2 for 398 and 578.
        float value;
        // -1 stands for a mode value without a card; the deck is then blank and neither mode
        // button may draw selected.
        int shownCard;
        bool onPosition;
        bool inLine;
    } cases[] = {
        {kPatternEndCard, 58, &kPatternEndRow, 0.0f, 0, false, false},
        {kPatternEndCard, 58, &kPatternEndRow, 4.0f, 2, true, false},
        {kPatternEndCard, 58, &kPatternEndRow, 5.0f, 1, false, true},
        {kPatternEndCard, 58, &kPatternEndRow, 1.0f, -1, false, false},
        {kPatternEndCard, 58, &kPatternEndRow, 2.0f, -1, false, false},
        {kPatternEndCard, 58, &kPatternEndRow, 3.0f, -1, false, false},
        {kThreadCutterCard, 398, &kThreadCutterRow, 0.0f, 0, false, false},
        {kThreadCutterCard, 398, &kThreadCutterRow, 1.0f, 1, false, true},
        {kThreadCutterCard, 398, &kThreadCutterRow, 2.0f, 2, true, false},
        {kSecuringCard, 578, &kOnDemandRow, 2.0f, 2, true, false},
        {kSecuringCard, 578, &kOnDemandRow, 4.0f, -1, false, false},
    };
    for (const auto& c : cases) {
        // Names the failing case, for example "58=4".
        const std::string named = std::to_string(c.mode) + "=" + std::to_string(static_cast<int>(c.value));
        openCard(c.card);
        publish(c.mode, c.value);
        EXPECT_EQ(shown(selectorOf(c.card)), c.shownCard) << named;
        EXPECT_EQ(selectedModes(*c.row), std::make_pair(c.onPosition, c.inLine)) << named;
    }
}

TEST_F(SetupWindowButtons, onThePatternEnd_theModeButtonsWalkTheCards_andTheCountFollowsItsMode)
{
    openCard(kPatternEndCard);
    // Only 295 is moved to 6 while 296 keeps 3, so the count text shows which parameter the card
    // reads: 6 on the position, 3 in line.
    publish(295, 6.0f);
    const SRow& row = kPatternEndRow;
    UIF::CUIFCardDeck* const selector = selectorOf(kPatternEndCard);
    // Off: the one button that acts switches securing on, on the position.
    EXPECT_EQ(shown(selector), 0);
    tap(row.x[kInLine], row.y);
    tap(row.x[kPlus], row.y);
    EXPECT_EQ(changes(), Lines{});
    tap(row.x[kOnOff], row.y);
    EXPECT_EQ(changes(), (Lines{"58=4"}));
    EXPECT_EQ(shown(selector), 2);
    EXPECT_EQ(textAt(row.x[kCount], row.y), "6");
    tap(row.x[kInLine], row.y);
    EXPECT_EQ(changes(), (Lines{"58=5"}));
    EXPECT_EQ(shown(selector), 1);
    EXPECT_EQ(textAt(row.x[kCount], row.y), "3");
    tap(row.x[kOnOff], row.y);
    EXPECT_EQ(changes(), (Lines{"58=0"}));
    EXPECT_EQ(shown(selector), 0);
}

TEST_F(SetupWindowButtons, onTheThreadCutter_switchingOnSecuresOnThePosition_withItsOwnCount)
{
    openCard(kThreadCutterCard);
    // For the cutter the on-position count is 400; 399 stays at 3, so a 7 on the screen can only
    // come from 400.
    publish(400, 7.0f);
    tap(kThreadCutterRow.x[kOnOff], kThreadCutterRow.y);
    EXPECT_EQ(changes(), (Lines{"398=2"}));
    EXPECT_EQ(textAt(kThreadCutterRow.x[kCount], kThreadCutterRow.y), "7");
}

TEST_F(SetupWindowButtons, theCount_stopsAtItsLimit_repeatsWhenHeld_andItsButtonRestoresTheDefault)
{
    openCard(kPatternEndCard);
    publish(58, 4.0f);
    const SRow& row = kPatternEndRow;
    // At the default the count button is disabled.
    EXPECT_EQ(stateAt(row.x[kCount], row.y) & 1, 1);
    tap(row.x[kPlus], row.y);
    EXPECT_EQ(changes(), (Lines{"295=4"}));
    EXPECT_EQ(stateAt(row.x[kCount], row.y) & 1, 0);
    // The count is at 4 after the tap on plus; its button brings it back to 3, and the held steps
    // below are measured from there.
    tap(row.x[kCount], row.y);
    EXPECT_EQ(changes(), (Lines{"295=3"}));
    // Held, plus repeats and speeds up: the press and its repeats add 1, 1,
    // 1, 2, 3.
    press(row.x[kPlus], row.y);
    // 34 ticks of 50 ms hold the button for 1.7 seconds.
    ticks(34);
    release(row.x[kPlus], row.y);
    const Lines held = changes();
    // Guards the begin() + 5 below, which would run past the end of a shorter list.
    ASSERT_GE(held.size(), 5u);
    std::vector<int> steps;
    int last = 3;
    for (const std::string& line : held) {
        // Skips the four characters of "295=". The values 4, 5, 6, 8, 11 after a start of 3 give
        // the steps 1, 1, 1, 2, 3.
        const int now = std::stoi(line.substr(4));
        steps.push_back(now - last);
        last = now;
    }
    // Only the first five steps are fixed; the number of later repeats is left open.
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 5), (std::vector<int>{1, 1, 1, 2, 3}));
    // At the maximum plus shows disabled and does nothing.
    publish(295, 50.0f);
    EXPECT_EQ(stateAt(row.x[kPlus], row.y) & 1, 1);
    tap(row.x[kPlus], row.y);
    EXPECT_EQ(changes(), Lines{});
    publish(295, 1.0f);
    EXPECT_EQ(stateAt(row.x[kMinus], row.y) & 1, 1);
    tap(row.x[kMinus], row.y);
    EXPECT_EQ(changes(), Lines{});
}

TEST_F(SetupWindowButtons, thePatternEndSwitches_toggleTheirParameters_alsoWhileSecuringIsOff)
{
    openCard(kPatternEndCard);
    // Parameter 58 is still 0 here, so securing is off while the switches are tapped.
    tap(196, 177);
    tap(242, 177);
    tap(196, 177);
    EXPECT_EQ(changes(), (Lines{"297=1", "298=1", "297=0"}));
    EXPECT_EQ(stateAt(242, 177), 2);
}

TEST_F(SetupWindowButtons, theHoverLabel_showsTheOffsetOnTheTenthGrid_andTheKnobsMoveItWhileShown)
{
    openCard(kHoverCard);
    // 0.25 lies halfway between two tenths and must read 0.3, not 0.2.
    const struct {
        float value;
        const char* text;
    } labels[] = {{1.23f, "1.2 mm"}, {-0.5f, "-0.5 mm"}, {0.25f, "0.3 mm"}, {2.0f, "2.0 mm"}};
    for (const auto& label : labels) {
        publish(407, label.value);
        EXPECT_EQ(textAt(365, 154), label.text) << label.value;
    }
    publish(407, 0.0f);
    tap(434, 154);
    EXPECT_EQ(changes(), (Lines{"407=0.1"}));
    tap(296, 154);
    tap(296, 154);
    // From 0.1, two steps down pass through a plain 0 to -0.1, so stepping must leave no rounding
    // remainder in the logged value.
    EXPECT_EQ(changes(), (Lines{"407=0", "407=-0.1"}));
    publish(407, 0.0f);
    turn(1, 24, 24);
    EXPECT_NEAR(value(407), 3.2f, 1e-4);
    // Opening another card also drops the change the first turn made. The turns that follow must
    // log nothing, as the hover dial is no longer shown.
    openCard(kQuickReverseCard);
    turn(1, 24, 24);
    turn(2, 24, 24);
    EXPECT_EQ(changes(), Lines{});
}

TEST_F(SetupWindowButtons, theChoicePages_selectExactlyTheButtonOfTheValue_andSetTheirValues)
{
    openCard(kQuickReverseCard);
    const struct {
        float value;
        int selected;
    } reverse[] = {{0.0f, 0}, {1.0f, 1}, {2.0f, -1}};
    // Screen x of the buttons for the values 0 and 1. With value 2, selected is -1 and equals no
    // index, so both buttons must be unselected.
    const int reverseX[] = {196, 242};
    for (const auto& c : reverse) {
        publish(573, c.value);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(stateAt(reverseX[i], 154) == 2, i == c.selected) << c.value << " button " << i;
        }
    }
    // The parameter still holds 2 from the last case, so this tap is a real change to 0.
    tap(196, 154);
    EXPECT_EQ(changes(), (Lines{"573=0"}));

    openCard(kNeedleStopCard);
    // Screen positions; the 407 here is an x coordinate and has nothing to do with parameter 407.
    const int stopX[] = {223, 316, 407};
    for (int value = 0; value < 3; ++value) {
        publish(432, static_cast<float>(value));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(stateAt(stopX[i], 232) == 2, i == value) << value << " button " << i;
        }
    }
    // The loop above ended on 2, so each of the three taps in turn moves the parameter to a new
    // value.
    for (const int x : stopX) {
        tap(x, 232);
    }
    EXPECT_EQ(changes(), (Lines{"432=0", "432=1", "432=2"}));
    // The animations above the buttons draw no play/pause decoration.
    for (const int x : {223, 316, 407}) {
        UIF::CUIFWidget* animation = widgetAt(x, 100);
        ASSERT_NE(animation, nullptr);
        EXPECT_STREQ(animation->name(), "_noPlayPauseDecoration");
    }
}

TEST_F(SetupWindowButtons, theBackKick_showsGreyedMarksOrTheLiveFunctions_byItsMode)
{
    openCard(kBackKickCard);
    UIF::CUIFCardDeck* const modes = selectorOf(kBackKickCard);
    const SRow& row = kBackKickRow;
    EXPECT_EQ(shown(modes), -1);
    // The needle-position segment: the greyed marks, which take no taps.
    tap(67, 220);
    EXPECT_EQ(changes(), (Lines{"625=1"}));
    EXPECT_EQ(shown(modes), 0);
    // The taps hit the same places as on the live side, so an unchanged log shows that the marks
    // ignore them.
    for (const int x : row.x) {
        tap(x, row.y);
    }
    tap(196, 177);
    tap(242, 177);
    EXPECT_EQ(changes(), Lines{});
    // A host's change redraws the right side at once.
    publish(625, 2.0f);
    EXPECT_EQ(shown(modes), 1);
    // The back kick numbers its modes the other way round from the thread cutter: in 620, 1 is on
    // the position and 2 in line.
    tap(row.x[kOnOff], row.y);
    EXPECT_EQ(changes(), (Lines{"620=1"}));
    // Sets the on-position count only; after the change to in line the text falls back to the 3 of
    // 622.
    publish(621, 5.0f);
    EXPECT_EQ(textAt(row.x[kCount], row.y), "5");
    tap(row.x[kInLine], row.y);
    EXPECT_EQ(changes(), (Lines{"620=2"}));
    EXPECT_EQ(textAt(row.x[kCount], row.y), "3");
    tap(196, 177);
    tap(242, 177);
    tap(242, 177);
    EXPECT_EQ(changes(), (Lines{"623=1", "624=1", "624=0"}));
    publish(625, 0.0f);
    EXPECT_EQ(shown(modes), -1);
}

TEST_F(SetupWindowButtons, theCrumbsOfAButtonPage_leadToTheMenus_theCloseButtonAsksForHome)
{
    for (const int card :
         {kHoverCard, kThreadCutterCard, kQuickReverseCard, kPatternEndCard, kNeedleStopCard, kSecuringCard}) {
        openCard(card);
        // The crumb at x 130 leads to card 3 of the sewing deck and the one at 90 to card 0. Each
        // tap leaves the page, so the card is opened again before the next one.
        tap(130, 22);
        EXPECT_EQ(selected(window().sewingDeck()), 3) << card;
        openCard(card);
        tap(90, 22);
        EXPECT_EQ(selected(window().sewingDeck()), 0) << card;
        openCard(card);
        // openCard empties only the change log, so the requests are drained separately before the
        // close button is tapped.
        requests();
        tap(456, 22);
        EXPECT_EQ(requests(), (Lines{"Mode 3,183"})) << card;
    }
    // The back kick stands outside the loop because only its crumb to card 0 is checked.
    openCard(kBackKickCard);
    tap(90, 22);
    EXPECT_EQ(selected(window().sewingDeck()), 0);
}

TEST_F(SetupWindowButtons, theListerWritesTheButtonPages_rowByRowAsTheTablesGiveThem)
{
    const std::map<std::string, Lines> trees = transcribed(VXK_SETUPWIN_SEWING_TREE_FILE);
    const struct {
        const char* name;
        int card;
    } pages[] = {{"presser-foot hover", kHoverCard},   {"thread cutter", kThreadCutterCard},
                 {"quick reverse", kQuickReverseCard}, {"pattern end", kPatternEndCard},
                 {"needle stop", kNeedleStopCard},     {"back kick", kBackKickCard},
                 {"securing", kSecuringCard}};
    for (const auto& page : pages) {
        // Stops the test with the page's name; without it, at() would throw for a name the file
        // does not hold.
        ASSERT_TRUE(trees.contains(page.name)) << page.name;
        // Compares the whole list, so a missing, extra or reordered row fails as well as a changed
        // one.
        EXPECT_EQ(pageLines(window().sewingDeck()->card(static_cast<std::size_t>(page.card))->widget()),
                  trees.at(page.name))
            << page.name;
    }
}

}  // namespace
}  // namespace setupwintest
