// The reset area: the menu's operations by the machine's components and its sub-mode request at every showing, the disabled buttons of empty catalogs, the dialogs setting the reset kind as they show, their confirm sending the reset of that kind, cancel and close returning to the menu without a request, the area opening on its menu; the area against its transcribed rows.
#include "SetupAreaFixture.h"

#include "PARI/CMsgPARResetParameterToFactory.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"
#include "UICUtil/CUIModelResetToFactory.h"
#include "UIF/CUIFBarGraph.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace setupwintest {
namespace {

// The setup menu's machine-settings button with neither component, with the
// embroidery module only, and with both; the machine-settings menu's reset
// button.
constexpr int kMachineButtonA[] = {6 + 161 + 72, 42 + 114 + 51};
constexpr int kMachineButtonC[] = {6 + 311 + 72, 42 + 114 + 51};
constexpr int kResetButton[] = {6 + 11 + 72, 42 + 114 + 51};
constexpr int kMachineCrumb[] = {75, 22};
// The dialogs' buttons.
constexpr int kConfirm[] = {336 + 41 + 2, 208 + 22};
constexpr int kCancel[] = {257 + 38, 208 + 22};
constexpr int kClose[] = {392 + 19, 15 + 19};

constexpr int kResetCard = 5;

// An operation button as a layout places it: its help key, the middle of
// its rectangle on the screen and the dialog it opens.
struct SButton {
    const char* help;
    int x;
    int y;
    int dialog;
};
constexpr SButton row(const char* help, int x, int dialog)
{
    return {help, x + 60, 112 + 33, dialog};
}
constexpr SButton column(const char* help, int x, int y, int dialog)
{
    return {help, x + 110, y + 33, dialog};
}

// The reset requests the confirms send: "Reset <scope>" and
// "Stitch settings <level>,<argument>".
class CResets : public PARI::CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactoryReceiver,
                public SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsReceiver {
public:
    void onMsgPARResetParameterToFactory(const PARI::CMsgPARResetParameterToFactory& message) override
    {
        log.add("Reset " + std::to_string(message.getAppScope()));
    }
    void onMsgSWCResetStitchSettings(const SWCI::CMsgSWCResetStitchSettings& message) override
    {
        log.add("Stitch settings " + std::to_string(message.getLevel()) + "," + std::to_string(message.getArgument()));
    }

    testsupport::CLineLog log;
};

class SetupWindowReset : public SetupAreaFixture {
protected:
    void SetUp() override
    {
        SetupAreaFixture::SetUp();
        m_resets = makeOn<CResets>(m_peerThread);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_resets);
        SetupAreaFixture::TearDown();
    }
    // The reset menu shown; the requests before it taken.
    void openReset(std::set<std::string> names = {})
    {
        const bool both = names.contains("EBY") && names.contains("SWC");
        components(std::move(names));
        openMenu();
        const int* machine = both ? kMachineButtonC : kMachineButtonA;
        tap(machine[0], machine[1]);
        requests();
        tap(kResetButton[0], kResetButton[1]);
        ASSERT_EQ(shown(window().machineSettingsDeck()), kResetCard);
    }
    UIF::CUIFCardDeck* resetDeck() { return window().resetDeck(); }
    int resetCard() { return shown(resetDeck()); }
    float resetKind()
    {
        float kind = -1.0f;
        runOn(m_thread, [&] { kind = window().getModelResetToFactory()->value(); });
        return kind;
    }
    Lines resets()
    {
        settle();
        return m_resets->log.take();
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

    std::unique_ptr<CResets> m_resets;
};

TEST_F(SetupWindowReset, theMenuOffersTheOperationsOfTheMachinesComponents_andAsksForItsSubModeWhenShown)
{
    const struct {
        std::set<std::string> names;
        std::vector<SButton> buttons;
    } layouts[] = {
        {{}, {row("w4951", 29, 1), row("w4922", 180, 4), row("w4924", 330, 6)}},
        {{"EBY"}, {row("w4952", 29, 2), row("w4953", 180, 3), row("w4923", 330, 5)}},
        {{"EBY", "SWC"},
         {column("w4951", 17, 50, 1), column("w4952", 17, 121, 2), column("w4953", 17, 192, 3),
          column("w4922", 242, 50, 4), column("w4923", 242, 121, 5), column("w4924", 242, 192, 6)}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.buttons.size() == 6 ? "full" : layout.buttons[0].help);
        openReset(layout.names);
        EXPECT_EQ(requests(), (Lines{"Mode 3,118"}));
        EXPECT_EQ(resetCard(), 0);
        for (const SButton& button : layout.buttons) {
            EXPECT_STREQ(helpAt(button.x, button.y), button.help);
        }
        // The free space of "MyDesign" in the title row, 4 pixels left of its
        // background.
        auto* bar = dynamic_cast<UIF::CUIFBarGraph*>(widgetAt(295 + 10, 3 + 20));
        ASSERT_NE(bar, nullptr);
        runOn(m_thread, [&] { EXPECT_EQ(bar->getRect().left, 291); });
        enter(0, 0);
    }
}

// Without a personal program or designs on the cards the deleting buttons
// are disabled and open nothing; the resets always open their dialogs.
TEST_F(SetupWindowReset, theDeletionsOfEmptyCatalogsAreDisabled_theResetsOpenTheirDialogsOnTheRelease)
{
    openReset({"EBY", "SWC"});
    requests();
    for (const SButton& button :
         {column("w4951", 17, 50, 1), column("w4952", 17, 121, 2), column("w4953", 17, 192, 3)}) {
        SCOPED_TRACE(button.help);
        EXPECT_EQ(stateAt(button.x, button.y), 1);
        tap(button.x, button.y);
        EXPECT_EQ(resetCard(), 0);
    }
    for (const SButton& button :
         {column("w4922", 242, 50, 4), column("w4923", 242, 121, 5), column("w4924", 242, 192, 6)}) {
        SCOPED_TRACE(button.help);
        EXPECT_EQ(stateAt(button.x, button.y), 0);
        press(button.x, button.y);
        EXPECT_EQ(resetCard(), 0);
        release(button.x, button.y);
        EXPECT_EQ(resetCard(), button.dialog);
        tap(kCancel[0], kCancel[1]);
    }
    EXPECT_EQ(requests(), (Lines{"Mode 3,118", "Mode 3,118", "Mode 3,118"}));
}

// Each reset dialog sets the reset kind as it shows; cancel and close keep
// it, send nothing and show the menu, which asks for its sub mode again.
TEST_F(SetupWindowReset, theDialogsSetTheResetKindAsTheyShow_cancelAndCloseOnlyReturnToTheMenu)
{
    openReset({"EBY", "SWC"});
    requests();
    EXPECT_EQ(resetKind(), 2.0f);
    const struct {
        SButton button;
        const int* back;
        float kind;
    } dialogs[] = {
        {column("w4922", 242, 50, 4), kCancel, 0.0f},
        {column("w4923", 242, 121, 5), kClose, 1.0f},
        {column("w4924", 242, 192, 6), kCancel, 2.0f},
        {column("w4923", 242, 121, 5), kCancel, 1.0f},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.button.help);
        tap(dialog.button.x, dialog.button.y);
        EXPECT_EQ(resetKind(), dialog.kind);
        EXPECT_EQ(requests(), Lines{});
        // On the release.
        press(dialog.back[0], dialog.back[1]);
        EXPECT_EQ(resetCard(), dialog.button.dialog);
        release(dialog.back[0], dialog.back[1]);
        EXPECT_EQ(resetCard(), 0);
        EXPECT_EQ(resetKind(), dialog.kind);
        EXPECT_EQ(requests(), (Lines{"Mode 3,118"}));
    }
    // The personal programs' dialog deletes both kinds' programs: it sets
    // "both" as it shows, whatever was shown before.
    selectCard(resetDeck(), 1);
    EXPECT_EQ(resetKind(), 2.0f);
    EXPECT_EQ(resets(), Lines{});
}

