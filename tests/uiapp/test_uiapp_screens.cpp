// The screen each run mode leaves: the stand-in windows of the screen areas, the switch between them and the redraw of a window that is built already.
#include "UiAppFixture.h"

#include "UIM43/embroidery/CUISubAppEmbroidery.h"
#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/popups/CUIWinWelcome.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

namespace uiapptest {
namespace {

class UiAppScreens : public UiAppFixture {};

struct SModeScreen {
    std::int32_t runMode;
    std::int32_t subMode;
    const char* picture;
};

// Each screen area's window (the setup window on its hourglass until a kit tick, the service window on its start
// menu) or stand-in; the stitch regulator's window shows its side bar and pages with these tests' missing-picture
// marks (its wallpaper picture is not in their resources); the production test and a run mode without a screen area
// leave the screen white.
constexpr SModeScreen kModeScreens[] = {
    {0, 0, "sewing_window.png"}, {6, 6, "zrg_window.png"},      {1, 0, "embroidery_window.png"},
    {3, 1, "setup_window.png"},  {2, 1, "service_program.png"}, {4, 0, "white.png"},
    {8, 0, "white.png"},         {5, 0, "white.png"},
};

TEST_F(UiAppScreens, eachRunMode_showsItsScreenAreasWindow_afterSewing)
{
    for (const SModeScreen& one : kModeScreens) {
        SCOPED_TRACE(std::to_string(one.runMode) + " " + std::to_string(one.subMode));
        enter(0);
        enter(one.runMode, one.subMode);
        EXPECT_TRUE(expectScreen(one.picture));
    }
}

TEST_F(UiAppScreens, setupOverSewing_andBack_showsSewingAgain)
{
    enter(0);
    EXPECT_TRUE(expectScreen("sewing_window.png"));
    enter(3, 1);
    EXPECT_TRUE(expectScreen("setup_window.png"));
    enter(0);
    EXPECT_TRUE(expectScreen("sewing_window.png"));
    // One screen area's window at a time, over the welcome window that stays below.
    std::size_t children = 0;
    for (PegThing* child = m_root->getFirstChild(); child != nullptr; child = child->getNext()) {
        children += child != m_app->welcomeWindow()->root() ? 1 : 0;
    }
    EXPECT_EQ(children, 1u);
}

TEST_F(UiAppScreens, createWindowOfABuiltWindow_onlyAsksForTheRedraw_andCloseTwiceIsHarmless)
{
    enter(1);
    UIM43::CUIWinEmbroidery* window = m_app->embroidery()->window();
    PegThing* root = nullptr;
    runOn(m_thread, [&] {
        root = window->root();
        window->createWindow(m_root.get());
    });
    EXPECT_EQ(window->root(), root);
    PegMessage redraw;
    ASSERT_TRUE(m_queue.pop(redraw));
    EXPECT_EQ(redraw.type, PegMsg::kDraw);
    EXPECT_EQ(redraw.target, m_root.get());
    EXPECT_FALSE(m_queue.pop(redraw));
    runOn(m_thread, [&] {
        window->close();
        window->close();
    });
    EXPECT_FALSE(window->isOpen());
    ASSERT_TRUE(m_queue.pop(redraw));
    EXPECT_EQ(redraw.type, PegMsg::kDraw);
    EXPECT_FALSE(m_queue.pop(redraw));
    pump();
    EXPECT_TRUE(expectScreen("white.png"));
}

TEST_F(UiAppScreens, contrast_isKeptByTheScreen_andAChangeRedrawsTheWholeScreen)
{
    enter(0);
    ASSERT_EQ(m_screen.getInvalidCount(), 0);
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
    auto contrast = [&sender](PARI::CVariant* defaultValue, PARI::CVariant* value) {
        auto* parameter = new PARI::CParameter(UIM43::CUIMainApp::kDisplayContrastId, defaultValue);
        if (value != nullptr) {
            parameter->setValue(value);
        }
        sender.sendMsgPARParameterChanged(PARI::CParameterRef(parameter));
    };
    contrast(new PARI::CVariant(std::int32_t{50}), new PARI::CVariant(std::int32_t{25}));
    settle();
    EXPECT_EQ(m_screen.getContrast(), 50);
    EXPECT_EQ(m_screen.getInvalidRect(), m_screen.getRect());
    idle();
    // The same value again draws nothing.
    contrast(new PARI::CVariant(std::int32_t{50}), new PARI::CVariant(std::int32_t{25}));
    settle();
    EXPECT_EQ(m_screen.getInvalidCount(), 0);
    contrast(new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(std::int32_t{25}));
    settle();
    EXPECT_EQ(m_screen.getContrast(), 100);
    EXPECT_TRUE(expectScreen("sewing_window.png"));
}

}  // namespace
}  // namespace uiapptest
