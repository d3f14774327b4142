// Widgets of the service menus and pages drawn on the headless screen and read at named pixels: a menu tile normal,
// disabled and selected; a page key disabled; a status line's right end; the hoop entry pressed.
#include "ServiceStylesFixture.h"

#include "UIM43/service/ServiceStyles.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFPlacement.h"

#include <memory>
#include <vector>

namespace servicestyletest {
namespace {

constexpr PegColor kPageGrey = pegRgb(192, 192, 192);
constexpr PegColor kBlack = 0;
constexpr PegColor kWhite = pegRgb(255, 255, 255);
constexpr PegColor kDarkGrey = pegRgb(98, 98, 98);
constexpr PegColor kYellow = pegRgb(255, 255, 0);
constexpr PegColor kLetterBlue = pegRgb(34, 106, 255);
constexpr PegColor kTilePicture = pegRgb(200, 40, 40);
constexpr PegColor kDisabledPagePicture = pegRgb(30, 90, 200);

int channel(PegColor colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFFu);
}

class ServicePageStyleScreens : public ServiceStylesFixture {
protected:
    void SetUp() override
    {
        ServiceStylesFixture::SetUp();
        // A picture smaller than its key, framed in white (left out), so
        // that the key's face shows around it.
        m_pictures.streams["AS5-L"] = framedPicture(40, 24, 200, 40, 40);
        m_pictures.streams["PREVIOUS_PAGE_ENABLED"] = framedPicture(30, 20, 40, 160, 40);
        m_pictures.streams["PREVIOUS_PAGE_DISABLED"] = framedPicture(30, 20, 30, 90, 200);
        m_pictures.streams["BUTTONPANELHOOPSELECTIONNORMAL"] = framedPicture(30, 40, 40, 40, 160);
        m_page = new UIF::CUIFPanel(0, 0, 480, 272);
        UIM43::styleGreyBackground(m_page);
        show(m_page);
    }
    void TearDown() override
    {
        ServiceStylesFixture::TearDown();
        for (UIF::CUIFPresentationModel* model : m_models) {
            model->release();
        }
    }
    UIF::CUIFDefaultPresentationModel* model()
    {
        auto* made = new UIF::CUIFDefaultPresentationModel;
        made->retain();
        m_models.push_back(made);
        return made;
    }
    UIF::CUIFActionButton* button(UIM43::ServiceStyleFunction style, std::int16_t x, std::int16_t y, std::int16_t width,
                                  std::int16_t height, UIF::CUIFPresentationModel* buttonModel)
    {
        auto* made = new UIF::CUIFActionButton(x, y, width, height, buttonModel);
        style(made);
        m_page->add(made);
        pump();
        return made;
    }
    bool anyIn(int left, int top, int right, int bottom, PegColor colour) const
    {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (pixel(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
    // The last column from `left` to `right` with a pixel of `colour` in the rows; -1 when none.
    int lastColumnWith(int left, int top, int right, int bottom, PegColor colour) const
    {
        for (int x = right; x >= left; --x) {
            if (anyIn(x, top, x, bottom, colour)) {
                return x;
            }
        }
        return -1;
    }

    UIF::CUIFPanel* m_page{nullptr};
    std::vector<UIF::CUIFPresentationModel*> m_models;
};

// A menu tile (83 x 58) at three places: normal, disabled, selected.
TEST_F(ServicePageStyleScreens, menuTile_raisedYellow_disabledFlatAndDimmed_selectedSunkenWithItsLetterCentred)
{
    auto* disabled = model();
    disabled->setEnabled(false);
    auto* selected = model();
    selected->setSelected(true);
    button(UIM43::styleTileAs5L, 10, 10, 83, 58, model());
    button(UIM43::styleTileAs5L, 110, 10, 83, 58, disabled);
    button(UIM43::styleTileAs5L, 210, 10, 83, 58, selected);

    // Normal: yellow inside the raised bevel (white top edge, dark grey
    // right and bottom edges), the picture plain, the blue letter at the top left.
    EXPECT_EQ(pixel(10 + 5, 10 + 50), kYellow);
    EXPECT_EQ(pixel(10 + 40, 10), kWhite);
    EXPECT_EQ(pixel(10 + 82, 10 + 30), kDarkGrey);
    EXPECT_EQ(pixel(10 + 40, 10 + 57), kDarkGrey);
    EXPECT_EQ(pixel(10 + 41, 10 + 29), kTilePicture);
    EXPECT_TRUE(anyIn(10, 10, 10 + 25, 10 + 20, kLetterBlue));

    // Disabled: no fill, every edge the flat dark grey, the picture in greys
    // from 140 to 240, the letter unchanged.
    EXPECT_EQ(pixel(110 + 5, 10 + 50), kPageGrey);
    EXPECT_EQ(pixel(110 + 40, 10), kDarkGrey);
    EXPECT_EQ(pixel(110 + 82, 10 + 30), kDarkGrey);
    const PegColor dimmed = pixel(110 + 41, 10 + 29);
    EXPECT_EQ(channel(dimmed, 16), channel(dimmed, 8));
    EXPECT_EQ(channel(dimmed, 8), channel(dimmed, 0));
    EXPECT_GE(channel(dimmed, 0), 140);
    EXPECT_LE(channel(dimmed, 0), 240);
    EXPECT_TRUE(anyIn(110, 10, 110 + 25, 10 + 20, kLetterBlue));

    // Selected: the sunken bevel (black top edge, white bottom edge), grey
    // fill of the page, no picture, the letter black in the middle.
    EXPECT_EQ(pixel(210 + 40, 10), kBlack);
    EXPECT_EQ(pixel(210 + 40, 10 + 57), kWhite);
    EXPECT_EQ(pixel(210 + 5, 10 + 50), kPageGrey);
    EXPECT_FALSE(anyIn(210, 10, 210 + 82, 10 + 57, kTilePicture));
    EXPECT_FALSE(anyIn(210, 10, 210 + 82, 10 + 57, kLetterBlue));
    EXPECT_FALSE(anyIn(210 + 2, 10 + 2, 210 + 25, 10 + 15, kBlack));
    EXPECT_TRUE(anyIn(210 + 33, 10 + 20, 210 + 49, 10 + 37, kBlack));
}

// The disabled page key shows its own disabled picture, not a dimmed copy of the enabled one.
TEST_F(ServicePageStyleScreens, pageKeyDisabled_showsItsDisabledPictureUndimmed_onTheFlatFrameWithoutFill)
{
    auto* disabled = model();
    disabled->setEnabled(false);
    button(UIM43::stylePagePrevious, 161, 193, 60, 41, disabled);
    EXPECT_EQ(pixel(161 + 30, 193 + 20), kDisabledPagePicture);
    EXPECT_FALSE(anyIn(161, 193, 161 + 59, 193 + 40, pegRgb(40, 160, 40)));
    EXPECT_EQ(pixel(161 + 3, 193 + 38), kPageGrey);
    EXPECT_EQ(pixel(161 + 30, 193), kDarkGrey);
    EXPECT_EQ(pixel(161 + 30, 193 + 40), kDarkGrey);
    EXPECT_EQ(pixel(161 + 59, 193 + 20), kDarkGrey);
}

// "Calibration successful" in green on a 327-pixel card: its text ends 10 pixels inside the right edge.
TEST_F(ServicePageStyleScreens, calibrationSuccessful_isGreen_andEndsTenPixelsInsideTheRightEdge)
{
    constexpr PegColor kGreen = pegRgb(0, 128, 0);
    constexpr const char* kText = "Calibration successful";
    auto* card = new UIF::CUIFPanel(0, 226, 327, 46);
    UIM43::styleStatusCalibrationSuccessful(card);
    m_page->add(card);
    // The same text in the same font placed at the left edge of a second
    // panel shows where its ink ends within the text's width.
    auto* alone = new UIF::CUIFPanel(0, 100, 327, 46);
    UIF::CUIFPlacement left;
    left.set(0, 0, 1, 0, true);
    alone->visualAspect(0)->primaryText()->set(new UIF::CUIFSimpleTextProvider(kText, false), left,
                                               UIF::CUIFColor(0, 128, 0, 0), UIF::fontByIndex(5));
    m_page->add(alone);
    pump();

    const int width = UIF::fontByIndex(5)->getTextWidth(kText);
    const int inkEnd = lastColumnWith(0, 101, 326, 144, kGreen);
    ASSERT_GE(inkEnd, 0);
    // The text's right edge is column 326 - 10; its ink ends where it ends in the text.
    const int textLeft = 326 - 10 - width + 1;
    EXPECT_EQ(lastColumnWith(0, 227, 326, 270, kGreen), textLeft + inkEnd);
    EXPECT_FALSE(anyIn(326 - 9, 227, 326, 270, kGreen));
    EXPECT_FALSE(anyIn(0, 227, textLeft - 1, 270, kGreen));
}

// The hoop entry pressed (state 4): a plain green face around its normal picture.
TEST_F(ServicePageStyleScreens, hoopEntryPressed_isGreenAroundItsNormalPicture)
{
    auto* pressed = model();
    pressed->setPressed(true);
    button(UIM43::styleSkinHoopSelection, 101, 60, 62, 100, pressed);
    constexpr PegColor kGreen = pegRgb(0, 255, 0);
    EXPECT_EQ(pixel(101 + 2, 60 + 2), kGreen);
    EXPECT_EQ(pixel(101, 60), kGreen);
    EXPECT_EQ(pixel(101 + 60, 60 + 98), kGreen);
    EXPECT_EQ(pixel(101 + 31, 60 + 50), pegRgb(40, 40, 160));
}

}  // namespace
}  // namespace servicestyletest
