// The sound settings page: the sub mode it announces, the sound switch saving once released, the beep grid dead while sound is off and its buttons following what the parameters' owner reports, the fabric warning's stepping button, the rows by the machine's components, and the page against its transcribed rows.
#include "SetupAreaFixture.h"

namespace setupwintest {
namespace {

constexpr std::int32_t kSoundOn = 84;
constexpr std::int32_t kStitchBeep = 85;
constexpr std::int32_t kFunctionBeep = 86;
constexpr std::int32_t kFabricBeep = 101;

// The setup menu's sound button with neither component and with both.
constexpr int kSoundButtonA[] = {6 + 11 + 72, 42 + 114 + 51};
constexpr int kSoundButtonC[] = {6 + 161 + 72, 42 + 114 + 51};
constexpr int kSwitch[] = {118, 153};
constexpr int kSecondCrumb[] = {90, 22};
// A tile of the beep grid (deck at (165, 48)): rows 0 to 2, columns 0 to 4.
constexpr int beepX(int column)
{
    return 165 + 63 + 46 * column + 22;
}
constexpr int beepY(int row)
{
    constexpr int kRowY[] = {14, 85, 156};
    return 48 + kRowY[row] + 22;
}
constexpr int kFabricButton[] = {beepX(4), beepY(2)};

class SetupWindowSound : public SetupAreaFixture {
protected:
    void SetUp() override
    {
        SetupAreaFixture::SetUp();
        define(kSoundOn, EKind::kBool, 0.0f, 0.0f, 1.0f);
        define(kStitchBeep, EKind::kLong, 2.0f, 0.0f, 10.0f);
        define(kFunctionBeep, EKind::kLong, 1.0f, 0.0f, 10.0f);
        define(kFabricBeep, EKind::kLong, 1.0f, 0.0f, 3.0f);
    }
    void openSound(std::set<std::string> names = {})
    {
        const bool both = names.contains("EBY") && names.contains("SWC");
        components(std::move(names));
        openMenu();
        const int* button = both ? kSoundButtonC : kSoundButtonA;
        tap(button[0], button[1]);
    }
    // The page's first deck: the beep types'.
    UIF::CUIFCardDeck* beepDeck()
    {
        UIF::CUIFCardDeck* found = nullptr;
        runOn(m_thread, [&] {
            for (PegThing* child = window().pageDeck()->card(4)->widget()->getFirstChild();
                 child != nullptr && found == nullptr; child = child->getNext()) {
                found = dynamic_cast<UIF::CUIFCardDeck*>(child);
            }
        });
        return found;
    }
    // The width of the innermost widget shown at (x, y): a hidden widget
    // leaves the point to its parent.
    int widthAt(int x, int y)
    {
        int width = 0;
        PegThing* const widget = widgetAt(x, y);
        runOn(m_thread, [&] { width = widget != nullptr ? widget->getRect().width() : 0; });
        return width;
    }
    // The columns of a row that look selected.
    std::vector<int> selectedColumns(int row)
    {
        std::vector<int> columns;
        for (int column = 0; column < 5; ++column) {
            if (stateAt(beepX(column), beepY(row)) == 2) {
                columns.push_back(column);
            }
        }
        return columns;
    }
};

TEST_F(SetupWindowSound, thePage_asksForMessageAndAudio_andItsCrumbLeavesItOnScreen)
{
    openSound();
    EXPECT_EQ(selected(window().pageDeck()), 4);
    EXPECT_EQ(requests(), (Lines{"Mode 3,165"}));
    // The crumb opens the sewing-settings menu behind the page.
    selectCard(window().sewingDeck(), 3);
    tap(kSecondCrumb[0], kSecondCrumb[1]);
    EXPECT_EQ(selected(window().sewingDeck()), 0);
    EXPECT_EQ(selected(window().pageDeck()), 4);
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(SetupWindowSound, theFirstCrumb_showsTheSetupMenuOnPress_andTheHomeButtonAsksForHomeOnRelease)
{
    openSound();
    press(20, 22);
    EXPECT_EQ(selected(window().pageDeck()), 0);
    release(20, 22);
    selectPage(4);
    requests();
    press(456, 22);
    EXPECT_EQ(requests(), Lines{});
    release(456, 22);
    EXPECT_EQ(requests(), (Lines{"Mode 3,183"}));
}

TEST_F(SetupWindowSound, withSoundOff_theGridIsDead_theSwitchBringsItToLife_andSavesOnRelease)
{
    openSound({"SWC", "ASL"});
    ASSERT_NE(beepDeck(), nullptr);
    EXPECT_EQ(shown(beepDeck()), 0);
    changes();
    requests();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            tap(beepX(column), beepY(row));
        }
    }
    EXPECT_EQ(changes(), Lines{});
    EXPECT_EQ(requests(), Lines{});

