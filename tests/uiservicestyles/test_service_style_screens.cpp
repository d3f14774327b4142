// Widgets styled by the service window's style functions, drawn on the headless screen: a letter key in its normal,
// disabled and selected faces, a cyan key selected, an info line with its value, a caption with the degree sign, and
// held keys.
#include "ServiceStylesFixture.h"

#include "UIM43/service/ServiceStyles.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"
#include "UIF/IUIFTextProvider.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace servicestyletest {
namespace {

// A plain model whose text the test gives.
class CTextModel : public UIF::CUIFDefaultPresentationModel {
public:
    explicit CTextModel(const char* text) : m_text(new UIF::CUIFSimpleTextProvider(text, false)) { m_text->retain(); }
    ~CTextModel() override { m_text->release(); }
    UIF::IUIFTextProvider* textProvider() override { return m_text; }

private:
    UIF::IUIFTextProvider* m_text;
};

constexpr PegColor kPageGrey = pegRgb(192, 192, 192);
constexpr PegColor kBlack = 0;

int channel(PegColor colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFFu);
}

// Each channel within `tolerance` of `expected`.
::testing::AssertionResult near(PegColor seen, PegColor expected, int tolerance)
{
    for (const int shift : {16, 8, 0}) {
        if (std::abs(channel(seen, shift) - channel(expected, shift)) > tolerance) {
            char text[80];
            std::snprintf(text, sizeof text, "seen %06X, expected %06X within %d", static_cast<unsigned>(seen),
                          static_cast<unsigned>(expected), tolerance);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

class ServiceStyleScreens : public ServiceStylesFixture {
protected:
    void SetUp() override
    {
        ServiceStylesFixture::SetUp();
        m_pictures.streams["AS3P"] = framedPicture(40, 24, 200, 40, 40);
        m_pictures.streams["SRC_BELTX"] = framedPicture(30, 20, 40, 160, 40);
        m_pictures.streams["AS6-C"] = framedPicture(30, 20, 40, 40, 160);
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
    template <typename M> M* model(M* made)
    {
        made->retain();
        m_models.push_back(made);
        return made;
    }
    // A key as the builder makes it: constructed with its model, styled, added.
    UIF::CUIFActionButton* key(UIM43::ServiceStyleFunction style, std::int16_t x, std::int16_t y,
                               UIF::CUIFPresentationModel* keyModel)
    {
        auto* button = new UIF::CUIFActionButton(x, y, 83, 58, keyModel);
        style(button);
        m_page->add(button);
        pump();
        return button;
    }
    UIF::CUIFPanel* panel(UIM43::ServiceStyleFunction style, std::int16_t x, std::int16_t y, std::int16_t width,
                          std::int16_t height, UIF::CUIFPresentationModel* panelModel)
    {
        auto* made = new UIF::CUIFPanel(x, y, width, height, panelModel);
        style(made);
        m_page->add(made);
        pump();
        return made;
    }
    // Whether a pixel of `colour` lies in the columns `left` to `right` of the rows `top` to `bottom`.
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
    // The first column from `left` to `right` with a pixel of `colour` in the rows; -1 when none.
    int firstColumnWith(int left, int top, int right, int bottom, PegColor colour) const
    {
        for (int x = left; x <= right; ++x) {
            if (anyIn(x, top, x, bottom, colour)) {
                return x;
            }
        }
        return -1;
    }

    UIF::CUIFPanel* m_page{nullptr};
    std::vector<UIF::CUIFPresentationModel*> m_models;
};

// The service window's letter key (frame 4, yellow, blue letter at the top
// left, picture centred) normal, disabled and selected.
TEST_F(ServiceStyleScreens, letterKey_normalDisabledSelected_andCyanKeySelected)
{
    auto* disabled = model(new UIF::CUIFDefaultPresentationModel);
    disabled->setEnabled(false);
    auto* selected = model(new UIF::CUIFDefaultPresentationModel);
    selected->setSelected(true);
    auto* cyanSelected = model(new UIF::CUIFDefaultPresentationModel);
    cyanSelected->setSelected(true);
    key(UIM43::styleKey4ePS2Interface, 10, 10, model(new UIF::CUIFDefaultPresentationModel));
    key(UIM43::styleKey4ePS2Interface, 103, 10, disabled);
    key(UIM43::styleKey4ePS2Interface, 196, 10, selected);
    key(UIM43::styleStartStopKey7oBeltTensionX, 289, 10, cyanSelected);
    EXPECT_TRUE(expectScreen("service_letter_keys.png"));

    // Normal: yellow inside the raised bevel, the picture's red, the blue letter.
    EXPECT_EQ(pixel(10 + 75, 10 + 50), pegRgb(255, 255, 0));
    EXPECT_EQ(pixel(10 + 40, 10), pegRgb(255, 255, 255));
    EXPECT_EQ(pixel(10 + 25, 10 + 20), pegRgb(200, 40, 40));
    EXPECT_TRUE(anyIn(10, 10, 10 + 30, 10 + 20, pegRgb(34, 106, 255)));
    // Disabled: no fill, the flat grey bevel, the picture dimmed to grey, the letter kept.
    EXPECT_EQ(pixel(103 + 75, 10 + 50), kPageGrey);
    EXPECT_EQ(pixel(103 + 40, 10), pegRgb(98, 98, 98));
    const PegColor dimmed = pixel(103 + 25, 10 + 20);
    EXPECT_NE(dimmed, pegRgb(200, 40, 40));
    EXPECT_EQ(channel(dimmed, 16), channel(dimmed, 8));
    EXPECT_EQ(channel(dimmed, 8), channel(dimmed, 0));
    EXPECT_TRUE(anyIn(103, 10, 103 + 30, 10 + 20, pegRgb(34, 106, 255)));
    // Selected: the sunken bevel, no fill, no picture, the letter alone in
    // black in the middle.
    EXPECT_EQ(pixel(196 + 75, 10 + 50), kPageGrey);
    EXPECT_EQ(pixel(196 + 25, 10 + 20), kPageGrey);
    EXPECT_EQ(pixel(196 + 40, 10), kBlack);
    EXPECT_FALSE(anyIn(196, 10, 196 + 82, 10 + 57, pegRgb(34, 106, 255)));
    EXPECT_TRUE(anyIn(196 + 30, 10 + 20, 196 + 52, 10 + 37, kBlack));
    // Cyan selected, with 2/255 of the page showing through.
    EXPECT_TRUE(near(pixel(289 + 75, 10 + 50), pegRgb(160, 240, 245), 2));
}

TEST_F(ServiceStyleScreens, infoLine_beginsItsValue15PixelsRightOfTheCaptionsLastColumn)
{
    panel(UIM43::styleInfoVersionSoftware, 10, 90, 300, 29, model(new CTextModel("4.5.1")));
    // The same value alone at the left edge shows where its first glyph's ink begins.
    auto* alone = new UIF::CUIFPanel(10, 140, 300, 29, model(new CTextModel("4.5.1")));
    UIF::CUIFPlacement left;
    left.set(0, 0, 1, 0, true);
    alone->visualAspect(0)->secondaryText()->set(nullptr, left, UIF::CUIFColor(0, 0, 0, 0), UIF::fontByIndex(5));
    m_page->add(alone);
    pump();
    EXPECT_TRUE(expectScreen("service_info_line.png"));

    const int bearing = firstColumnWith(10, 141, 309, 167, kBlack) - 10;
    ASSERT_GE(bearing, 0);
    const int captionLast = 10 + 7 + PegFont::builtin16().getTextWidth("Version Software:") - 1;
    EXPECT_TRUE(anyIn(17, 91, captionLast, 117, kBlack));
    // 14 blank columns, then the value's first column.
    EXPECT_FALSE(anyIn(captionLast + 1, 91, captionLast + 14, 117, kBlack));
    EXPECT_EQ(firstColumnWith(captionLast + 1, 91, 308, 117, kBlack), captionLast + 15 + bearing);
}

TEST_F(ServiceStyleScreens, positionCaption_showsTheDegreeSignAsOneGlyph)
{
    // Wider than on its page, so that the caption fits on one line in the test's font.
    panel(UIM43::stylePositionTopPaleLarge, 10, 130, 300, 29, model(new CTextModel("178")));
    EXPECT_TRUE(expectScreen("service_position_top.png"));

    const PegFont& font = PegFont::builtin16();
    const int withoutSign = font.getTextWidth("Position Top 180");
    const int withSign = font.getTextWidth("Position Top 180\xB0");
    ASSERT_GT(withSign, withoutSign);
    // The sign's ink stands in the one glyph cell after "180".
    EXPECT_TRUE(anyIn(13 + withoutSign, 131, 13 + withSign - 1, 157, kBlack));
    EXPECT_FALSE(anyIn(13 + withSign, 131, 13 + withSign + 8, 157, kBlack));
}

// A held key draws its fill in the held blue: a cyan-selected key over its
// selected face, a key with only a normal face over that face.
TEST_F(ServiceStyleScreens, heldKeys_drawTheirFillInTheHeldBlue_andTheirOwnColourOnRelease)
{
    key(UIM43::styleStartStopKey7cCheckEmbroideryXAxis, 10, 10, model(new UIF::CUIFDefaultPresentationModel));
    key(UIM43::styleYellowKey, 110, 10, model(new UIF::CUIFDefaultPresentationModel));
    for (const int left : {10, 110}) {
        EXPECT_EQ(pixel(left + 75, 10 + 50), pegRgb(255, 255, 0)) << left;
        press(left + 75, 10 + 50);
        EXPECT_EQ(pixel(left + 75, 10 + 50), pegRgb(34, 153, 255)) << left;
        release(left + 75, 10 + 50);
        EXPECT_EQ(pixel(left + 75, 10 + 50), pegRgb(255, 255, 0)) << left;
    }
    // While held, the first key shows its selected face: its letter stays at
    // the top left and its picture stays centred.
    press(10 + 75, 10 + 50);
    EXPECT_TRUE(anyIn(10, 10, 10 + 30, 10 + 20, pegRgb(34, 106, 255)));
    EXPECT_EQ(pixel(10 + 41, 10 + 29), pegRgb(40, 40, 160));
    release(10 + 75, 10 + 50);
}

}  // namespace
}  // namespace servicestyletest
