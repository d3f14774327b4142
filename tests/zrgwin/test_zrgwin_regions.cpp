// The stitch-regulator window's side bar and middle panel in the entered screen area: which card each deck shows
// for the parameters and models it follows, the mode switch that changes only with the reported sub mode, the
// shot, beep and needle-stop keys against a machine that answers their requests, and the i-dialog key.
#include "ZrgAppFixture.h"
#include "ZrgWinFixture.h"

#include "UIM43/shared/CUIModelLowerBobbinFillLevel.h"
#include "UIM43/regulator/CUISubAppZRG.h"
#include "UIM43/regulator/CUIWinZRG.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/MessageCreators.h"
#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace zrgwintest {
namespace {

using ZrgRegions = ZrgAppFixture;

// Taps and published parameters drive the window, and the tests read back which card a deck shows
// and which requests the machine noted. Decks are found by the model that selects them or by the
// look of their cards, and the tree is touched through runOn on its own thread. The machine
// answers a parameter request with the new value but merely notes a mode request, so a test
// reports a new sub mode itself with enter. Each comparison of machine() expects just the requests
// since the one before. ZrgValuePages adds the parameters the width and length pages need, and the
// home page test runs on the headless kit without an entered area.
TEST_F(ZrgRegions, eachDeck_showsTheCardOfItsParameter)
{
    // The length-control deck shows on the third card of the length deck.
    publish(longParameter(555, 2));
    struct SRow {
        const char* what;
        std::function<PARI::CParameter*()> made;
        std::function<UIF::CUIFCardDeck*()> deck;
        int card;  // -1: none
    };
    const auto lengthControl = [this] { return deckOn(adapter(82)); };
    const auto segment = [this] { return deckOn(adapter(20)); };
    const auto tension = [this] { return deckOfCards("styleZrgThreadTensionIcon10"); };
    const auto fillLevel = [this] { return deckOn(UIM43::CUIModelLowerBobbinFillLevel::getInstance()); };
    const std::vector<SRow> rows = {
        {"length control 1: cutting space or darning", [] { return longParameter(82, 1); }, lengthControl, 0},
        {"length control 5", [] { return longParameter(82, 5); }, lengthControl, 1},
        {"length control 3", [] { return longParameter(82, 3); }, lengthControl, 2},
        {"length control 2", [] { return longParameter(82, 2); }, lengthControl, 3},
        {"length control 7: tapering", [] { return longParameter(82, 7); }, lengthControl, 5},
        {"length control 4: unmatched, the last card", [] { return longParameter(82, 4); }, lengthControl, 6},
        {"length control 200", [] { return longParameter(82, 200); }, lengthControl, 6},
        {"segment change 0: blinking", [] { return longParameter(20, 0); }, segment, 0},
        // The empty card draws nothing, so the deck shows none.
        {"segment change 1: the empty card", [] { return longParameter(20, 1); }, segment, -1},
        {"segment change 2: no card", [] { return longParameter(20, 2); }, segment, -1},
        {"tension at its default: icon 5", [] { return floatParameter(14, 5.0f, 5.0f, 1.0f, 9.0f); }, tension, 5},
        {"tension half way up", [] { return floatParameter(14, 5.0f, 7.0f, 1.0f, 9.0f); }, tension, 7},
        {"tension at its minimum", [] { return floatParameter(14, 5.0f, 1.0f, 1.0f, 9.0f); }, tension, 0},
        {"bobbin full", [] { return floatParameter(337, 100.0f, 60.0f, 0.0f, 100.0f); }, fillLevel, 0},
        {"bobbin at grade 2: blinking", [] { return floatParameter(337, 100.0f, 10.0f, 0.0f, 100.0f); }, fillLevel, 1},
        {"bobbin at grade 3: blinking", [] { return floatParameter(337, 100.0f, 5.0f, 0.0f, 100.0f); }, fillLevel, 1},
    };
    for (const SRow& row : rows) {
        publish(row.made());
        EXPECT_EQ(shownOn(row.deck()), row.card) << row.what;
    }
    // Without the bobbin monitor ("LTO") the bobbin entry shows the plain key,
    // whatever the fill level.
    EXPECT_EQ(shownOn(deckHolding("styleZrgSideBarBobbinButton")), 0);
}

TEST_F(ZrgRegions, plateDecks_chooseTheLabelSet_byTheNumberOfPlates_andTheLabel_byTheCurrentPlate)
{
    // The label decks are checked whether or not their set is the one on show, so a row gives a
    // card for both.
    struct SRow {
        std::vector<std::string> plates;
        const char* current;
        int set;    // 0 three labels, 1 five
        int three;  // the three-label deck's card
        int five;   // the five-label deck's card
    };
    // The current plate's place in the list, counted from 0, picks the label: "5.5" is at 1 in
    // both decks. "Cut" in a list of four is at 3, which the five-label deck has and the
    // three-label deck has not. The fifth plate switches the set from 0 to 1.
    const std::vector<SRow> rows = {
        {{"9", "5.5", "0"}, "5.5", 0, 1, 1},
        // Four plates: the three-label set, and index 3 has no label.
        {{"9", "5.5", "0", "Cut"}, "Cut", 0, -1, 3},
        {{"9", "5.5", "0", "Punch", "Cut"}, "Punch", 1, -1, 3},
        // A plate not offered: no label.
        {{"9", "5.5", "0", "Punch", "Cut"}, "Jeans", 1, -1, -1},
    };
    for (const SRow& row : rows) {
        // The list is published before the current plate, so the row's plate is looked up in the
        // row's own list and not in the previous one.
        publish(
            parameter(211, new CVariant(PARI::CVariant::StringVector(row.plates.begin(), row.plates.end())), nullptr));
        publish(parameter(525, new CVariant(row.current), nullptr));
        UIF::CUIFCardDeck* const three = deckOfCards("styleZrgPlateLabel5p5mmGrey");
        UIF::CUIFCardDeck* const five = deckOfCards("styleZrgPlateLabel9mmGrey");
        // The deck that picks the set has no look of its own to go by, so its size of 54 x 50
        // helps to tell it apart. The rectangle's edges are inclusive, hence the + 1.
        const std::vector<UIF::CUIFCardDeck*> sets = decks([](UIF::CUIFWidget* widget) {
            const PegRect& rect = widget->getRect();
            return hasLook(widget, "applyCentredTextStyle") && rect.right - rect.left + 1 == 54 &&
                   rect.bottom - rect.top + 1 == 50;
        });
        // front() below needs an element, and a second match would leave open which deck is meant.
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(shownOn(sets.front()), row.set) << row.current;
        EXPECT_EQ(shownOn(three), row.three) << row.current;
        EXPECT_EQ(shownOn(five), row.five) << row.current;
    }
}

TEST_F(ZrgRegions, combinationMode_pointsPastTheModeDecksCard_andTheIDialogKeyStaysShown)
{
    // The middle panel's mode deck is the one of one card on the parameter.
    UIF::CUIFValueModel* const mode = adapter(81);
    // The cast needs no check, since decks() calls the predicate for card decks alone. The card
    // count separates this deck from the two-card tiles that follow the same parameter.
    const std::vector<UIF::CUIFCardDeck*> onMode = decks([mode](UIF::CUIFWidget* widget) {
        return widget->model() == mode && static_cast<UIF::CUIFCardDeck*>(widget)->cardCount() == 1;
    });
    ASSERT_EQ(onMode.size(), 1u);
    UIF::CUIFCardDeck* const modes = onMode.front();
    UIF::CUIFCardDeck* const key = deckOn(window()->windowModel(UIM43::CUIWinZRG::kIDialogOpen));
    ASSERT_NE(modes, nullptr);
    ASSERT_NE(key, nullptr);
    publish(boolParameter(81, true));
    // True selects card 1, which a deck of one card does not have; a value above the range shows
    // the last card, here card 0.
    EXPECT_EQ(shownOn(modes), 0);
    EXPECT_EQ(shownOn(key), 0);
    bool onScreen = false;
    // The card number does not tell whether the deck still hangs in the tree, so its parents are
    // followed upwards. The walk ends at m_root for an attached deck and at null for a detached
    // one. It runs on the tree's thread because it reads the tree's links.
    runOn(m_thread, [&] {
        PegThing* thing = key;
        while (thing != nullptr && thing != m_root.get()) {
            thing = thing->getParent();
        }
        onScreen = thing == m_root.get();
    });
    EXPECT_TRUE(onScreen);
}

TEST_F(ZrgRegions, modeSwitch_requestsTheOtherSubMode_andChangesOnlyWithTheReportedOne)
{
    // Found again after each entry, which may build the tree anew.
    const auto modeSwitch = [this] { return deckHolding("styleZrgModeSwitchPressed"); };
    ASSERT_NE(modeSwitch(), nullptr);
    EXPECT_EQ(shownOn(modeSwitch()), 0);
    tap(44 + 75 + 24, 221 + 22);
    // The machine notes the mode request without carrying it out, which lets the next check see
    // the switch between request and report.
    EXPECT_EQ(machine(), (Lines{"mode 6,5"}));
    // Only the request: the switch still shows the regulated sub mode.
    EXPECT_EQ(shownOn(modeSwitch()), 0);
    // Plays the machine's report of the new sub mode. The same point tapped afterwards must ask
    // for the way back, 6,6.
    enter(6, 5);
    ticks(kSlideTicks);
    EXPECT_EQ(shownOn(modeSwitch()), 1);
    tap(44 + 75 + 24, 221 + 22);
    EXPECT_EQ(machine(), (Lines{"mode 6,6"}));
    // In any other sub mode the switch is empty.
    runOn(m_thread, [&] { m_area->subModeModel()->setSubMode(3); });
    // Sub mode 3 has no card in the switch, which serves 5 and 6.
    EXPECT_EQ(shownOn(modeSwitch()), -1);
}

TEST_F(ZrgRegions, theKeys_stepTheirParameterWithWrapAround_andTheBeepKeyAsksForTheSave)
{
    // Start values for the rows below: shot mode on, the beep type 3 at its upper limit in a range
    // of 0 to 3, and both needle stops off.
    publish(boolParameter(102, true));
    publish(longParameter(101, 3, 0, 3));
    publish(boolParameter(260, false));
    publish(boolParameter(771, false));
    constexpr int kShotOff[] = {44 + 139 + 24, 135 + 88 + 22};
    constexpr int kShotOn[] = {44 + 139 + 24, 135 + 44 + 22};
    constexpr int kBeep[] = {44 + 139 + 24, 135 + 21};
    constexpr int kNeedleStop[] = {44 + 5 + 27, 2 + 23};
    struct SRow {
        const char* what;
        const int* at;
        Lines requests;
    };
    // The order of the rows matters: the machine answers each request with the new value, and the
    // next row starts from it. Both shot keys toggle 102, so it runs 1, 0, 1, 0, 1. The beep type
    // runs 3, 0, 1, with a save request after each step.
    const std::vector<SRow> rows = {
        {"shot mode on: the off key turns it off", kShotOff, {"102=0"}},
        {"shot mode off: the off key turns it on", kShotOff, {"102=1"}},
        {"shot mode on: the on key turns it off", kShotOn, {"102=0"}},
        {"shot mode off: the on key turns it on", kShotOn, {"102=1"}},
        {"beep type at its upper limit: wraps to the lowest, then the save", kBeep, {"101=0", "save"}},
        {"beep type steps up", kBeep, {"101=1", "save"}},
        {"needle stop (sub mode 6) down: up", kNeedleStop, {"260=1"}},
        {"needle stop up: down", kNeedleStop, {"260=0"}},
    };
    for (const SRow& row : rows) {
        // One tap may cause two requests, so the whole list is compared; this also fixes that the
        // save comes after the change.
        tap(row.at[0], row.at[1]);
        EXPECT_EQ(machine(), row.requests) << row.what;
    }
    // In sub mode 5 the key edits the free-hand needle stop.
    enter(6, 5);
    ticks(kSlideTicks);
    // The point is the one that edited 260 in sub mode 6. A single request for 771 shows that the
    // key has moved to the other parameter and leaves 260 alone.
    tap(kNeedleStop[0], kNeedleStop[1]);
    EXPECT_EQ(machine(), (Lines{"771=1"}));
}

TEST_F(ZrgRegions, iDialogKey_opensThePageOnItsFirstSubPage_andClosesToTheHomePage)
{
    // The models are fetched once and kept, which holds as long as the test does not enter the
    // area again: a new tree comes with new window models.
    UIF::CUIFValueModel* const open = window()->windowModel(UIM43::CUIWinZRG::kIDialogOpen);
    UIF::CUIFValueModel* const page = window()->windowModel(UIM43::CUIWinZRG::kIDialogPage);
    UIF::CUIFValueModel* const right = window()->rightDeck()->selector();
    // Left on another sub-page.
    runOn(m_thread, [&] { page->setValue(2.0f); });
    tap(44 + 139 + 23, 47 + 23);
    EXPECT_EQ(open->value(), 1.0f);
    // The page was left on 2, so 0 shows that opening resets it.
    EXPECT_EQ(page->value(), 0.0f);
    // Pages are counted from the selector's lower limit: the home page is the limit itself, the
    // i-dialog one above it.
    EXPECT_EQ(right->value(), right->minimum() + 1.0f);
    EXPECT_EQ(shownOn(deckOn(open)), 1);
    tap(44 + 139 + 23, 47 + 23);
    EXPECT_EQ(right->value(), right->minimum());
    // Hidden, the page says it is closed.
    EXPECT_EQ(open->value(), 0.0f);
    EXPECT_EQ(shownOn(deckOn(open)), 0);
}

TEST_F(ZrgRegions, iDialogPage_showsTheNumberCrumb_disablesItsTilesInCombinationMode_andClosesHome)
{
    // The i-dialog, width and length pages' first crumbs.
    UIF::CUIFValueModel* const hasNumber = window()->modelHasPatternNumber();
    // One model selects the crumbs of three pages, so deckOn, which returns null for more than one
    // match, cannot be used here.
    const std::vector<UIF::CUIFCardDeck*> crumbs =
        decks([hasNumber](UIF::CUIFWidget* widget) { return widget->model() == hasNumber; });
    ASSERT_EQ(crumbs.size(), 3u);
    for (UIF::CUIFCardDeck* crumb : crumbs) {
        EXPECT_EQ(shownOn(crumb), 0);
    }
    // Publishing a number for 582 turns modelHasPatternNumber on, and all three crumbs must change
    // from card 0 to card 1 together.
    publish(longParameter(582, 12));
    for (UIF::CUIFCardDeck* crumb : crumbs) {
        EXPECT_EQ(shownOn(crumb), 1);
    }

    UIF::CUIFValueModel* const mode = adapter(81);
    // The save and reset tiles below the scroll area.
    const std::vector<UIF::CUIFCardDeck*> tiles = decks([mode](UIF::CUIFWidget* widget) {
        return widget->model() == mode && static_cast<UIF::CUIFCardDeck*>(widget)->cardCount() == 2 &&
               widget->position().y == 172;
    });
    ASSERT_EQ(tiles.size(), 2u);
    for (UIF::CUIFCardDeck* tile : tiles) {
        EXPECT_EQ(shownOn(tile), 0);
    }
    // The parameter stays true to the end of the test, so the opening and closing below also runs
    // in combination mode.
    publish(boolParameter(81, true));
    for (UIF::CUIFCardDeck* tile : tiles) {
        EXPECT_EQ(shownOn(tile), 1);
    }

    // The close button and the home crumb both return the home page.
    UIF::CUIFValueModel* const right = window()->rightDeck()->selector();
    constexpr int kOpenKey[] = {44 + 139 + 23, 47 + 23};
    constexpr int kClose[] = {232 + 202 + 19, 3 + 19};
    constexpr int kHomeCrumb[] = {232 + 8 + 22, 6 + 16};
    for (const int* away : {kClose, kHomeCrumb}) {
        tap(kOpenKey[0], kOpenKey[1]);
        // Must stop the test when the page did not open: the home page would still be there, and
        // the check after the second tap would pass without anything having been closed.
        ASSERT_EQ(right->value(), right->minimum() + 1.0f);
        tap(away[0], away[1]);
        EXPECT_EQ(right->value(), right->minimum()) << away[0];
    }
}

TEST_F(ZrgRegions, theScreen_showsTheSideBarAtTheLeftEdge_theMiddlePanelBesideIt_andTheOpenedKeysFace)
{
    // The pictures depend on these values, so the ones that matter are set here and not left to
    // the fixture. With 20 at 1 the segment deck is on its empty card; at 0 it would blink, and
    // the picture would depend on the moment it is taken.
    publish(floatParameter(14, 5.0f, 5.0f, 1.0f, 9.0f));
    publish(boolParameter(55, true));
    publish(longParameter(555, 0));
    publish(floatParameter(327, 10.0f, 12.34f, 0.0f, 100.0f));
    publish(floatParameter(553, 5.0f, 5.05f, 0.0f, 9.0f));
    publish(boolParameter(102, true));
    publish(longParameter(20, 1));
    EXPECT_TRUE(expectScreen("zrg_main_view.png"));
    // Another sub-page is chosen before the key is tapped, so the second picture also depends on
    // the key's return to the first sub-page.
    runOn(m_thread, [&] { window()->windowModel(UIM43::CUIWinZRG::kIDialogPage)->setValue(2.0f); });
    tap(44 + 139 + 23, 47 + 23);
    EXPECT_TRUE(expectScreen("zrg_idialog_key_open.png"));
}

// The value pages: the right-hand deck's cards 2 (width) and 3 (length).
class ZrgValuePages : public ZrgRegions {
protected:
    // A pattern whose width and length fields are shown.
    void SetUp() override
    {
        // The base comes first: it sets up the machine and enters the area, which publish relies
        // on. Tests that need a value at a limit publish the parameter again over these.
        ZrgRegions::SetUp();
        publish(floatParameter(553, 5.0f, 5.0f, 0.0f, 9.0f));
        publish(floatParameter(215, 1.0f, 1.0f, 0.5f, 2.0f));
        publish(floatParameter(216, 1.0f, 1.0f, 0.5f, 2.0f));
        publish(floatParameter(327, 10.0f, 10.0f, 0.0f, 100.0f));
        publish(longParameter(555, 0));
    }
    // Screen points inside the two fields, (144, 26) for the width and (76, 73) for the length; a
    // tap there opens card 2 or card 3 of the right-hand deck.
    static constexpr int kWidthField[2] = {44 + 72 + 28, 18 + 8};
    static constexpr int kLengthField[2] = {44 + 5 + 27, 51 + 22};
    // A press held over `ticks` kit ticks, then released.
    void hold(int x, int y, int count)
    {
        // The press is posted without its release, so the key counts as held while the ticks run.
        // Each tick is pumped and settled before the next, which keeps the repetitions apart.
        // Unlike tap, nothing runs the slide ticks before the release, as they would add to the
        // count.
        PegMessage down(PegMsg::kPointerDown);
        down.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        down.data = 1;
        m_queue.post(down);
        pump();
        settle();
        for (int i = 0; i < count; ++i) {
            m_queue.timerTick();
            pump();
            settle();
        }
        PegMessage up(PegMsg::kPointerUp);
        up.point = down.point;
        m_queue.post(up);
        pump();
        settle();
    }
    // The widget of `look` in front of `parent`'s model `model`.
    UIF::CUIFWidget* withLookOn(const char* look, UIF::CUIFValueModel* model)
    {
        // The search starts at the root and enters cards that are not on show, so the widget is
        // found on a closed page too. None or several matches give null.
        std::vector<UIF::CUIFWidget*> found;
        runOn(m_thread, [&] {
            collect(
                window()->root(),
                [&](UIF::CUIFWidget* widget) { return hasLook(widget, look) && widget->model() == model; }, found);
        });
        return found.size() == 1 ? found.front() : nullptr;
    }
};

TEST_F(ZrgValuePages, widthPlusKey_atTheUpperLimit_leavesTheValue_andIsDisabled)
{
    // The arguments after the id are the default, the value, the lower and the upper limit: 2.0 is
    // at the limit and away from the default 1.0, which is why state 3 is accepted below.
    publish(floatParameter(215, 1.0f, 2.0f, 0.5f, 2.0f));
    tap(kWidthField[0], kWidthField[1]);
    ASSERT_EQ(window()->rightDeck()->selector()->value(), window()->rightDeck()->selector()->minimum() + 2.0f);
    UIF::CUIFWidget* const plus = withLookOn("styleZrgStepPlusButton", adapter(215));
    ASSERT_NE(plus, nullptr);
    // Disabled (1), or selected and disabled (3) as the value is away from
    // its default.
    int state = -1;
    // The state is read on the tree's thread and checked on the test's.
    runOn(m_thread, [&] { state = plus->stateNumber(); });
    EXPECT_TRUE(state == 1 || state == 3) << state;
    tap(232 + 3 + 14 + 164 + 26, 43 + 6 + 24);
    // An empty list means that the disabled key sent no request at all, not even one with the
    // unchanged value.
    EXPECT_EQ(machine(), Lines{});
    // One step below the limit the key steps once more and stops there.
    publish(floatParameter(215, 1.0f, 1.99f, 0.5f, 2.0f));
    tap(232 + 3 + 14 + 164 + 26, 43 + 6 + 24);
    EXPECT_EQ(machine(), (Lines{"215=2.00"}));
}

TEST_F(ZrgValuePages, combinationLengthPlusKey_heldFromHalf_acceleratesItsRepetitions)
{
    publish(floatParameter(4, 0.5f, 0.5f, 0.1f, 2.0f));
    // With all patterns selected the length page edits parameter 4, the factor for the
    // combination, and not 216.
    runOn(m_thread, [&] { window()->modelAllPatternsSelected()->setValue(1.0f); });
    tap(kLengthField[0], kLengthField[1]);
    ASSERT_EQ(window()->rightDeck()->selector()->value(), window()->rightDeck()->selector()->minimum() + 3.0f);
    // The press, then a repetition after 9 ticks and every 7 ticks after.
    hold(232 + 3 + 16 + 162 + 26, 43 + 56 + 24, 9 + 7 * 6);
    // 9 + 7 * 6 = 51 ticks give repetitions at ticks 9, 16, 23, 30, 37, 44 and 51, so eight
    // requests with the press. The steps grow from 0.01 (three times) to 0.02, 0.03, 0.04, 0.06
    // and 0.08; from 0.5 that ends at 0.76, well below the limit of 2.0.
    EXPECT_EQ(machine(), (Lines{"4=0.51", "4=0.52", "4=0.53", "4=0.55", "4=0.58", "4=0.62", "4=0.68", "4=0.76"}));
}

TEST_F(ZrgValuePages, combinationLengthLabel_showsSixTimesTheFactor_toAMultipleOf005)
{
    UIF::CUIFWidget* label = nullptr;
    runOn(m_thread, [&] {
        std::vector<UIF::CUIFWidget*> found;
        collect(
            window()->root(),
            [&](UIF::CUIFWidget* widget) {
                // The look alone is not enough, so the parent must follow parameter 4 as well. The
                // window is asked for the adapter directly because this already runs on its
                // thread; adapter() would call runOn once more from inside it.
                auto* dial = UIF::CUIFWidget::asWidget(widget->getParent());
                return hasLook(widget, "styleTextFont5ThreeStates") && dial != nullptr &&
                       dial->model() == window()->getParamAdapter(4);
            },
            found);
        label = found.size() == 1 ? found.front() : nullptr;
    });
    ASSERT_NE(label, nullptr);
    for (const auto& [factor, shownText] :
         std::vector<std::pair<float, std::string>>{{0.5f, "3.00"}, {0.509f, "3.05"}}) {
        publish(floatParameter(4, 0.5f, factor, 0.1f, 2.0f));
        std::string text;
        // The text comes from the label's model, so the page need not be open. 6 * 0.5 is 3.00,
        // and 6 * 0.509 = 3.054 is shown as 3.05.
        runOn(m_thread, [&] { text = label->model()->textProvider()->text(); });
        EXPECT_EQ(text, shownText) << factor;
    }
}

TEST_F(ZrgValuePages, theValuePages_closeAndBackButtons_returnTheHomePage)
{
    UIF::CUIFValueModel* const right = window()->rightDeck()->selector();
    // The page is an offset from the selector's lower limit, and the last member is the point that
    // leaves the page again.
    struct SRow {
        const int* field;
        float page;
        int away[2];
    };
    const SRow rows[] = {
        {kWidthField, 2.0f, {232 + 3 + 202 + 19, 3 + 19}},   // width page: close
        {kWidthField, 2.0f, {232 + 3 + 8 + 21, 0 + 21}},     // width page: back
        {kLengthField, 3.0f, {232 + 3 + 202 + 19, 3 + 19}},  // length page: close
        {kLengthField, 3.0f, {232 + 3 + 8 + 20, 3 + 17}},    // length page: back
    };
    for (const SRow& row : rows) {
        tap(row.field[0], row.field[1]);
        ASSERT_EQ(right->value(), right->minimum() + row.page);
        tap(row.away[0], row.away[1]);
        EXPECT_EQ(right->value(), right->minimum()) << row.page << " " << row.away[0];
    }
}

TEST_F(ZrgValuePages, widthPage_keepsTheHandleOnTheValue_andATapOnTheBarSetsIt)
{
    // The value starts on its default, so the first picture has the handle at the default
    // position.
    publish(floatParameter(215, 1.0f, 1.0f, 0.5f, 2.0f));
    tap(kWidthField[0], kWidthField[1]);
    EXPECT_TRUE(expectScreen("zrg_width_page.png"));
    // The touch bar spans x 15 to 195 of the scale: three quarters along.
    tap(232 + 3 + 14 + 4 + 15 + 135, 43 + 58 + 30 + 33);
    // The bar is 180 wide, and 135 of it is three quarters. One tap must give one request; its
    // value is left open here, as the prefix test looks at the id alone, and the second picture
    // covers where the handle ends up.
    const Lines requests = machine();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().rfind("215=", 0), 0u) << requests.front();
    // Lets the window draw the machine's answer before the picture is compared.
    pump();
    EXPECT_TRUE(expectScreen("zrg_width_page_tapped.png"));
}