TEST_F(SetupWindowReset, eachResetConfirmed_sendsTheResetOfItsScope_andReturnsToTheMenu)
{
    openReset({"EBY", "SWC"});
    requests();
    const struct {
        SButton button;
        Lines sent;
    } dialogs[] = {
        {column("w4922", 242, 50, 4), {"Reset 8", "Stitch settings 2,1"}},
        {column("w4923", 242, 121, 5), {"Reset 4"}},
        {column("w4924", 242, 192, 6), {"Reset 12", "Stitch settings 2,1"}},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.button.help);
        tap(dialog.button.x, dialog.button.y);
        ASSERT_EQ(resetCard(), dialog.button.dialog);
        press(kConfirm[0], kConfirm[1]);
        EXPECT_EQ(resets(), Lines{});
        release(kConfirm[0], kConfirm[1]);
        EXPECT_EQ(resetCard(), 0);
        Lines sent = resets();
        std::sort(sent.begin(), sent.end());
        EXPECT_EQ(sent, dialog.sent);
        EXPECT_EQ(requests(), (Lines{"Mode 3,118"}));
    }
}

TEST_F(SetupWindowReset, theAreaAlwaysOpensOnItsMenu)
{
    openReset({"EBY", "SWC"});
    tap(242 + 110, 50 + 33);
    ASSERT_EQ(resetCard(), 4);
    // Dialogs have no crumbs: the group's menu shown from outside.
    selectCard(window().machineSettingsDeck(), 0);
    requests();
    tap(kResetButton[0], kResetButton[1]);
    EXPECT_EQ(resetCard(), 0);
    EXPECT_EQ(requests(), (Lines{"Mode 3,118"}));
    // The menu's crumb leads back to the group's menu.
    tap(kMachineCrumb[0], kMachineCrumb[1]);
    EXPECT_EQ(shown(window().machineSettingsDeck()), 0);
}

TEST_F(SetupWindowReset, theListerWritesTheResetArea_rowByRowAsTheTablesGiveThem)
{
    enter(3, 1);
    const std::map<std::string, Lines> trees = transcribed(VXK_SETUPWIN_RESET_TREE_FILE);
    ASSERT_TRUE(trees.contains("reset area"));
    EXPECT_EQ(pageLines(window().machineSettingsDeck()->card(kResetCard)->widget()), trees.at("reset area"));
}

}  // namespace
}  // namespace setupwintest
