// Setup page widgets drawn with their styles at the places their pages give them: the calculator's keys and display,
// the close button and the breadcrumb bar, and the back kick page's breadcrumb whose icon moves while touched; with
// reference pictures in ref/.
#include "SetupStylesFixture.h"

#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/setup/SetupStyles.h"

#include "UICUtil/CUIModelText.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <algorithm>
#include <tuple>

namespace setupstyletest {
namespace {

constexpr PegColor kPage = 0x303030;
constexpr PegColor kKey = 0xC8C8C8;
constexpr PegColor kKeyPressed = 0x0064C8;
constexpr PegColor kDisplay = 0x000050;
constexpr PegColor kWhite = 0xFFFFFF;
constexpr PegColor kClose = 0xC80000;
constexpr PegColor kClosePressed = 0x00C800;
constexpr PegColor kFirst = 0x00A0A0;
constexpr PegColor kFollow = 0x00A000;
constexpr PegColor kCrumbIcon = 0xFF00FF;
constexpr PegColor kPageIcon = 0xFFFF00;
constexpr PegColor kSwitch = 0x505050;
constexpr PegColor kSlider = 0xE0E000;
constexpr PegColor kPlate = 0xC86400;
constexpr PegColor kPlatePressed = 0x0000C8;
constexpr PegColor kMenuIcon = 0x00FFFF;

class SetupPageStyleScreens : public SetupStylesFixture {
protected:
    void SetUp() override
    {
        SetupStylesFixture::SetUp();
        auto* page = new UIF::CUIFPanel(0, 0, 480, 272);
        page->visualAspect(0)->fillColor().setRgb(0x30, 0x30, 0x30);
        page->visualAspect(0)->setFrameStyle(1);
        m_page = show(page);
    }
    void TearDown() override
    {
        if (m_text != nullptr) {
            m_text->release();
        }
        SetupStylesFixture::TearDown();
    }

    // The calculator card's keys 1, 2 and 3 and its display over the
    // calculator's text model.
    void buildCalculator()
    {
        for (const char* name :
             {"BUTTONPANELCALCULATOR1NORMAL", "BUTTONPANELCALCULATOR2NORMAL", "BUTTONPANELCALCULATOR3NORMAL"}) {
            picture(name, 58, 52, kKey);
        }
        for (const char* name :
             {"BUTTONPANELCALCULATOR1PRESSED", "BUTTONPANELCALCULATOR2PRESSED", "BUTTONPANELCALCULATOR3PRESSED"}) {
            picture(name, 58, 52, kKeyPressed);
        }
        picture("INPUTFIELDTEXTCALCULATOR", 148, 39, kDisplay, kDisplay);
        m_text = new UICUtil::CUIModelText(1);
        m_text->retain();
        m_display = new UIF::CUIFActionButton(142, 10, 148, 39, m_text);
        UIM43::styleSetupInputFieldTextCalculator(m_display);
        m_page->add(m_display);
        struct SKey {
            int x;
            const char* digit;
            UIM43::SetupStyleFunction style;
        };
        for (const SKey& key : {SKey{137, "1", &UIM43::styleSetupButtonPanelCalculator1},
                                SKey{187, "2", &UIM43::styleSetupButtonPanelCalculator2},
                                SKey{237, "3", &UIM43::styleSetupButtonPanelCalculator3}}) {
            auto* button = new UIF::CUIFActionButton(static_cast<std::int16_t>(key.x), 172, 58, 52);
            key.style(button);
            button->addClickAction(UICUtil::CUIModelText::createActionAddText(m_text, key.digit));
            m_page->add(button);
        }
        m_root->invalidate();
        pump();
    }