using ZrgHomePage = ZrgWinFixture;

TEST_F(ZrgHomePage, theRightDeckSpansFourCards_andTheHomePageListsOnlyForItsCategoryAndSelectionKind)
{
    m_window->build(m_presentation.get());
    pump();
    UIF::CUIFValueModel* const right = m_window->rightDeck()->selector();
    // Four cards take the values from the lower limit to the limit + 3.
    EXPECT_FLOAT_EQ(right->maximum(), right->minimum() + 3.0f);
    // This fixture has no such helper. The search covers the whole tree from the root and gives
    // null unless exactly one deck follows the selector.
    const auto deckOn = [this](UIF::CUIFValueModel* selector) {
        std::vector<UIF::CUIFWidget*> found;
        collect(
            m_window->root(),
            [selector](UIF::CUIFWidget* widget) {
                return dynamic_cast<UIF::CUIFCardDeck*>(widget) != nullptr && widget->model() == selector;
            },
            found);
        return found.size() == 1 ? static_cast<UIF::CUIFCardDeck*>(found.front()) : nullptr;
    };
    UIF::CUIFValueModel* const category = m_window->modelStitchCategory();
    UIF::CUIFValueModel* const kind = m_window->modelPatternSelectionType();
    UIF::CUIFCardDeck* const categories = deckOn(category);
    UIF::CUIFCardDeck* const kinds = deckOn(kind);
    ASSERT_NE(categories, nullptr);
    ASSERT_NE(kinds, nullptr);
    struct SRow {
        float category;
        float kind;
        int categoryCard;  // 1 the listing card, -1 none
        int kindCard;      // 0 the list, -1 none
    };
    // Category 6's card is empty and draws nothing, so none is shown; the
    // listing card stays while its selection type lists nothing.
    const std::vector<SRow> rows = {
        {6.0f, 1.0f, -1, 0},
        {3.0f, 1.0f, 1, 0},
        {3.0f, 0.0f, 1, -1},
        {0.0f, 2.0f, 1, -1},
    };
    // The models are set directly, without runOn, since this kit has no window thread of its own.
    // The cards are read without a pump in between, so the decks must follow their selector at
    // once. In the first row the inner deck keeps its list card although the outer one shows none.
    for (const SRow& row : rows) {
        category->setValue(row.category);
        kind->setValue(row.kind);
        EXPECT_EQ(shown(categories), row.categoryCard) << row.category << " " << row.kind;
        EXPECT_EQ(shown(kinds), row.kindCard) << row.category << " " << row.kind;
    }
}

}  // namespace
}  // namespace zrgwintest