    press(kSwitch[0], kSwitch[1]);
    EXPECT_EQ(changes(), (Lines{"84=1"}));
    EXPECT_EQ(requests(), Lines{});
    release(kSwitch[0], kSwitch[1]);
    EXPECT_EQ(requests(), (Lines{"Save"}));
    EXPECT_EQ(shown(beepDeck()), 1);
    EXPECT_EQ(stateAt(kSwitch[0], kSwitch[1]), 2);
    // The current beep types look selected.
    EXPECT_EQ(selectedColumns(0), (std::vector<int>{1}));
    EXPECT_EQ(selectedColumns(1), (std::vector<int>{0}));
    // Switched off from outside, the grid is dead again.
    publish(kSoundOn, 0.0f);
    EXPECT_EQ(shown(beepDeck()), 0);
}

TEST_F(SetupWindowSound, aBeepButton_asksForItsValue_andLooksSelectedOnlyOnceTheOwnerReportsIt)
{
    publish(kSoundOn, 1.0f);
    openSound();
    requests();
    changes();
    const struct {
        int row;
        int column;
        std::int32_t id;
        float value;
        const char* change;
    } beeps[] = {
        {0, 2, kStitchBeep, 3.0f, "85=3"},
        {0, 4, kStitchBeep, 0.0f, "85=0"},
        {1, 3, kFunctionBeep, 4.0f, "86=4"},
    };
    for (const auto& beep : beeps) {
        SCOPED_TRACE(beep.change);
        const std::vector<int> before = selectedColumns(beep.row);
        m_store->hold(true);
        tap(beepX(beep.column), beepY(beep.row));
        EXPECT_EQ(changes(), (Lines{beep.change}));
        EXPECT_EQ(selectedColumns(beep.row), before);
        m_store->hold(false);
        publish(beep.id, beep.value);
        EXPECT_EQ(selectedColumns(beep.row), (std::vector<int>{beep.column}));
    }
    // No beep button saves: only the window's hiding does.
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(SetupWindowSound, theFabricWarningButton_stepsByOne_andWrapsFromTheMaximumToTheMinimum)
{
    publish(kSoundOn, 1.0f);
    openSound({"ASL"});
    changes();
    requests();
    // Pressed look while the warning is off (0), normal otherwise.
    EXPECT_EQ(stateAt(kFabricButton[0], kFabricButton[1]), 2);
    const char* const expected[] = {"101=2", "101=3", "101=0", "101=1"};
    for (const char* change : expected) {
        tap(kFabricButton[0], kFabricButton[1]);
        EXPECT_EQ(changes(), (Lines{change}));
    }
    publish(kFabricBeep, 0.0f);
    EXPECT_EQ(stateAt(kFabricButton[0], kFabricButton[1]), 0);
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(SetupWindowSound, theRows_followTheMachinesComponents)
{
    const struct {
        std::set<std::string> components;
        bool fabricRow;
        int firstRowPicture;
    } cases[] = {
        {{}, false, 0},
        {{"SWC"}, false, 1},
        {{"ASL"}, true, 0},
        {{"EBY", "SWC", "ASL"}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.components));
        enter(0, 0);
        for (const float sound : {0.0f, 1.0f}) {
            publish(kSoundOn, sound);
            openSound(c.components);
            // The fabric row's picture and its tile or button.
            EXPECT_EQ(widthAt(165 + 14 + 18, 48 + 147 + 31) == 37, c.fabricRow) << sound;
            EXPECT_EQ(widthAt(kFabricButton[0], kFabricButton[1]) == 44, c.fabricRow) << sound;
            if (sound != 0.0f) {
                changes();
                tap(kFabricButton[0], kFabricButton[1]);
                EXPECT_EQ(changes().empty(), !c.fabricRow);
            }
            // The first row: the stitch picture with the sewing controller.
            UIF::CUIFCardDeck* const pictures = deckAt(165 + 13 + 18, 48 + 5 + 31);
            ASSERT_NE(pictures, nullptr);
            ASSERT_NE(pictures, beepDeck());
            EXPECT_EQ(shown(pictures), c.firstRowPicture) << sound;
            enter(0, 0);
        }
    }
}

TEST_F(SetupWindowSound, theListerWritesTheSoundPage_rowByRowAsTheTableGivesIt)
{
    components({"SWC", "ASL"});
    enter(3, 1);
    const std::map<std::string, Lines> trees = transcribed(VXK_SETUPWIN_SOUND_TREE_FILE);
    ASSERT_TRUE(trees.contains("sound"));
    EXPECT_EQ(pageLines(window().pageDeck()->card(4)->widget()), trees.at("sound"));
}

}  // namespace
}  // namespace setupwintest