    // The title bar of a page below the sewing settings: the setup item, two
    // menu items, the current page's item and the close deck.
    void buildTitleBar(UIM43::SetupStyleFunction secondItem)
    {
        picture("BUTTONPANELBREADCRUMBFIRST", 56, 39, kFirst, kFirst);
        picture("BUTTONPANELBREADCRUMBFOLLOW", 56, 39, kFollow, kFollow);
        picture("ICONBREADCRUMBSETUPNORMAL", 16, 16, kCrumbIcon, kCrumbIcon);
        picture("ICONBREADCRUMBSEWINGSETTINGSNORMAL", 16, 16, kCrumbIcon, kCrumbIcon);
        picture("ICONBREADCRUMBPROGRAMMABLEBUTTONSNORMAL", 16, 16, kCrumbIcon, kCrumbIcon);
        picture("ICONBREADCRUMBNEEDLESTOPNORMAL", 16, 16, kPageIcon, kPageIcon);
        picture("BUTTONPANELCLOSENORMAL", 39, 39, kClose, kClose);
        picture("BUTTONPANELCLOSEPRESSED", 39, 39, kClosePressed, kClosePressed);

        auto* setup = new UIF::CUIFActionButton(3, 3, 56, 39);
        UIM43::styleSetupIconBreadcrumbSetup_2(setup);
        m_page->add(setup);
        m_second = new UIF::CUIFActionButton(47, 3, 56, 39);
        secondItem(m_second);
        m_page->add(m_second);
        auto* third = new UIF::CUIFActionButton(91, 3, 56, 39);
        UIM43::styleSetupIconBreadcrumbProgrammableButtons(third);
        m_page->add(third);
        auto* holder = new UIF::CUIFPanel(135, 3, 56, 39);
        auto* current = new UIF::CUIFPanel(0, 0, 56, 39);
        UIM43::styleSetupIconBreadcrumbNeedleStop(current);
        holder->add(current);
        m_page->add(holder);

        auto* closeDeck = new UIF::CUIFCardDeck(437, 3, 39, 39);
        for (int card = 0; card < 2; ++card) {
            // A card that draws nothing would leave the deck hidden.
            auto* holderCard = new UIF::CUIFPanel(0, 0, 39, 39);
            UIM43::styleNormalFrameThin(holderCard);
            auto* close = new UIF::CUIFActionButton(0, 0, 39, 39);
            UIM43::styleSetupButtonPanelClose(close);
            holderCard->add(close);
            closeDeck->addCard(holderCard);
        }
        m_page->add(closeDeck);
        m_root->invalidate();
        pump();
    }

