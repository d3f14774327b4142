// The thread-monitoring area by the lower-thread component, its switches saving on release, and the embroidery-settings area: its menu with the sub mode it announces, the page it keeps, its dials and its thread-cutter page; the pages against their transcribed rows.
#include "SetupAreaFixture.h"

namespace setupwintest {
namespace {

// These ids come back as the number before "=" in the lines from changes(), so "90=1" is this
// setting going to 1.
constexpr std::int32_t kUpperMonitor = 90;
constexpr std::int32_t kLowerMonitor = 89;
constexpr std::int32_t kEbyThreadTension = 16;
constexpr std::int32_t kEbySpeedLimit = 308;
constexpr std::int32_t kAutoCutter = 136;
constexpr std::int32_t kManualCut = 510;
constexpr std::int32_t kTrimDistance = 778;

// The setup menu's embroidery button with both components, its monitoring
// button with the sewing controller alone.
constexpr int kEmbroideryButton[] = {6 + 161 + 72, 42 + 8 + 51};
constexpr int kMonitoringButton[] = {6 + 311 + 72, 42 + 8 + 51};
// The embroidery menu's thread-tension and speed entries.
constexpr int kThreadTensionEntry[] = {90, 83};
constexpr int kSpeedLimitEntry[] = {240, 83};
constexpr int kThreadCutterEntry[] = {240, 225};
// A dial page's controls and the second crumb.
constexpr int kDial[] = {219, 131};
constexpr int kMinus[] = {196, 177};
constexpr int kPlus[] = {242, 177};
constexpr int kSecondCrumb[] = {90, 22};
constexpr int kRootCrumb[] = {20, 22};

// The open helpers build on each other: open() sets the components and shows the setup menu,
// openEmbroidery() goes one tap further, and openPage() goes on to one of the area's pages.
class SetupWindowEmbroidery : public SetupAreaFixture {
protected:
    void SetUp() override
    {
        SetupAreaFixture::SetUp();
        // The three numbers are the starting value, the lower limit and the upper limit. Tests
        // below lean on them: the trim distance is restored to 5, and the speed stops at 1000.
        define(kUpperMonitor, EKind::kBool, 0.0f, 0.0f, 1.0f);
        define(kLowerMonitor, EKind::kBool, 0.0f, 0.0f, 1.0f);
        define(kEbyThreadTension, EKind::kFloat, 0.0f, -1.0f, 1.0f);
        define(kEbySpeedLimit, EKind::kLong, 800.0f, 100.0f, 1000.0f);
        define(kAutoCutter, EKind::kBool, 1.0f, 0.0f, 1.0f);
        define(kManualCut, EKind::kBool, 0.0f, 0.0f, 1.0f);
        define(kTrimDistance, EKind::kFloat, 5.0f, 1.0f, 20.0f);
    }
    void open(std::set<std::string> names)
    {
        // The components come before the menu because they decide where its buttons stand: the
        // monitoring button moves once "EBY" is present.
        components(std::move(names));
        openMenu();
    }
    // Leaves the requests unread, so a test can still check the sub mode announced when the menu
    // shows.
    void openEmbroidery()
    {
        open({"EBY", "SWC"});
        tap(kEmbroideryButton[0], kEmbroideryButton[1]);
    }
    // `entry` points at an x, y pair. The lines caused by opening are dropped, so the next read
    // holds just what the test itself does.
    void openPage(const int* entry)
    {
        openEmbroidery();
        tap(entry[0], entry[1]);
        requests();
        changes();
    }
    int embroideryCard() { return selected(window().embroideryDeck()); }
};

TEST_F(SetupWindowEmbroidery, theMonitoringArea_showsOneSwitch_orTwoWithTheLowerThreadComponent)
{
    const struct {
        std::set<std::string> components;
        int card;
        // The y of each switch and the line its first tap must give; both cases tap at x 401.
        std::vector<std::pair<int, const char*>> switches;
    } cases[] = {
        {{"SWC"}, 0, {{155, "90=1"}}},
        {{"SWC", "LTO"}, 1, {{100, "90=1"}, {206, "89=1"}}},
    };
    for (const auto& c : cases) {
        enter(0, 0);
        open(c.components);
        selectPage(3);
        EXPECT_EQ(shown(window().monitoringDeck()), c.card);
        changes();
        for (const auto& [y, change] : c.switches) {
            tap(401, y);
            EXPECT_EQ(changes(), Lines{change}) << y;
        }
        for (const auto& [y, change] : c.switches) {
            // std::stoi stops at the "=", so "90=1" yields id 90. Putting the monitors back to 0
            // matters for the second case, whose first tap on 90 would otherwise give "90=0".
            publish(std::stoi(change), 0.0f);
        }
    }
}

TEST_F(SetupWindowEmbroidery, theUpperSwitch_togglesTheMonitor_movesItsLooks_andSavesOnEachRelease)
{
    open({"SWC"});
    tap(kMonitoringButton[0], kMonitoringButton[1]);
    ASSERT_EQ(selected(window().pageDeck()), 3);
    requests();
    changes();
    // The indicator (203, 115, 80, 80) and the switch (368, 140, 66, 31).
    EXPECT_EQ(stateAt(243, 155), 0);
    // Pressing already writes the value, while the save waits for the release; that is why press
    // and release are checked apart.
    press(401, 155);
    EXPECT_EQ(changes(), (Lines{"90=1"}));
    EXPECT_EQ(requests(), Lines{});
    release(401, 155);
    EXPECT_EQ(requests(), (Lines{"Save"}));
    EXPECT_EQ(stateAt(401, 155), 2);
    EXPECT_EQ(stateAt(243, 155), 2);
    tap(401, 155);
    EXPECT_EQ(changes(), (Lines{"90=0"}));
    EXPECT_EQ(requests(), (Lines{"Save"}));
    EXPECT_EQ(stateAt(243, 155), 0);
    // The area crumb leaves the page on screen; the first crumb opens the menu.
    tap(kSecondCrumb[0], kSecondCrumb[1]);
    EXPECT_EQ(selected(window().pageDeck()), 3);
    tap(kRootCrumb[0], kRootCrumb[1]);
    EXPECT_EQ(selected(window().pageDeck()), 0);
}

TEST_F(SetupWindowEmbroidery, theEmbroideryMenu_announcesItsSubMode_andTheAreaKeepsThePageLastShown)
{
    openEmbroidery();
    EXPECT_EQ(embroideryCard(), 0);
    EXPECT_EQ(requests(), (Lines{"Mode 3,163"}));
    // Entries act on release.
    press(kSpeedLimitEntry[0], kSpeedLimitEntry[1]);
    EXPECT_EQ(embroideryCard(), 0);
    release(kSpeedLimitEntry[0], kSpeedLimitEntry[1]);
    EXPECT_EQ(embroideryCard(), 2);
    tap(kRootCrumb[0], kRootCrumb[1]);
    // Drops the requests so far, so that the check after coming back sees only what reopening the
    // area sends.
    requests();
    tap(kEmbroideryButton[0], kEmbroideryButton[1]);
    // The area returns to the speed page and not to its menu, so no sub mode is announced.
    EXPECT_EQ(embroideryCard(), 2);
    EXPECT_EQ(requests(), Lines{});
    // The area button of a page: the menu again, announced again.
    tap(kSecondCrumb[0], kSecondCrumb[1]);
    EXPECT_EQ(embroideryCard(), 0);
    EXPECT_EQ(requests(), (Lines{"Mode 3,163"}));
}

TEST_F(SetupWindowEmbroidery, theMenuEntries_openTheirCards)
{
    const struct {
        int x;
        int y;
        // The card numbers don't follow the order of the entries on screen: the third entry of the
        // first row opens card 7.
        int card;
    } entries[] = {{90, 83, 1},   {240, 83, 2}, {390, 83, 7},  {90, 155, 5}, {240, 155, 4},
                   {390, 155, 8}, {90, 225, 6}, {240, 225, 3}, {390, 225, 9}};
    for (const auto& entry : entries) {
        openEmbroidery();
        // The area keeps the page last shown, so from the second round on the tap would land on
        // the previous entry's page without this.
        selectCard(window().embroideryDeck(), 0);
        tap(entry.x, entry.y);
        EXPECT_EQ(embroideryCard(), entry.card) << entry.x << "," << entry.y;
        enter(0, 0);
    }
}

TEST_F(SetupWindowEmbroidery, theEmbroideryDials_labelStepAndTurnLikeTheSewingOnes)
{
    openPage(kThreadTensionEntry);
    const struct {
        // The label shows ten times the value: 0.025 reads "0.25" and 0.1 reads "1.0".
        float value;
        const char* text;
    } labels[] = {{0.025f, "0.25"}, {0.05f, "0.5"}, {0.1f, "1.0"}};
    for (const auto& label : labels) {
        publish(kEbyThreadTension, label.value);
        EXPECT_EQ(textAt(kDial[0], kDial[1]), label.text) << label.value;
    }
    publish(kEbyThreadTension, 0.0f);
    turn(2, 24, 24);
    // 0.8 lies inside the limit of 1, so this checks the distance turned and not the stop at the
    // limit.
    EXPECT_NEAR(value(kEbyThreadTension), 0.8f, 1e-4);
    // The strip's left end sets the minimum.
    tap(288, 150);
    // The lines from the knob are still queued ahead of this one, so only the last is compared.
    EXPECT_EQ(changes().back(), "16=-1");

    tap(kSecondCrumb[0], kSecondCrumb[1]);
    tap(kSpeedLimitEntry[0], kSpeedLimitEntry[1]);
    publish(kEbySpeedLimit, 555.0f);
    changes();
    tap(kMinus[0], kMinus[1]);
    EXPECT_EQ(changes(), (Lines{"308=550"}));
    // Starts from the lower limit, so that the turn has to cross the whole range and end exactly
    // on the upper one.
    publish(kEbySpeedLimit, 100.0f);
    turn(1, 400, 360);
    EXPECT_EQ(value(kEbySpeedLimit), 1000.0f);
    // Bit 0 of the state marks a disabled control; the mask ignores the other bits.
    EXPECT_EQ(stateAt(kPlus[0], kPlus[1]) & 1, 1);
    changes();
    tap(kPlus[0], kPlus[1]);
    EXPECT_EQ(changes(), Lines{});
}

TEST_F(SetupWindowEmbroidery, theThreadCutterPage_togglesItsSwitches_andStepsTheTrimDistanceOnWholeNumbers)
{
    openPage(kThreadCutterEntry);
    ASSERT_EQ(embroideryCard(), 3);
    tap(399, 81);
    tap(399, 153);
    // The two switches start opposite, 136 on and 510 off, so one tap each gives 0 and 1.
    EXPECT_EQ(changes(), (Lines{"136=0", "510=1"}));
    publish(kTrimDistance, 2.9f);
    // The label cuts the fraction off, but the buttons don't step from the 2 it shows: 2.9 counts
    // as 3, so plus gives 4 and minus gives 2.
    EXPECT_EQ(textAt(348, 225), "2");
    tap(411, 225);
    EXPECT_EQ(changes(), (Lines{"778=4"}));
    // Set again because plus left the value at 4, from which minus would give 3.
    publish(kTrimDistance, 2.9f);
    tap(286, 225);
    EXPECT_EQ(changes(), (Lines{"778=2"}));
    // The dial restores the default and is disabled there.
    tap(348, 225);
    EXPECT_EQ(changes(), (Lines{"778=5"}));
    EXPECT_EQ(stateAt(348, 225) & 1, 1);
    turn(1, 24, 24);
    EXPECT_NEAR(value(kTrimDistance), 20.0f, 1e-4);
    // Hidden, the page lets go of the knobs.
    tap(kSecondCrumb[0], kSecondCrumb[1]);
    changes();
    // The distance stands at its upper limit of 20, so the knobs are turned downwards: a page
    // still holding them would show a change.
    turn(1, -24, 24);
    turn(2, -24, 24);
    EXPECT_EQ(changes(), Lines{});
}

TEST_F(SetupWindowEmbroidery, theListerWritesTheMonitoringAndEmbroideryPages_rowByRowAsTheTablesGiveThem)
{
    components({"EBY", "SWC"});
    enter(3, 1);
    const std::map<std::string, Lines> trees = transcribed(VXK_SETUPWIN_EMBROIDERY_TREE_FILE);
    const struct {
        const char* name;
        // A pointer to the window's getter, since the pages are spread over two decks.
        UIF::CUIFCardDeck* (UIM43::CUIWinSetup::*deck)() const;
        int card;
    } pages[] = {{"upper thread monitor", &UIM43::CUIWinSetup::monitoringDeck, 0},
                 {"thread monitors", &UIM43::CUIWinSetup::monitoringDeck, 1},
                 {"embroidery settings menu", &UIM43::CUIWinSetup::embroideryDeck, 0},
                 {"embroidery thread tension", &UIM43::CUIWinSetup::embroideryDeck, 1},
                 {"embroidery speed limit", &UIM43::CUIWinSetup::embroideryDeck, 2},
                 {"embroidery thread cutter", &UIM43::CUIWinSetup::embroideryDeck, 3}};
    for (const auto& page : pages) {
        // Checked first because at() throws for a missing name; this way the failure names the
        // page.
        ASSERT_TRUE(trees.contains(page.name)) << page.name;
        UIF::CUIFCardDeck* const deck = (window().*page.deck)();
        EXPECT_EQ(pageLines(deck->card(static_cast<std::size_t>(page.card))->widget()), trees.at(page.name))
            << page.name;
    }
}

}  // namespace
}  // namespace setupwintest
