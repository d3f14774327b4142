// Styled widgets of the setup window drawn on the headless kit: what a touched, a selected and a disabled button
// shows, a literal without colour, a thin frame without colours, and the first breadcrumb item's icon, with
// reference pictures in ref/.
#include "SetupStylesFixture.h"

#include "UIM43/setup/SetupStyles.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFPresentationModel.h"

namespace setupstyletest {
namespace {

constexpr PegColor kPage = 0xFFFFFF;
constexpr PegColor kModeSelection = 0x0000C8;
constexpr PegColor kModeIcon = 0xFF0000;
constexpr PegColor kFollow = 0x00A000;
constexpr PegColor kFollowIcon = 0xFF00FF;
constexpr PegColor kMenu = 0xC86400;
constexpr PegColor kMenuIcon = 0x0000FF;
constexpr PegColor kMenuIconDisabled = 0x00C0C0;
constexpr PegColor kMatrix = 0xFFFF00;
constexpr PegColor kLight = 0xDCDCDC;
constexpr PegColor kFirst = 0x00A0A0;

class SetupStyleScreens : public SetupStylesFixture {
protected:
    void SetUp() override
    {
        SetupStylesFixture::SetUp();
        // Black-keyed pictures are framed in black, the others in white, so
        // the frame is what the key takes out.
        picture("BUTTON_HOME_MODESELECTION-PRESSED", 40, 40, kModeSelection);
        picture("B2840", 20, 20, kModeIcon, 0x000000);
        picture("BUTTONPANELBREADCRUMBFOLLOW", 56, 39, kFollow);
        picture("ICONBREADCRUMBMACHINESETTINGSNORMAL", 20, 20, kFollowIcon, kFollowIcon);
        picture("BUTTON_PANEL_HOME_MENU-NORMAL", 50, 40, kMenu, kMenu);
        picture("ICON_HOMESCREEN_ICON_15_007_01-NORMAL", 20, 16, kMenuIcon, 0x000000);
        picture("ICON_HOMESCREEN_ICON_15_007_01-DISABLED", 20, 16, kMenuIconDisabled, 0x000000);
        picture("BUTTONSETUP4DISABLED", 44, 44, kLight);
        picture("BUTTONSETUPNORMAL", 44, 44, kLight);
        picture("PANELMAINMENUSETUPMATRIX", 40, 20, kMatrix, 0x000000);
        picture("BUTTONPANELBREADCRUMBFIRST", 40, 39, kFirst, kFirst);
        picture("ICONBREADCRUMBSETUPNORMAL", 16, 16, kFollowIcon, kFollowIcon);

        auto* page = new UIF::CUIFPanel(0, 0, 480, 272);
        page->visualAspect(0)->fillColor().setRgb(255, 255, 255);
        page->visualAspect(0)->setFrameStyle(1);
        show(page);
        m_mode = show(new UIF::CUIFActionButton(20, 20, 60, 60));
        UIM43::styleSetupB2840(m_mode);
        m_link = show(new UIF::CUIFActionButton(100, 20, 56, 39));
        UIM43::styleSetupIconBreadcrumbMachineSettings_3(m_link);
        m_menu = show(new UIF::CUIFActionButton(200, 20, 60, 50));
        UIM43::styleSetupIconHomescreenIcon15_007_01_2(m_menu);
        m_unlettered = show(new UIF::CUIFPanel(300, 20, 44, 44));
        UIM43::styleSetup4(m_unlettered);
        m_lettered = show(new UIF::CUIFPanel(360, 20, 44, 44));
        UIM43::styleSetup4Mm(m_lettered);
        m_matrix = show(new UIF::CUIFPanel(20, 120, 60, 40));
        UIM43::styleSetupPanelMainMenuSetupMatrix(m_matrix);
        m_first = show(new UIF::CUIFPanel(100, 120, 56, 39));
        UIM43::styleSetupIconBreadcrumbSetup_3(m_first);
        m_root->invalidate();
        pump();
    }

    // The pixels of a widget's rectangle that are not `colour`.
    int countOtherThan(UIF::CUIFWidget* widget, PegColor colour)
    {
        const PegRect rect = widget->getRect();
        int count = 0;
        for (int y = rect.top; y <= rect.bottom; ++y) {
            for (int x = rect.left; x <= rect.right; ++x) {
                count += pixel(x, y) != colour ? 1 : 0;
            }
        }
        return count;
    }
    int countOf(UIF::CUIFWidget* widget, PegColor colour)
    {
        const PegRect rect = widget->getRect();
        return (rect.right - rect.left + 1) * (rect.bottom - rect.top + 1) - countOtherThan(widget, colour);
    }

