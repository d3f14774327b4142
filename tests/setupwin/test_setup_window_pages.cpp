// The setup menu, the busy card and the home screen: the buttons each machine configuration shows and where their links lead, the mode requests of the home screen's cards, the tutorial, and the tree against its transcribed rows.
#include "SetupWinFixture.h"
#include "support/TranscribedTrees.h"
#include "support/screen/WidgetAs.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "UIF/CUIFHTMLPanel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace setupwintest {
namespace {

// Drives the window through mode changes and taps. openMenu and openHome end by draining the
// request log, so a test that starts with them sees just the requests its own steps cause.
class SetupWindowPages : public SetupWinFixture {
protected:
    void TearDown() override
    {
        // The current mode is static state of the message class, so without the reset an announced
        // run mode would carry over into the next test.
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        SetupWinFixture::TearDown();
    }
    // The machine was last in `runMode` before Setup (the current-run-mode
    // model listens to the announcements).
    void announce(std::int32_t runMode)
    {
        MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(runMode, 0);
        // Lets the announcement arrive before the caller opens a screen that depends on it.
        settle();
    }
    void openMenu()
    {
        enter(3, 1);
        // The menu's buttons appear one tick after entering and bring the request "Mode 3,1",
        // which the next line takes out of the log.
        ticks(1);
        requests();
    }
    void openHome()
    {
        enter(3, 183);
        ticks(1);
        requests();
    }
    void selectPage(int card)
    {
        // Sets the deck's selector directly, on the window's thread, so a page can be shown
        // without a button leading there.
        runOn(m_thread, [&] { window().pageDeck()->selector()->setValue(static_cast<float>(card)); });
        pump();
    }
};

// A menu button's centre on the screen (the body lies at (6, 42)).
struct SMenuButton {
    // Offsets within the body, to which the tests add (72, 51) to hit the button: {311, 8} is
    // tapped at (6 + 311 + 72, 42 + 8 + 51) = (389, 101).
    int x;
    int y;
    // The page deck's card that must be selected after the tap.
    int card;
};

TEST_F(SetupWindowPages, theSetupMenu_showsTheButtonsOfTheComponents_andEachOpensItsArea)
{
    // The buttons fill a grid of three columns (11, 161, 311) and two rows (8, 114). EBY alone
    // puts card 2 in the first place instead of card 1. With both components cards 1 and 2 are
    // both offered, so the remaining buttons move on by one place and the sixth, (311, 114), is
    // filled: card 6 goes from (161, 114) to (311, 114).
    const struct {
        std::set<std::string> components;
        std::vector<SMenuButton> buttons;
        // Places where the layout has no button.
        std::vector<std::pair<int, int>> empty;
    } layouts[] = {
        {{}, {{311, 8, 3}, {161, 114, 6}, {11, 114, 4}, {161, 8, 5}, {11, 8, 1}}, {{311, 114}}},
        {{"SWC"}, {{311, 8, 3}, {161, 114, 6}, {11, 114, 4}, {161, 8, 5}, {11, 8, 1}}, {{311, 114}}},
        {{"EBY"}, {{161, 114, 6}, {11, 114, 4}, {311, 8, 3}, {161, 8, 5}, {11, 8, 2}}, {{311, 114}}},
        {{"EBY", "SWC"}, {{311, 114, 6}, {161, 114, 4}, {11, 114, 3}, {311, 8, 5}, {161, 8, 2}, {11, 8, 1}}, {}},
    };
    for (const auto& layout : layouts) {
        // Leaves Setup first, so that openMenu enters it anew with the components just set.
        enter(0, 0);
        components(layout.components);
        openMenu();
        // The set is sorted, so the layout with both components is labelled "EBY" as well.
        const std::string named = layout.components.empty() ? "none" : *layout.components.begin();
        for (const SMenuButton& button : layout.buttons) {
            tap(6 + button.x + 72, 42 + button.y + 51);
            EXPECT_EQ(selected(window().pageDeck()), button.card) << named << " at " << button.x << "," << button.y;
            // Back to the menu, or the next tap would land on the page just opened.
            selectPage(0);
        }
        for (const auto& [x, y] : layout.empty) {
            tap(6 + x + 72, 42 + y + 51);
            EXPECT_EQ(selected(window().pageDeck()), 0) << named << " at " << x << "," << y;
        }
    }
}

TEST_F(SetupWindowPages, theMenuAsksForSetupIdle_eachTimeItsButtonsAreShown)
{
    // The buttons show with the content, one tick after the hourglass.
    enter(3, 1);
    EXPECT_EQ(requests(), Lines{});
    ticks(1);
    EXPECT_EQ(requests(), (Lines{"Mode 3,1"}));
    selectPage(3);
    EXPECT_EQ(requests(), Lines{});
    // The content is already there this time, so the request comes without a tick.
    selectPage(0);
    EXPECT_EQ(requests(), (Lines{"Mode 3,1"}));
}

TEST_F(SetupWindowPages, theHomeButton_asksForHomeOnRelease)
{
    openMenu();
    press(456, 22);
    EXPECT_EQ(requests(), Lines{});
    release(456, 22);
    EXPECT_EQ(requests(), (Lines{"Mode 3,183"}));
}

TEST_F(SetupWindowPages, theRestoreBusyCard_showsWhileSettingsAreRestored)
{
    enter(3, 22);
    EXPECT_EQ(shown(window().modeDeck()), 1);
    const Lines card = widgetLines(window().modeDeck()->card(1)->widget());
    // The lister writes one line per widget, beginning with the card's own, so index 1 is the
    // first widget inside it.
    ASSERT_EQ(card.size(), 3u);
    EXPECT_NE(card[1].find("(273,102,72,68) look styleSetupAnimation100"), std::string::npos) << card[1];
}

TEST_F(SetupWindowPages, theModeButtons_standByTheComponents_andAskForTheirModeAfterTheHourglass)
{
    // x and y are the button's corner; adding 76 to both gives the tapped point, (235, 87) for
    // {159, 11}.
    const struct {
        std::set<std::string> components;
        int x;
        int y;
        const char* request;
    } buttons[] = {
        {{"SWC"}, 159, 11, "Mode 0,0"},
        {{"EBY"}, 160, 11, "Mode 1,0"},
        {{"SWC", "EBY"}, 89, 11, "Mode 0,0"},
        {{"SWC", "EBY"}, 238, 11, "Mode 1,0"},
    };
    for (const auto& button : buttons) {
        enter(0, 0);
        components(button.components);
        openHome();
        const std::string at = std::to_string(button.x) + "," + std::to_string(button.y);
        // Released: the hourglass card first, the request one tick later.
        press(button.x + 76, button.y + 76);
        release(button.x + 76, button.y + 76);
        // Any card but 0 will do here: the point is that the home screen has given way before the
        // request goes out.
        EXPECT_NE(shown(window().homeDeck()), 0) << at;
        EXPECT_EQ(requests(), Lines{}) << at;
        ticks(1);
        EXPECT_EQ(requests(), Lines{button.request}) << at;
    }
}

TEST_F(SetupWindowPages, afterTheStitchRegulator_theSewingButtonFollowsItsComponent_andTheAdvisorFollowsTheRunMode)
{
    // Run modes 0 and 1 leave the sewing button working without ASL, while after run mode 6 it
    // needs ASL. The advisor asks in mode 1 after run mode 1 and in mode 0 after 0 and 6.
    const struct {
        std::set<std::string> components;
        int runMode;
        bool sewingButton;
        const char* advisor;
    } cases[] = {
        {{"SWC", "EBY"}, 0, true, "Mode 0,205"},
        {{"SWC", "EBY"}, 1, true, "Mode 1,205"},
        {{"SWC", "EBY", "ASL"}, 6, true, "Mode 0,205"},
        {{"SWC", "EBY"}, 6, false, "Mode 0,205"},
    };
    for (const auto& step : cases) {
        enter(0, 0);
        components(step.components);
        // Must precede openHome, so that the home screen opens with the run mode already known.
        announce(step.runMode);
        openHome();
        const std::string named = "after run mode " + std::to_string(step.runMode);
        tap(89 + 76, 11 + 76);
        ticks(1);
        EXPECT_EQ(requests(), step.sewingButton ? Lines{"Mode 0,0"} : Lines{}) << named;
        // The sewing tap may have left the hourglass card up, so the home screen is opened afresh.
        // The announced run mode survives this, as the expected "Mode 1,205" shows.
        enter(0, 0);
        openHome();
        tap(240 + 47, 172 + 20 + 30);
        ticks(1);
        EXPECT_EQ(requests(), Lines{step.advisor}) << named;
    }
}

TEST_F(SetupWindowPages, theBottomMenu_opensSetupAndTheMachineLockOnPress)
{
    components({"SWC", "EBY"});
    const struct {
        int x;
        int card;
        const char* request;
    } buttons[] = {{20, 3, "Mode 3,0"}, {350, 7, "Mode 3,181"}};
    for (const auto& button : buttons) {
        enter(0, 0);
        openHome();
        press(button.x + 47, 222);
        // Checked between press and release: the card changes on the press, while the request is
        // read after a tick.
        EXPECT_EQ(shown(window().homeDeck()), button.card);
        release(button.x + 47, 222);
        ticks(1);
        EXPECT_EQ(requests(), Lines{button.request});
    }
}

TEST_F(SetupWindowPages, showingTheHomeScreen_putsTheSetupPagesBackOnTheMenu)
{
    openMenu();
    selectPage(4);
    enter(3, 183);
    // No tick is given: entering the home mode alone resets the selection from card 4 to 0.
    EXPECT_EQ(selected(window().pageDeck()), 0);
}

TEST_F(SetupWindowPages, theTutorial_opensOnThePress_showsTheHourglassOneTick_andClosesOnRelease)
{
    components({"SWC", "EBY"});
    openHome();
    press(177, 222);
    EXPECT_EQ(shown(window().homeDeck()), 6);
    release(177, 222);
    UIF::CUIFCardDeck* tutorial = nullptr;
    // The widget tree is walked on the window's thread; the pointer found is kept for the checks
    // below.
    runOn(m_thread, [&] {
        // Tutorial page > inner panel > tutorial deck.
        UIF::CUIFWidget* const inner = testsupport::childAs(
            testsupport::cardAs(window().homeDeck(), 6, "the tutorial page"), 0, "its inner panel");
        tutorial = testsupport::childAs<UIF::CUIFCardDeck>(inner, 0, "the tutorial deck");
    });
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(shown(tutorial), 0);
    ticks(1);
    EXPECT_EQ(shown(tutorial), 1);
    // The close button (434, 3, 43, 43) acts on release only.
    press(455, 24);
    EXPECT_EQ(shown(window().homeDeck()), 6);
    release(455, 24);
    EXPECT_EQ(shown(window().homeDeck()), 0);
    // The tutorial opens and closes within the home deck, so no mode is asked for.
    EXPECT_EQ(requests(), Lines{});
}

// The tree's rows as the lister writes them (rect, look, help key, flag, deck),
// transcribed from the tables of the setup menu (its three button panels), the
// busy card and the home screen.
std::map<std::string, Lines> transcribedTrees()
{
    return testsupport::transcribedTrees(VXK_SETUPWIN_TREE_FILE);
}

TEST_F(SetupWindowPages, theListerWritesTheMenuTheBusyCardAndTheHomeScreen_rowByRowAsTheTablesGiveThem)
{
    components({"SWC", "EBY"});
    enter(3, 1);
    const std::map<std::string, Lines> trees = transcribedTrees();
    // The exact count makes a table added to the file fail here until it is compared below; a
    // missing name would make at() throw.
    ASSERT_EQ(trees.size(), 3u);
    EXPECT_EQ(widgetLines(window().pageDeck()->card(0)->widget()), trees.at("setup menu"));
    EXPECT_EQ(widgetLines(window().modeDeck()->card(1)->widget()), trees.at("busy card"));
    // The home screen's card can be listed although the window was entered in the setup menu's
    // mode.
    EXPECT_EQ(widgetLines(window().modeDeck()->card(2)->widget()), trees.at("home screen"));
}

}  // namespace
}  // namespace setupwintest
