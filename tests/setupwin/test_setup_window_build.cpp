// The setup window's build and close in the running application: one tree per entry into Setup, the redraw of a second build, the save of the settings on each hide, the decks of the frame as the sub mode moves.
#include "SetupWinFixture.h"

#include "UIM43/shared/CUIWinRoot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace setupwintest {
namespace {

class SetupWindowBuild : public SetupWinFixture {};

TEST_F(SetupWindowBuild, aSecondCreateWindow_postsOneRedraw_andMakesNoWidget)
{
    enter(3, 1);
    ASSERT_TRUE(window().isOpen());
    PegThing* const root = window().root();
    const Lines before = widgetLines(root);
    int redraws = 0;
    runOn(m_thread, [&] {
        window().createWindow(UIM43::screenRootWidget());
        PegMessage message;
        while (m_queue.pop(message)) {
            redraws += message.type == PegMsg::kDraw && message.target == m_root.get() ? 1 : 0;
            m_root->dispatch(message);
        }
    });
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(window().root(), root);
    EXPECT_EQ(widgetLines(root), before);
}

TEST_F(SetupWindowBuild, eachHideOfTheWindow_asksOnceForTheSettingsToBeSaved)
{
    enter(3, 1);
    const auto saves = [this] {
        const Lines lines = requests();
        return std::count(lines.begin(), lines.end(), "Save");
    };
    EXPECT_EQ(saves(), 0);
    enter(0, 0);
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(saves(), 1);
    enter(3, 1);
    enter(3, 183);
    EXPECT_EQ(saves(), 0);
    enter(1, 0);
    EXPECT_EQ(saves(), 1);
}

TEST_F(SetupWindowBuild, theModeDeck_followsTheSubMode_andOtherSubModesLeaveIt)
{
    enter(3, 1);
    UIF::CUIFCardDeck* const modes = window().modeDeck();
    // Setup::Default and Setup::Idle show the setup pages, the restore the
    // busy card, Home the home screen; a settings sub mode keeps the card.
    const struct {
        int subMode;
        int card;
    } steps[] = {{22, 1}, {162, 1}, {183, 2}, {1, 0}, {183, 2}, {162, 2}, {0, 0}};
    for (const auto& step : steps) {
        enter(3, step.subMode);
        EXPECT_EQ(shown(modes), step.card) << "sub mode " << step.subMode;
    }
}

TEST_F(SetupWindowBuild, theWindowDeck_showsTheHourglassOneTickAfterItIsShown_thenTheContent)
{
    enter(3, 1);
    UIF::CUIFCardDeck* const frame = window().windowDeck();
    EXPECT_EQ(shown(frame), 0);
    ticks(1);
    EXPECT_EQ(shown(frame), 1);
    ticks(3);
    EXPECT_EQ(shown(frame), 1);
}

TEST_F(SetupWindowBuild, closedAndBuiltAgain_theWindowOpensOnTheSetupMenu)
{
    components({"SWC", "EBY"});
    enter(3, 1);
    ticks(1);
    // The sewing-settings button of the six-button menu.
    tap(6 + 11 + 72, 42 + 8 + 51);
    EXPECT_EQ(selected(window().pageDeck()), 1);
    enter(0, 0);
    ASSERT_FALSE(window().isOpen());
    enter(3, 1);
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(selected(window().pageDeck()), 0);
}

}  // namespace
}  // namespace setupwintest
