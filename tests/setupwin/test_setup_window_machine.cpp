// The machine-settings group: its menu of six and when each button opens its card, the card the group keeps, the crumbs and the home button; the display-and-light page with its two dials, the light switch and the knobs; the pages against their transcribed rows.
#include "SetupAreaFixture.h"

namespace setupwintest {
namespace {

constexpr std::int32_t kDisplayBrightness = 75;
constexpr std::int32_t kLightBrightness = 321;
constexpr std::int32_t kLightIsOn = 322;

// The setup menu's machine-settings button with neither component.
constexpr int kMachineButton[] = {6 + 161 + 72, 42 + 114 + 51};
// A button of the menu's grid (area at (6, 42)).
constexpr int menuX(int column)
{
    return 6 + 11 + 150 * column + 72;
}
constexpr int menuY(int row)
{
    return 42 + 8 + 106 * row + 51;
}
constexpr int kRootCrumb[] = {20, 22};
constexpr int kSecondCrumb[] = {90, 22};
constexpr int kHome[] = {456, 22};
// The display page's controls (content at (0, 42)): the upper dial and its
// buttons, the light switch, and the lower dial on the light deck at
// (166, 116).
constexpr int kUpperDial[] = {219, 78};
constexpr int kUpperMinus[] = {196, 124};
constexpr int kUpperPlus[] = {242, 124};
constexpr int kLightSwitch[] = {120, 207};
constexpr int kLowerDial[] = {218, 186};
constexpr int kLowerMinus[] = {195, 232};
constexpr int kLowerPlus[] = {241, 232};

class SetupWindowMachine : public SetupAreaFixture {
protected:
    void SetUp() override
    {
        SetupAreaFixture::SetUp();
        define(kDisplayBrightness, EKind::kLong, 80.0f, 10.0f, 100.0f);
        define(kLightBrightness, EKind::kLong, 80.0f, 10.0f, 100.0f);
        define(kLightIsOn, EKind::kBool, 0.0f, 0.0f, 1.0f);
    }
    UIF::CUIFCardDeck* machineDeck() { return window().machineSettingsDeck(); }
    int machineCard() { return selected(machineDeck()); }
    void openMachineSettings()
    {
        openMenu();
        tap(kMachineButton[0], kMachineButton[1]);
    }
    void openDisplayPage()
    {
        openMachineSettings();
        tap(menuX(1), menuY(0));
        requests();
        changes();
    }
    const char* helpAt(int x, int y)
    {
        const char* help = nullptr;
        UIF::CUIFWidget* const widget = widgetAt(x, y);
        if (widget != nullptr) {
            runOn(m_thread, [&] { help = widget->helpPage(); });
        }
        return help != nullptr ? help : "";
    }
};

TEST_F(SetupWindowMachine, theMachineSettingsButton_showsTheMenu_andAsksForSetupIdle)
{
    openMachineSettings();
    EXPECT_EQ(selected(window().pageDeck()), 6);
    EXPECT_EQ(shown(machineDeck()), 0);
    EXPECT_EQ(requests(), (Lines{"Mode 3,1"}));
    // The menu's own crumb selects the menu, which is shown already.
    tap(kSecondCrumb[0], kSecondCrumb[1]);
    EXPECT_EQ(shown(machineDeck()), 0);
    EXPECT_EQ(requests(), Lines{});
    press(kHome[0], kHome[1]);
    EXPECT_EQ(requests(), Lines{});
    release(kHome[0], kHome[1]);
    EXPECT_EQ(requests(), (Lines{"Mode 3,183"}));
}

TEST_F(SetupWindowMachine, theMenuGrid_opensEachCard_theCalculatorOnThePress_theOthersOnTheRelease)
{
    const struct {
        int row;
        int column;
        const char* help;
        int card;
        bool onPress;
    } grid[] = {
        {0, 0, "w5067", 1, false}, {0, 1, "w4607", 2, false}, {0, 2, "w4612", 3, false},
        {1, 0, "w4614", 5, false}, {1, 1, "w5068", 4, false}, {1, 2, "w5227", 6, true},
    };
    openMachineSettings();
    for (const auto& button : grid) {
        const int x = menuX(button.column);
        const int y = menuY(button.row);
        SCOPED_TRACE(button.help);
        ASSERT_EQ(machineCard(), 0);
        EXPECT_STREQ(helpAt(x, y), button.help);
        press(x, y);
        EXPECT_EQ(machineCard(), button.onPress ? button.card : 0);
        release(x, y);
        EXPECT_EQ(machineCard(), button.card);
        selectCard(machineDeck(), 0);
    }
}

TEST_F(SetupWindowMachine, theGroup_keepsTheCardItShowedLast_whenEnteredAgainFromTheSetupMenu)
{
    // The language card: the setup menu and back.
    openMachineSettings();
    tap(menuX(0), menuY(0));
    EXPECT_EQ(machineCard(), 1);
    selectPage(0);
    tap(kMachineButton[0], kMachineButton[1]);
    EXPECT_EQ(selected(window().pageDeck()), 6);
    EXPECT_EQ(selected(machineDeck()), 1);
    // The display page, left by its first crumb: entered again, it is there.
    selectCard(machineDeck(), 0);
    tap(menuX(1), menuY(0));
    requests();
    tap(kRootCrumb[0], kRootCrumb[1]);
    EXPECT_EQ(selected(window().pageDeck()), 0);
    EXPECT_EQ(requests(), (Lines{"Mode 3,1"}));
    tap(kMachineButton[0], kMachineButton[1]);
    EXPECT_EQ(shown(machineDeck()), 2);
    // No card of the group but the menu asks for a mode.
    EXPECT_EQ(requests(), Lines{});
    // Its second crumb leads to the menu.
    tap(kSecondCrumb[0], kSecondCrumb[1]);
    EXPECT_EQ(shown(machineDeck()), 0);
    EXPECT_EQ(requests(), (Lines{"Mode 3,1"}));
}

TEST_F(SetupWindowMachine, theDisplayPagesTitleBar_leadsToTheSetupMenuOnPress_andHomeOnRelease)
{
    openDisplayPage();
    press(kRootCrumb[0], kRootCrumb[1]);
    EXPECT_EQ(selected(window().pageDeck()), 0);
    release(kRootCrumb[0], kRootCrumb[1]);
    selectPage(6);
    EXPECT_EQ(machineCard(), 2);
    requests();
    press(kSecondCrumb[0], kSecondCrumb[1]);
    EXPECT_EQ(machineCard(), 0);
    release(kSecondCrumb[0], kSecondCrumb[1]);
    tap(menuX(1), menuY(0));
    requests();
    press(kHome[0], kHome[1]);
    EXPECT_EQ(requests(), Lines{});
    release(kHome[0], kHome[1]);
    EXPECT_EQ(requests(), (Lines{"Mode 3,183"}));
}

TEST_F(SetupWindowMachine, theDisplaySteps_landOnMultiplesOfFive_andStopDisabledAtTheLimits)
{
    openDisplayPage();
    const struct {
        float from;
        const int* button;
        const char* change;
    } steps[] = {
        {52.0f, kUpperMinus, "75=45"},
        {52.0f, kUpperPlus, "75=55"},
        {12.0f, kUpperMinus, "75=10"},
    };
    for (const auto& step : steps) {
        publish(kDisplayBrightness, step.from);
        changes();
        tap(step.button[0], step.button[1]);
        EXPECT_EQ(changes(), (Lines{step.change})) << step.from;
    }
    // At the maximum plus looks disabled and does nothing; at the minimum
    // minus likewise.
    publish(kDisplayBrightness, 100.0f);
    EXPECT_EQ(stateAt(kUpperPlus[0], kUpperPlus[1]) & 1, 1);
    EXPECT_EQ(stateAt(kUpperMinus[0], kUpperMinus[1]) & 1, 0);
    tap(kUpperPlus[0], kUpperPlus[1]);
    EXPECT_EQ(changes(), Lines{});
    publish(kDisplayBrightness, 10.0f);
    EXPECT_EQ(stateAt(kUpperMinus[0], kUpperMinus[1]) & 1, 1);
    tap(kUpperMinus[0], kUpperMinus[1]);
    EXPECT_EQ(changes(), Lines{});
}

TEST_F(SetupWindowMachine, theUpperDial_isDisabledAtTheDefault_andOneStepAwayRestoresIt)
{
    openDisplayPage();
    EXPECT_EQ(textAt(kUpperDial[0], kUpperDial[1]), "80");
    EXPECT_EQ(stateAt(kUpperDial[0], kUpperDial[1]) & 1, 1);
    tap(kUpperDial[0], kUpperDial[1]);
    EXPECT_EQ(changes(), Lines{});
    tap(kUpperPlus[0], kUpperPlus[1]);
    EXPECT_EQ(changes(), (Lines{"75=85"}));
    EXPECT_EQ(textAt(kUpperDial[0], kUpperDial[1]), "85");
    EXPECT_EQ(stateAt(kUpperDial[0], kUpperDial[1]) & 1, 0);
    tap(kUpperDial[0], kUpperDial[1]);
    EXPECT_EQ(changes(), (Lines{"75=80"}));
    EXPECT_EQ(stateAt(kUpperDial[0], kUpperDial[1]) & 1, 1);
}

TEST_F(SetupWindowMachine, theLightSwitch_bringsTheLowerDialToLife_onKnobTwo_withoutLeavingThePage)
{
    openDisplayPage();
    UIF::CUIFCardDeck* const light = deckAt(300, 160);
    ASSERT_NE(light, nullptr);
    // Off: the dial's pictures only; no knob 2, the pictures take no tap.
    EXPECT_EQ(shown(light), 0);
    EXPECT_EQ(dynamic_cast<UIF::CUIFValueButton*>(widgetAt(kLowerDial[0], kLowerDial[1])), nullptr);
    turn(2, 6, 24);
    tap(kLowerPlus[0], kLowerPlus[1]);
    EXPECT_EQ(changes(), Lines{});
    EXPECT_EQ(value(kLightBrightness), 80.0f);

    tap(kLightSwitch[0], kLightSwitch[1]);
    EXPECT_EQ(changes(), (Lines{"322=1"}));
    EXPECT_EQ(shown(light), 1);
    EXPECT_EQ(machineCard(), 2);
    turn(2, 6, 24);
    EXPECT_EQ(value(kLightBrightness), 88.0f);
    changes();
    publish(kLightBrightness, 52.0f);
    tap(kLowerPlus[0], kLowerPlus[1]);
    EXPECT_EQ(changes(), (Lines{"321=55"}));
    tap(kLowerMinus[0], kLowerMinus[1]);
    EXPECT_EQ(changes(), (Lines{"321=50"}));
    // Knob 1 stays with the display brightness all along.
    turn(1, 6, 24);
    EXPECT_EQ(value(kDisplayBrightness), 88.0f);
    EXPECT_EQ(value(kLightBrightness), 50.0f);

    // Off again: knob 2 lets go of the light.
    tap(kLightSwitch[0], kLightSwitch[1]);
    EXPECT_EQ(shown(light), 0);
    changes();
    turn(2, 6, 24);
    EXPECT_EQ(changes(), Lines{});
}

TEST_F(SetupWindowMachine, theKnobs_letGoOfTheDisplay_onceThePageIsLeft)
{
    publish(kLightIsOn, 1.0f);
    openDisplayPage();
    turn(1, 6, 24);
    const float turned = value(kDisplayBrightness);
    EXPECT_EQ(turned, 88.0f);
    tap(kSecondCrumb[0], kSecondCrumb[1]);
    EXPECT_EQ(machineCard(), 0);
    changes();
    turn(1, 6, 24);
    turn(2, 6, 24);
    EXPECT_EQ(changes(), Lines{});
    EXPECT_EQ(value(kDisplayBrightness), turned);
}

TEST_F(SetupWindowMachine, theListerWritesTheMachineSettingsPages_rowByRowAsTheTablesGiveThem)
{
    enter(3, 1);
    const std::map<std::string, Lines> trees = transcribed(VXK_SETUPWIN_MACHINE_TREE_FILE);
    const struct {
        const char* name;
        int card;
    } pages[] = {{"machine settings menu", 0}, {"display and light", 2}};
    for (const auto& page : pages) {
        ASSERT_TRUE(trees.contains(page.name)) << page.name;
        EXPECT_EQ(pageLines(machineDeck()->card(static_cast<std::size_t>(page.card))->widget()), trees.at(page.name))
            << page.name;
    }
    // The group: a flat panel holding the deck of seven cards.
    const Lines group = widgetLines(window().pageDeck()->card(6)->widget());
    ASSERT_GE(group.size(), 2u);
    EXPECT_EQ(group[0],
              "CUIFPanel (0,0,480,272) look styleNormalFrameFlat name - help - value 0 0x8000 id 0 style 0x0000");
    EXPECT_EQ(group[1],
              "  CUIFCardDeck (0,0,480,272) look styleNormalFrameFlat name - help - value 0 0x8000 id 0 "
              "style 0x0000 deck mode 0 cards 7");
}

}  // namespace
}  // namespace setupwintest
