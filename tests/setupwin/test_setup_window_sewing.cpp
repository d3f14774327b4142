// The sewing-settings area: its menu and where its entries lead, the tie-up switch, the two value dials with their slider, steps, reset and knobs, the programmable-buttons menu, and the pages against their transcribed rows.
#include "SetupAreaFixture.h"

#include <cmath>

namespace setupwintest {
namespace {

// Parameter ids. They return as the number before the equals sign in the lines that changes()
// gives, so "403=1" means this switch was asked to go to 1.
constexpr std::int32_t kTieUp = 403;
constexpr std::int32_t kThreadTension = 15;
constexpr std::int32_t kSpeedLimit = 307;

// Screen points of the sewing menu's entries (entries panel at (6, 42)).
constexpr int kThreadTensionEntry[] = {127, 83};
constexpr int kSpeedLimitEntry[] = {352, 83};
constexpr int kTieUpSwitch[] = {191, 159};
constexpr int kProgrammableEntry[] = {352, 154};
constexpr int kBackKickEntry[] = {126, 224};
// The setup menu's sewing-settings button with neither component.
constexpr int kSewingButton[] = {6 + 11 + 72, 42 + 8 + 51};
// A value-dial page's controls.
constexpr int kDial[] = {219, 131};
constexpr int kMinus[] = {196, 177};
constexpr int kPlus[] = {242, 177};
// Crumbs: the first, and the second where the first does not overlap it.
constexpr int kRootCrumb[] = {20, 22};
constexpr int kSecondCrumb[] = {90, 22};
constexpr int kClose[] = {456, 22};

// Gives the area's three parameters known defaults and limits, so that each test can state exact
// change lines. The helpers tap real screen points, so they depend on the layout described by the
// constants above.
class SetupWindowSewing : public SetupAreaFixture {
protected:
    void SetUp() override
    {
        SetupAreaFixture::SetUp();
        // The three numbers are the default, the minimum and the maximum. The tests rely on them:
        // the dial resets the tension to 0, the slider ends at -1 and 1, and the knob sweeps the
        // speed limit from 200 to 1100.
        define(kTieUp, EKind::kBool, 0.0f, 0.0f, 1.0f);
        define(kThreadTension, EKind::kFloat, 0.0f, -1.0f, 1.0f);
        define(kSpeedLimit, EKind::kLong, 1000.0f, 200.0f, 1100.0f);
    }
    void openSewing()
    {
        openMenu();
        tap(kSewingButton[0], kSewingButton[1]);
    }
    int sewingCard() { return selected(window().sewingDeck()); }
    // Takes a pair of x and y, and works only from the sewing menu that openSewing() brings up.
    // The closing requests() throws away the mode lines of the way in, so a test's next call sees
    // only what it caused itself.
    void openPage(const int* entry)
    {
        openSewing();
        tap(entry[0], entry[1]);
        requests();
    }
};

TEST_F(SetupWindowSewing, theArea_opensOnItsMenu_announcesSettingsSewing_andComesBackToTheMenu)
{
    openSewing();
    EXPECT_EQ(selected(window().pageDeck()), 1);
    EXPECT_EQ(shown(window().sewingDeck()), 0);
    EXPECT_EQ(requests(), (Lines{"Mode 3,162"}));
    // A page left by the first crumb: the area opens on its menu again.
    tap(kBackKickEntry[0], kBackKickEntry[1]);
    // The page is left while card 9 is selected, so the check for card 0 further down proves that
    // reopening the area resets its deck and does not merely find it unchanged.
    EXPECT_EQ(sewingCard(), 9);
    tap(kRootCrumb[0], kRootCrumb[1]);
    EXPECT_EQ(selected(window().pageDeck()), 0);
    EXPECT_EQ(requests(), (Lines{"Mode 3,1"}));
    tap(kSewingButton[0], kSewingButton[1]);
    EXPECT_EQ(sewingCard(), 0);
    EXPECT_EQ(requests(), (Lines{"Mode 3,162"}));
}

TEST_F(SetupWindowSewing, theMenuEntries_actOnRelease_andOpenTheirCards_theCloseButtonAsksForHome)
{
    const struct {
        const int* at;
        int card;
    } entries[] = {{kThreadTensionEntry, 1}, {kSpeedLimitEntry, 2}, {kProgrammableEntry, 3}, {kBackKickEntry, 9}};
    for (const auto& entry : entries) {
        openSewing();
        press(entry.at[0], entry.at[1]);
        // Still on the menu after the press: an entry that acted too early would already have
        // changed the card here.
        EXPECT_EQ(sewingCard(), 0) << entry.card;
        release(entry.at[0], entry.at[1]);
        EXPECT_EQ(sewingCard(), entry.card);
        // Back to the setup menu, so that the next round enters the area afresh.
        selectPage(0);
    }
    openSewing();
    // Drops the announcement of the area, or the check for no request after the press would fail.
    requests();
    press(kClose[0], kClose[1]);
    EXPECT_EQ(requests(), Lines{});
    release(kClose[0], kClose[1]);
    EXPECT_EQ(requests(), (Lines{"Mode 3,183"}));
}

TEST_F(SetupWindowSewing, theTieUpSwitch_togglesItsParameter_onEachPress)
{
    openSewing();
    changes();
    tap(kTieUpSwitch[0], kTieUpSwitch[1]);
    EXPECT_EQ(changes(), (Lines{"403=1"}));
    // State 2 is the selected look of a switch that is on, and 0 the plain look of one that is
    // off.
    EXPECT_EQ(stateAt(kTieUpSwitch[0], kTieUpSwitch[1]), 2);
    tap(kTieUpSwitch[0], kTieUpSwitch[1]);
    EXPECT_EQ(changes(), (Lines{"403=0"}));
    EXPECT_EQ(stateAt(kTieUpSwitch[0], kTieUpSwitch[1]), 0);
}

TEST_F(SetupWindowSewing, theThreadTensionLabel_showsTenTimesTheValueInQuarters)
{
    openPage(kThreadTensionEntry);
    const struct {
        float value;
        const char* text;
    } labels[] = {{0.025f, "0.25"}, {0.05f, "0.5"}, {0.1f, "1.0"}, {-0.025f, "-0.25"}, {0.0125f, "0.25"}};
    for (const auto& label : labels) {
        publish(kThreadTension, label.value);
        EXPECT_EQ(textAt(kDial[0], kDial[1]), label.text) << label.value;
    }
}

TEST_F(SetupWindowSewing, theHandle_followsTheValue_theDefaultMark_theDefault)
{
    openPage(kThreadTensionEntry);
    // Handle (kit id 1) and default mark (kit id 2) inside the slider.
    // The slider panel's corner, which no part covers.
    UIF::CUIFWidget* const slider = widgetAt(273, 114);
    ASSERT_NE(slider, nullptr);
    // Finds a direct child by its id, counting panels only, and gives its left edge. It gives 0 if
    // there is none. The walk runs on the window's thread, since the widgets belong to it.
    const auto left = [&](std::uint16_t id) {
        int x = 0;
        runOn(m_thread, [&] {
            for (PegThing* child = slider->getFirstChild(); child != nullptr; child = child->getNext()) {
                if (child->getId() == id && dynamic_cast<UIF::CUIFPanel*>(child) != nullptr) {
                    x = child->getRect().left;
                }
            }
        });
        return x;
    };
    // Taken at the default value, before anything is published, to show at the end that the mark
    // has not moved with the handle.
    const int mark = left(2);
    publish(kThreadTension, -1.0f);
    const int atMinimum = left(1);
    publish(kThreadTension, 1.0f);
    const int atMaximum = left(1);
    EXPECT_LT(atMinimum, atMaximum);
    // The handle's whole travel in pixels, for a value range of 2.
    EXPECT_EQ(atMaximum - atMinimum, 144);
    EXPECT_EQ(left(2), mark);
}

TEST_F(SetupWindowSewing, theTouchStrip_setsTheMinimumAtItsLeftEnd_andTheMaximumAtItsRightEnd)
{
    openPage(kThreadTensionEntry);
    changes();
    // The strip (17, 18, 147, 46) in the slider at (271, 112).
    tap(288, 150);
    EXPECT_EQ(changes(), (Lines{"15=-1"}));
    press(430, 150);
    // The strip ends near 271 + 17 + 147 = 435, so the drag runs past it. The value must stay at
    // the maximum there.
    drag(460, 150);
    release(460, 150);
    const Lines toTheEnd = changes();
    // Stops the test here, because back() on an empty list is undefined. The drag may report
    // several values, and only the last one counts.
    ASSERT_FALSE(toTheEnd.empty());
    EXPECT_EQ(toTheEnd.back(), "15=1");
}

TEST_F(SetupWindowSewing, thePlusButton_stopsDisabledAtTheMaximum_andTheDialResetsTheDefault)
{
    openPage(kThreadTensionEntry);
    changes();
    // At the default the dial is disabled; one plus later it is not.
    EXPECT_EQ(stateAt(kDial[0], kDial[1]) & 1, 1);
    tap(kPlus[0], kPlus[1]);
    // One step is 0.025, from the default of 0.
    EXPECT_EQ(changes(), (Lines{"15=0.025"}));
    EXPECT_EQ(stateAt(kDial[0], kDial[1]) & 1, 0);
    tap(kDial[0], kDial[1]);
    EXPECT_EQ(changes(), (Lines{"15=0"}));
    EXPECT_EQ(stateAt(kDial[0], kDial[1]) & 1, 1);
    // At the maximum the plus button is disabled and does nothing.
    publish(kThreadTension, 1.0f);
    EXPECT_EQ(stateAt(kPlus[0], kPlus[1]) & 1, 1);
    tap(kPlus[0], kPlus[1]);
    EXPECT_EQ(changes(), Lines{});
    EXPECT_EQ(stateAt(kMinus[0], kMinus[1]) & 1, 0);
}

TEST_F(SetupWindowSewing, theSpeedLimitSteps_landOnTheTenGrid_andRepeatFasterWhileHeld)
{
    openPage(kSpeedLimitEntry);
    publish(kSpeedLimit, 555.0f);
    changes();
    tap(kMinus[0], kMinus[1]);
    // From 555 the step goes to the next multiple of ten below, 550, and not to 545.
    EXPECT_EQ(changes(), (Lines{"307=550"}));
    // Held: the press and its repeats add the step times 1, 1, 1, 2, 3, 4.
    press(kPlus[0], kPlus[1]);
    // Long enough for at least six changes. From 550 they lead to 560, 570, 580, 600, 630 and 670.
    ticks(40);
    release(kPlus[0], kPlus[1]);
    Lines held = changes();
    // The comparison below takes the first six steps, so fewer would read past the end. Later
    // repeats are not compared.
    ASSERT_GE(held.size(), 6u);
    std::vector<int> steps;
    int last = 550;
    for (const std::string& line : held) {
        // Skips the four characters of "307=" to reach the value.
        const int now = std::stoi(line.substr(4));
        steps.push_back(now - last);
        last = now;
    }
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 6), (std::vector<int>{10, 10, 10, 20, 30, 40}));
}