    UIF::CUIFActionButton* m_mode{nullptr};
    UIF::CUIFActionButton* m_link{nullptr};
    UIF::CUIFActionButton* m_menu{nullptr};
    UIF::CUIFPanel* m_unlettered{nullptr};
    UIF::CUIFPanel* m_lettered{nullptr};
    UIF::CUIFPanel* m_matrix{nullptr};
    UIF::CUIFPanel* m_first{nullptr};
};

TEST_F(SetupStyleScreens, normalLooks_matchReference)
{
    EXPECT_TRUE(expectScreen("setup_styles_normal.png"));
    // The mode-selection plate at the right and bottom edges, its icon centred.
    EXPECT_EQ(pixel(75, 75), kModeSelection);
    EXPECT_EQ(pixel(41, 75), kModeSelection);
    EXPECT_EQ(pixel(39, 75), kPage);
    EXPECT_EQ(pixel(50, 50), kModeIcon);
    // The breadcrumb link's icon 11 pixels from the item's left edge.
    EXPECT_EQ(pixel(111, 39), kFollowIcon);
    EXPECT_EQ(pixel(110, 39), kFollow);
    // The menu button enabled: its plate and icon as they are.
    EXPECT_EQ(pixel(255, 65), kMenu);
    EXPECT_EQ(pixel(230, 45), kMenuIcon);
}

TEST_F(SetupStyleScreens, touchedButton_showsItsTouchedLook_andSelected_showsNothingOfItsOwn)
{
    press(50, 50);
    // States 0 and 6 look alike: the same plate and icon while touched.
    EXPECT_EQ(pixel(75, 75), kModeSelection);
    EXPECT_EQ(pixel(50, 50), kModeIcon);
    release(50, 50);
    m_mode->model()->setSelected(true);
    pump();
    // Selected: only the page behind it.
    EXPECT_EQ(countOtherThan(m_mode, kPage), 0);
    m_mode->model()->setSelected(false);
    pump();
    EXPECT_EQ(pixel(50, 50), kModeIcon);
}

TEST_F(SetupStyleScreens, touchedButtonWithoutATouchedLook_showsItsSelectedLook)
{
    press(140, 39);
    // State 2 moves the icon to 4 pixels from the left edge.
    EXPECT_EQ(pixel(104, 39), kFollowIcon);
    EXPECT_EQ(pixel(103, 39), kFollow);
    EXPECT_EQ(pixel(124, 39), kFollow);
    release(140, 39);
    EXPECT_EQ(pixel(104, 39), kFollow);
    EXPECT_EQ(pixel(111, 39), kFollowIcon);
}

TEST_F(SetupStyleScreens, disabledCopy_drawsTheCopiedPlateGreyed_andTheNewIconAsItIs)
{
    m_menu->model()->setEnabled(false);
    pump();
    // (200, 100, 0) greyed: (200*30 + 100*59 + 0*11) / 100 = 119, halfway to white 187.
    EXPECT_EQ(pixel(255, 65), pegRgb(187, 187, 187));
    EXPECT_EQ(pixel(230, 45), kMenuIconDisabled);
    EXPECT_EQ(countOf(m_menu, kMenu), 0);
}

TEST_F(SetupStyleScreens, literalWithoutColour_isNotDrawn_whileTheSameTextInBlackIs)
{
    EXPECT_EQ(countOtherThan(m_unlettered, kLight), 4 * 44 - 4);
    EXPECT_EQ(countOf(m_unlettered, 0x000000), 0);
    EXPECT_GT(countOf(m_lettered, 0x000000), 0);
}

TEST_F(SetupStyleScreens, thinFrameWithoutColours_drawsNoBorder)
{
    // Only the centred picture: the panel's edges show the page.
    const PegRect rect = m_matrix->getRect();
    for (int x = rect.left; x <= rect.right; ++x) {
        EXPECT_EQ(pixel(x, rect.top), kPage) << x;
        EXPECT_EQ(pixel(x, rect.bottom), kPage) << x;
    }
    EXPECT_EQ(pixel(50, 140), kMatrix);
    EXPECT_EQ(countOf(m_matrix, kMatrix), 38 * 18);
}

TEST_F(SetupStyleScreens, firstBreadcrumbItem_showsItsIconEightPixelsFromItsLeftEdge)
{
    EXPECT_EQ(pixel(100, 139), kFirst);
    EXPECT_EQ(pixel(107, 139), kFirst);
    EXPECT_EQ(pixel(108, 139), kFollowIcon);
    EXPECT_EQ(pixel(123, 139), kFollowIcon);
    EXPECT_EQ(pixel(124, 139), kFirst);
}

TEST_F(SetupStyleScreens, touchedSelectedDisabled_matchReference)
{
    m_mode->model()->setSelected(true);
    m_menu->model()->setEnabled(false);
    pump();
    press(140, 39);
    EXPECT_TRUE(expectScreen("setup_styles_changed.png"));
    release(140, 39);
}

}  // namespace
}  // namespace setupstyletest