    // The rightmost column of `colour` inside the display.
    int lastColumnOf(PegColor colour)
    {
        for (int x = 289; x >= 142; --x) {
            for (int y = 10; y <= 48; ++y) {
                if (pixel(x, y) == colour) {
                    return x;
                }
            }
        }
        return -1;
    }
    int countInDisplay(PegColor colour)
    {
        int count = 0;
        for (int y = 10; y <= 48; ++y) {
            for (int x = 142; x <= 289; ++x) {
                count += pixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }

    UIF::CUIFPanel* m_page{nullptr};
    UICUtil::CUIModelText* m_text{nullptr};
    UIF::CUIFActionButton* m_display{nullptr};
    UIF::CUIFActionButton* m_second{nullptr};
};

TEST_F(SetupPageStyleScreens, calculatorKey_showsNormalAtRest_andPressedWhileHeld)
{
    buildCalculator();
    EXPECT_EQ(pixel(166, 198), kKey);
    press(166, 198);
    EXPECT_EQ(pixel(166, 198), kKeyPressed);
    // The neighbour stays at rest.
    EXPECT_EQ(pixel(216, 198), kKey);
    EXPECT_TRUE(expectScreen("setup_calculator_key_held.png"));
    release(166, 198);
    EXPECT_EQ(pixel(166, 198), kKey);
}

TEST_F(SetupPageStyleScreens, calculatorDisplay_showsOnlyItsBackgroundWhileEmpty_andTheTextWhiteAgainstItsRight)
{
    buildCalculator();
    m_text->setText("");
    pump();
    EXPECT_EQ(countInDisplay(kWhite), 0);
    EXPECT_EQ(countInDisplay(kDisplay), 148 * 39);

    // Kind 1 starts at "0" again once cleared; the first digit replaces it.
    m_text->setText("0");
    tap(166, 198);
    tap(216, 198);
    tap(266, 198);
    EXPECT_EQ(m_text->text(), "123");
    EXPECT_GT(countInDisplay(kWhite), 0);
    // Its last column 10 pixels inside the display's right edge (289): the
    // glyphs' own spacing may leave a few blank columns before it.
    const int last = lastColumnOf(kWhite);
    EXPECT_LE(last, 279);
    EXPECT_GE(last, 273);
    EXPECT_TRUE(expectScreen("setup_calculator_123.png"));
    // Right-aligned: a shorter text ends in the same column.
    m_text->setText("12");
    pump();
    EXPECT_EQ(m_text->text(), "12");
    EXPECT_EQ(lastColumnOf(kWhite), last);
}

TEST_F(SetupPageStyleScreens, closeButton_showsNormalAtRest_andPressedWhileTouched)
{
    buildTitleBar(&UIM43::styleSetupIconBreadcrumbSewingSettings_2);
    EXPECT_EQ(pixel(456, 22), kClose);
    press(456, 22);
    EXPECT_EQ(pixel(456, 22), kClosePressed);
    release(456, 22);
    EXPECT_EQ(pixel(456, 22), kClose);
}

TEST_F(SetupPageStyleScreens, breadcrumbItems_standAt3_47_91_135_eachOverlappingTheOneBefore)
{
    buildTitleBar(&UIM43::styleSetupIconBreadcrumbSewingSettings_2);
    EXPECT_TRUE(expectScreen("setup_title_bar.png"));
    // The setup item's plate from x 3, its icon 8 pixels in.
    EXPECT_EQ(pixel(3, 22), kFirst);
    EXPECT_EQ(pixel(10, 22), kFirst);
    EXPECT_EQ(pixel(11, 22), kCrumbIcon);
    EXPECT_EQ(pixel(2, 22), kPage);
    // Each further item from 44 pixels on, its icon 11 pixels in, over the
    // item before.
    for (const int left : {47, 91}) {
        EXPECT_EQ(pixel(left, 22), kFollow) << left;
        EXPECT_EQ(pixel(left + 10, 22), kFollow) << left;
        EXPECT_EQ(pixel(left + 11, 22), kCrumbIcon) << left;
    }
    EXPECT_EQ(pixel(135, 22), kFollow);
    EXPECT_EQ(pixel(146, 22), kPageIcon);
    EXPECT_EQ(pixel(190, 22), kFollow);
    EXPECT_EQ(pixel(191, 22), kPage);
    // From y 3 down 39 rows.
    EXPECT_EQ(pixel(100, 2), kPage);
    EXPECT_EQ(pixel(100, 3), kFollow);
    EXPECT_EQ(pixel(100, 41), kFollow);
    EXPECT_EQ(pixel(100, 42), kPage);
}

TEST_F(SetupPageStyleScreens, touchedBreadcrumb_movesItsIconOnlyWhereItsRowSaysSo)
{
    struct SCase {
        UIM43::SetupStyleFunction style;
        int touchedIconLeft;
    };
    // The back kick page's sewing-settings item: 11 to 4; the other pages':
    // the icon stays.
    for (const SCase& c : {SCase{&UIM43::styleSetupIconBreadcrumbSewingSettings, 51},
                           SCase{&UIM43::styleSetupIconBreadcrumbSewingSettings_2, 58}}) {
        buildTitleBar(c.style);
        EXPECT_EQ(pixel(58, 22), kCrumbIcon);
        EXPECT_EQ(pixel(57, 22), kFollow);
        press(80, 35);
        EXPECT_EQ(pixel(c.touchedIconLeft, 22), kCrumbIcon);
        EXPECT_EQ(pixel(c.touchedIconLeft - 1, 22), kFollow);
        if (c.style == &UIM43::styleSetupIconBreadcrumbSewingSettings) {
            EXPECT_TRUE(expectScreen("setup_back_kick_crumb_held.png"));
        }
        release(80, 35);
        EXPECT_EQ(pixel(58, 22), kCrumbIcon);
        EXPECT_EQ(pixel(57, 22), kFollow);
        m_page->remove(m_second);
        delete m_second;
        m_second = nullptr;
        // Drop the rest of the bar for the next case.
        while (PegThing* child = m_page->getFirstChild()) {
            m_page->remove(child);
            delete child;
        }
        pump();
    }
}

TEST_F(SetupPageStyleScreens, resultCards_blendTheirFillOverThePage_okGreenAndFailedRed)
{
    // The result deck's "ok" and "Failed!" cards, 67 x 34, over the page.
    auto* ok = new UIF::CUIFPanel(36, 27, 67, 34);
    UIM43::styleSetupOk(ok);
    m_page->add(ok);
    auto* failed = new UIF::CUIFPanel(136, 27, 67, 34);
    UIM43::styleSetupFailed(failed);
    m_page->add(failed);
    m_root->invalidate();
    pump();
    EXPECT_TRUE(expectScreen("setup_result_cards.png"));
    // Sampled beside the text, inside the drawn frame lines: between the
    // page (48, 48, 48) and the fill, nearer the page at alpha 76.
    for (const auto& [x, red, green] : {std::tuple{40, 0, 174}, std::tuple{140, 215, 0}}) {
        const PegColor sample = pixel(x, 44);
        const int r = static_cast<int>((sample >> 16) & 0xFFu);
        const int g = static_cast<int>((sample >> 8) & 0xFFu);
        const int b = static_cast<int>(sample & 0xFFu);
        EXPECT_NE(sample, kPage) << x;
        EXPECT_GE(r, std::min(48, red)) << x;
        EXPECT_LE(r, std::max(48, red)) << x;
        EXPECT_GE(g, std::min(48, green)) << x;
        EXPECT_LE(g, std::max(48, green)) << x;
        EXPECT_LE(b, 48) << x;
    }
}

TEST_F(SetupPageStyleScreens, switchSlider_standsRightAtRestAndLeftWhenSelected_andItsTwinTheOtherWayRound)
{
    picture("BUTTONPANELSWITCHBACKGROUND", 66, 40, kSwitch, kSwitch);
    picture("BUTTONPANELSWITCHSLIDER", 20, 36, kSlider, kSlider);
    auto* oneWay = new UIF::CUIFValueButton(20, 100, 66, 62);
    UIM43::styleSetupButtonPanelSwitchSlider(oneWay);
    m_page->add(oneWay);
    auto* otherWay = new UIF::CUIFValueButton(120, 100, 66, 62);
    UIM43::styleSetupButtonPanelSwitchSlider_2(otherWay);
    m_page->add(otherWay);
    m_root->invalidate();
    pump();
    EXPECT_TRUE(expectScreen("setup_switches_off.png"));
    // At rest: the slider at the right edge of one, the left edge of the other.
    EXPECT_EQ(pixel(85, 130), kSlider);
    EXPECT_EQ(pixel(20, 130), kSwitch);
    EXPECT_EQ(pixel(120, 130), kSlider);
    EXPECT_EQ(pixel(185, 130), kSwitch);
    // Selected: the value away from its reference value.
    oneWay->valueModel()->setValue(1.0f);
    otherWay->valueModel()->setValue(1.0f);
    pump();
    EXPECT_TRUE(expectScreen("setup_switches_on.png"));
    EXPECT_EQ(pixel(20, 130), kSlider);
    EXPECT_EQ(pixel(85, 130), kSwitch);
    EXPECT_EQ(pixel(185, 130), kSlider);
    EXPECT_EQ(pixel(120, 130), kSwitch);
}

TEST_F(SetupPageStyleScreens, machineSettingsButtons_touchedLanguageButtonsPlateMovesOneColumnLeft_othersStay)
{
    picture("BUTTONPANELMORESMALLNORMAL", 100, 60, kPlate, kPlate);
    picture("BUTTONPANELMORESMALLPRESSED", 100, 60, kPlatePressed, kPlatePressed);
    for (const char* icon : {"ICON_12_021_01NORMAL", "ICON_12_011_01NORMAL", "ICON_15_005_01NORMAL"}) {
        picture(icon, 20, 20, kMenuIcon, kMenuIcon);
    }
    // The language button at (11, 8), the information button at (311, 8) of
    // layout 2, the calculator button beside them (its own deck at (311, 114)).
    struct SButton {
        int x;
        int y;
        UIM43::SetupStyleFunction style;
        int touchedShift;
    };
    const SButton buttons[] = {{17, 50, &UIM43::styleSetupIcon12_021_01, 1},
                               {317, 50, &UIM43::styleSetupIcon12_011_01, 0},
                               {317, 156, &UIM43::styleSetupIcon15_005_01, 0}};
    for (const SButton& b : buttons) {
        auto* button =
            new UIF::CUIFActionButton(static_cast<std::int16_t>(b.x), static_cast<std::int16_t>(b.y), 145, 102);
        b.style(button);
        m_page->add(button);
    }
    m_root->invalidate();
    pump();
    for (const SButton& b : buttons) {
        // The plate's last column at rest: 1 pixel in from the right edge,
        // the calculator's at the edge.
        const int right = b.x + 144;
        const int restInset = b.style == &UIM43::styleSetupIcon15_005_01 ? 0 : 1;
        const int bottom = b.y + 101 - restInset;
        EXPECT_EQ(pixel(right - restInset, bottom), kPlate) << b.x << "," << b.y;
        EXPECT_EQ(pixel(right - restInset + 1, bottom), kPage) << b.x << "," << b.y;
        press(b.x + 72, b.y + 51);
        if (b.touchedShift != 0) {
            EXPECT_TRUE(expectScreen("setup_language_button_held.png"));
        }
        const int touchedRight = right - restInset - b.touchedShift;
        EXPECT_EQ(pixel(touchedRight, bottom), kPlatePressed) << b.x << "," << b.y;
        EXPECT_EQ(pixel(touchedRight + 1, bottom), kPage) << b.x << "," << b.y;
        release(b.x + 72, b.y + 51);
        EXPECT_EQ(pixel(right - restInset, bottom), kPlate) << b.x << "," << b.y;
    }
}

}  // namespace
}  // namespace setupstyletest