TEST_F(SetupWindowSewing, theKnobs_moveTheParameterWhileTheDialIsShown_andNothingOnceThePageIsLeft)
{
    openPage(kThreadTensionEntry);
    changes();
    // One revolution: 32 steps of 0.025.
    turn(1, 24, 24);
    // 32 × 0.025 = 0.8. The comparison has a tolerance because adding up float steps need not give
    // an exact result.
    EXPECT_NEAR(value(kThreadTension), 0.8f, 1e-4);
    turn(2, -24, 24);
    EXPECT_NEAR(value(kThreadTension), 0.0f, 1e-4);
    changes();
    // The speed limit: 400 degrees sweep the range.
    tap(kSecondCrumb[0], kSecondCrumb[1]);
    EXPECT_EQ(sewingCard(), 0);
    tap(kSpeedLimitEntry[0], kSpeedLimitEntry[1]);
    publish(kSpeedLimit, 200.0f);
    // The range of 900 over 400 degrees is 2.25 a degree, so starting at the minimum the turn ends
    // exactly at 1100.
    turn(1, 400, 360);
    EXPECT_EQ(value(kSpeedLimit), 1100.0f);
    // Left by its crumb, the page lets go of both knobs.
    tap(kSecondCrumb[0], kSecondCrumb[1]);
    changes();
    turn(1, 400, 360);
    turn(2, -400, 360);
    EXPECT_EQ(changes(), Lines{});
}

TEST_F(SetupWindowSewing, theProgrammableButtons_openTheirPages_andTheCrumbsLeadBack)
{
    const struct {
        int x;
        int y;
        int card;
    } buttons[] = {{71, 84, 4}, {71, 155, 5}, {71, 226, 6}, {409, 84, 7}, {409, 155, 8}};
    for (const auto& button : buttons) {
        // Each round goes in from the setup menu again, since the previous one ended on a button's
        // own page.
        openPage(kProgrammableEntry);
        ASSERT_EQ(sewingCard(), 3);
        press(button.x, button.y);
        EXPECT_EQ(sewingCard(), 3);
        release(button.x, button.y);
        EXPECT_EQ(sewingCard(), button.card);
        selectPage(0);
    }
    openPage(kProgrammableEntry);
    press(kSecondCrumb[0], kSecondCrumb[1]);
    // Crumbs act on the press, unlike the menu's buttons and the close button, which wait for the
    // release.
    EXPECT_EQ(sewingCard(), 0);
    release(kSecondCrumb[0], kSecondCrumb[1]);
    // The crumb led back to the sewing menu, so its entry can be tapped directly without going
    // through the setup menu.
    tap(kProgrammableEntry[0], kProgrammableEntry[1]);
    press(kRootCrumb[0], kRootCrumb[1]);
    EXPECT_EQ(selected(window().pageDeck()), 0);
    release(kRootCrumb[0], kRootCrumb[1]);
    openPage(kProgrammableEntry);
    requests();
    tap(kClose[0], kClose[1]);
    EXPECT_EQ(requests(), (Lines{"Mode 3,183"}));
}

TEST_F(SetupWindowSewing, theListerWritesTheSewingPages_rowByRowAsTheTablesGiveThem)
{
    // Only the setup menu is entered. The pages are read straight from the deck by card number,
    // without being opened.
    enter(3, 1);
    const std::map<std::string, Lines> trees = transcribed(VXK_SETUPWIN_SEWING_TREE_FILE);
    const struct {
        const char* name;
        int card;
    } pages[] = {
        {"sewing settings menu", 0}, {"thread tension", 1}, {"speed limit", 2}, {"programmable buttons menu", 3}};
    for (const auto& page : pages) {
        // Checked first because at() throws for a name the file does not hold.
        ASSERT_TRUE(trees.contains(page.name)) << page.name;
        EXPECT_EQ(pageLines(window().sewingDeck()->card(static_cast<std::size_t>(page.card))->widget()),
                  trees.at(page.name))
            << page.name;
    }
}

}  // namespace
}  // namespace setupwintest
