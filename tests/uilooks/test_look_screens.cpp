// A gallery of looks on the headless kit, compared with reference pictures: frames, fills and lines, an ellipse,
// a labelled value, a held button that has no look of its own for being held, and the embroidery shades and looks
// drawn under both of their names, and a pattern plate over pictures drawn in memory.
#include "WidgetFixture.h"

#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/sewing/SewingLooks.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPanel.h"
#include "UIF/IUIFTextProvider.h"

#include "support/screen/MemoryPictures.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace lookstest {
namespace {

using widgettest::CNumberModel;

class LooksScreens : public widgettest::WidgetFixture {
protected:
    std::uint32_t pixel(int x, int y) { return m_screen.getPixel(x, y) & 0xFFFFFFu; }
    // A white page under the gallery.
    void page()
    {
        auto* background = new UIF::CUIFPanel(0, 0, 480, 272);
        background->visualAspect(0)->fillColor().setRgb(255, 255, 255);
        background->visualAspect(0)->setFrameStyle(1);
        show(background);
    }
};

TEST_F(LooksScreens, gallery_greyPanel_ellipse_labelledValue_matchReference)
{
    page();
    auto* grey = new UIF::CUIFPanel(10, 10, 100, 40);
    UIM43::styleGreyPanel(grey);
    show(grey);
    auto* ellipse = new UIF::CUIFPanel(130, 10, 100, 40);
    UIM43::CUIWinSewing::sewStyle104(ellipse);
    show(ellipse);
    auto* offset = new UIF::CUIFPanel(10, 70, 200, 30, new CNumberModel(12.0f));
    UIM43::CUIWinSewing::sewStyle187(offset);
    show(offset);
    auto* thread = new UIF::CUIFPanel(250, 70, 200, 40);
    UIM43::CUIWinSewing::sewStyle190(thread);
    show(thread);
    auto* degrees = new UIF::CUIFPanel(10, 120, 100, 30, new CNumberModel(45.0f));
    UIM43::CUIWinSewing::sewStyle295(degrees);
    show(degrees);
    EXPECT_TRUE(expectScreen("gallery.png"));

    // Grey fill inside a darker grey one-pixel line.
    EXPECT_EQ(pixel(10, 10), pegRgb(128, 128, 128));
    EXPECT_EQ(pixel(109, 49), pegRgb(128, 128, 128));
    EXPECT_EQ(pixel(60, 30), pegRgb(192, 192, 192));
    // A yellow outline on the ellipse's left and top, nothing filled inside.
    EXPECT_EQ(pixel(130, 30), pegRgb(255, 255, 0));
    EXPECT_EQ(pixel(180, 10), pegRgb(255, 255, 0));
    EXPECT_EQ(pixel(180, 30), pegRgb(255, 255, 255));
}

TEST_F(LooksScreens, labelledValue_startsSixPixelsAfterTheLabelsEnd)
{
    page();
    auto* offset = new UIF::CUIFPanel(10, 70, 200, 30, new CNumberModel(12.0f));
    UIM43::CUIWinSewing::sewStyle187(offset);
    show(offset);
    auto* label = new UIF::CUIFPanel(10, 120, 200, 30);
    UIM43::CUIWinSewing::sewStyle187(label);
    show(label);
    // The columns with ink in each widget's band (inside the octagon).
    auto inkColumns = [&](int top) {
        std::vector<int> columns;
        for (int x = 12; x < 208; ++x) {
            for (int y = top + 2; y < top + 28; ++y) {
                if (pixel(x, y) == pegRgb(0, 0, 0)) {
                    columns.push_back(x);
                    break;
                }
            }
        }
        return columns;
    };
    const std::vector<int> withValue = inkColumns(70);
    const std::vector<int> labelOnly = inkColumns(120);
    ASSERT_FALSE(labelOnly.empty());
    ASSERT_GT(withValue.size(), labelOnly.size());
    // The label is the same in both; the value's first ink lies beyond the label's
    // last ink by the 6-pixel offset at least.
    EXPECT_TRUE(std::equal(labelOnly.begin(), labelOnly.end(), withValue.begin()));
    EXPECT_GE(withValue[labelOnly.size()], labelOnly.back() + 6);
}

TEST_F(LooksScreens, heldButtonWithoutAHeldLook_showsItsSelectedLook)
{
    page();
    auto* button = new UIF::CUIFActionButton(50, 50, 80, 40);
    UIM43::styleWhiteSelected(button);
    button->visualAspect(0)->fillColor().setRgb(192, 192, 192);
    show(button);
    EXPECT_EQ(pixel(90, 70), pegRgb(192, 192, 192));
    press(90, 70);
    EXPECT_TRUE(expectScreen("held_button.png"));
    // The selected look's white line, the toolkit's blue fill of a held button.
    EXPECT_EQ(pixel(50, 50), pegRgb(255, 255, 255));
    EXPECT_EQ(pixel(90, 70), pegRgb(34, 153, 255));
    release(90, 70);
    EXPECT_EQ(pixel(90, 70), pegRgb(192, 192, 192));
}

TEST_F(LooksScreens, percentLook_valueStandsLeftOfThePercent_andTheNeverDrawnNoteShowsNothing)
{
    page();
    auto* percent = new UIF::CUIFPanel(10, 10, 200, 30, new CNumberModel(75.0f));
    UIM43::CUIWinSewing::sewStyle040(percent);
    show(percent);
    auto* note = new UIF::CUIFPanel(10, 60, 200, 30);
    UIM43::CUIWinSewing::sewStyle017(note);
    show(note);
    EXPECT_TRUE(expectScreen("sewing_percent_note.png"));

    auto inkColumns = [&](int left, int top) {
        std::vector<int> columns;
        for (int x = left; x < left + 200; ++x) {
            for (int y = top; y < top + 30; ++y) {
                if (pixel(x, y) != pegRgb(255, 255, 255)) {
                    columns.push_back(x);
                    break;
                }
            }
        }
        return columns;
    };
    // "%" ends 30 pixels from the right edge (nothing beyond it); the value stands left of it, a gap between.
    const std::vector<int> percentInk = inkColumns(10, 10);
    ASSERT_GE(percentInk.size(), 2u);
    EXPECT_LE(percentInk.back(), 10 + 200 - 30);
    EXPECT_GT(percentInk.back(), 10 + 200 - 30 - 10);
    EXPECT_LT(percentInk.front(), percentInk.back() - 10);
    std::size_t widestGap = 0;
    for (std::size_t i = 1; i < percentInk.size(); ++i) {
        widestGap = std::max<std::size_t>(widestGap, static_cast<std::size_t>(percentInk[i] - percentInk[i - 1]));
    }
    EXPECT_GE(widestGap, 3u);
    // The note's text has no colour and its panel lies beyond the widget: nothing is drawn.
    EXPECT_TRUE(inkColumns(10, 60).empty());
}

TEST_F(LooksScreens, embroideryHalfShade_keepsAboutHalfTheColour_andASecondNameDrawsAsItsNumberedLook)
{
    page();
    auto* field = new UIF::CUIFPanel(0, 0, 480, 120);
    field->visualAspect(0)->fillColor().setRgb(200, 100, 40);
    field->visualAspect(0)->setFrameStyle(1);
    show(field);
    auto* half = new UIF::CUIFPanel(10, 10, 100, 40);
    UIM43::styleEbyShadeHalf(half);
    show(half);
    auto* shade = new UIF::CUIFPanel(130, 10, 100, 40);
    UIM43::styleEbyShade(shade);
    show(shade);
    auto* shadeNumbered = new UIF::CUIFPanel(250, 10, 100, 40);
    UIM43::ebyStyle082(shadeNumbered);
    show(shadeNumbered);
    auto* halfOnWhite = new UIF::CUIFPanel(370, 130, 100, 40);
    UIM43::styleEbyShadeHalf(halfOnWhite);
    show(halfOnWhite);
    auto* endurance = new UIF::CUIFPanel(10, 130, 160, 40);
    UIM43::styleEbyEnduranceTestButton(endurance);
    show(endurance);
    auto* enduranceNumbered = new UIF::CUIFPanel(190, 130, 160, 40);
    UIM43::ebyStyle024(enduranceNumbered);
    show(enduranceNumbered);
    auto* card = new UIF::CUIFPanel(10, 190, 200, 30);
    UIM43::styleEbyTextNoModuleOrHoop(card);
    show(card);
    auto* cardNumbered = new UIF::CUIFPanel(250, 190, 200, 30);
    UIM43::ebyStyle084(cardNumbered);
    show(cardNumbered);
    EXPECT_TRUE(expectScreen("eby_shades_and_names.png"));

    // 127 of 255 kept: about half of each channel, on the field and on white.
    auto near = [](std::uint32_t colour, int red, int green, int blue) {
        auto channel = [&](int shift, int want) {
            return std::abs(static_cast<int>((colour >> shift) & 0xFF) - want) <= 2;
        };
        return channel(16, red) && channel(8, green) && channel(0, blue);
    };
    EXPECT_TRUE(near(pixel(60, 30), 100, 50, 20)) << std::hex << pixel(60, 30);
    EXPECT_TRUE(near(pixel(420, 150), 127, 127, 127)) << std::hex << pixel(420, 150);
    // Outside the shade the field keeps its colour.
    EXPECT_EQ(pixel(60, 60), pegRgb(200, 100, 40));
    // 76 of 255 kept by the plain shade: darker than the half shade.
    EXPECT_TRUE(near(pixel(180, 30), 60, 30, 12)) << std::hex << pixel(180, 30);

    // Pixel for pixel the same under either name.
    auto sameAs = [&](int left, int top, int width, int height, int otherLeft, int otherTop) {
        int inked = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (pixel(left + x, top + y) != pixel(otherLeft + x, otherTop + y)) {
                    return -1;
                }
                inked += pixel(left + x, top + y) != pegRgb(255, 255, 255) ? 1 : 0;
            }
        }
        return inked;
    };
    EXPECT_GT(sameAs(130, 10, 100, 40, 250, 10), 0);
    EXPECT_GT(sameAs(10, 130, 160, 40, 190, 130), 0);
    EXPECT_GT(sameAs(10, 190, 200, 30, 250, 190), 0);
    // The card's text is red.
    bool red = false;
    for (int x = 10; x < 210 && !red; ++x) {
        for (int y = 190; y < 220 && !red; ++y) {
            red = pixel(x, y) == pegRgb(255, 0, 0);
        }
    }
    EXPECT_TRUE(red);
}

// A degree on the colour wheel: its number as the value, chosen or not.
class CDegreeModel : public UIF::CUIFDefaultPresentationModel {
public:
    explicit CDegreeModel(float degrees) : m_number(new CNumberModel::CNumber(degrees)) { m_number->retain(); }
    ~CDegreeModel() override { m_number->release(); }
    UIF::IUIFNumericValueProvider* numericValueProvider() override { return m_number; }

private:
    CNumberModel::CNumber* m_number;
};

TEST_F(LooksScreens, chosenDegreeButton_isAnEllipseDarkenedOverItsCellWithWhiteText_underEitherName)
{
    page();
    auto* field = new UIF::CUIFPanel(0, 0, 480, 120);
    field->visualAspect(0)->fillColor().setRgb(200, 100, 40);
    field->visualAspect(0)->setFrameStyle(1);
    show(field);
    auto* named = new CDegreeModel(45.0f);
    auto* numbered = new CDegreeModel(45.0f);
    auto* byName = new UIF::CUIFPanel(20, 20, 70, 70, named);
    UIM43::styleEbyColorWheelDegreeButton(byName);
    show(byName);
    auto* byNumber = new UIF::CUIFPanel(120, 20, 70, 70, numbered);
    UIM43::ebyStyle257(byNumber);
    show(byNumber);
    named->setSelected(true);
    numbered->setSelected(true);
    pump();
    EXPECT_TRUE(expectScreen("eby_degree_button_chosen.png"));

    auto near = [](std::uint32_t colour, int red, int green, int blue) {
        auto channel = [&](int shift, int want) {
            return std::abs(static_cast<int>((colour >> shift) & 0xFF) - want) <= 2;
        };
        return channel(16, red) && channel(8, green) && channel(0, blue);
    };
    // Inside the ellipse 51 of 255 of the field is kept; the cell's corners lie outside it and keep the field.
    EXPECT_TRUE(near(pixel(30, 55), 40, 20, 8)) << std::hex << pixel(30, 55);
    EXPECT_TRUE(near(pixel(55, 25), 40, 20, 8)) << std::hex << pixel(55, 25);
    EXPECT_EQ(pixel(21, 21), pegRgb(200, 100, 40));
    EXPECT_EQ(pixel(88, 88), pegRgb(200, 100, 40));
    // The value is written in white inside the ellipse.
    int white = 0;
    for (int y = 20; y < 90; ++y) {
        for (int x = 20; x < 90; ++x) {
            white += pixel(x, y) == pegRgb(255, 255, 255) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 0);
    // Pixel for pixel the same under the numbered name.
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 70; ++x) {
            ASSERT_EQ(pixel(20 + x, 20 + y), pixel(120 + x, 20 + y)) << x << "," << y;
        }
    }
}

// A pattern plate's model: the pattern's picture by name and its number as the text, with the flags a plate has.
class CPatternModel : public UIF::CUIFDefaultPresentationModel {
public:
    CPatternModel(const char* picture, const char* number) : m_text(new UIF::CUIFSimpleTextProvider(number, true))
    {
        m_picture = UIF::getBitmapProvider(picture);
        m_picture->retain();
        m_text->retain();
    }
    ~CPatternModel() override
    {
        m_text->release();
        m_picture->release();
    }
    UIF::IUIFBitmapProvider* bitmapProvider() override { return m_picture; }
    UIF::IUIFTextProvider* textProvider() override { return m_text; }

private:
    UIF::IUIFBitmapProvider* m_picture{nullptr};
    UIF::IUIFTextProvider* m_text{nullptr};
};

TEST_F(LooksScreens, patternPlate_showsAPlatePerState_thePatternAtForty_andItsNumberAtSeventeenTwelve)
{
    // Plates of the plate's own size in three colours; the disabled one has a black corner that its key leaves out.
    testsupport::CMemoryPictures pictures;
    UIF::IUIFBitmapStreamFactory* previous = UIF::bitmapStreamFactory();
    UIF::setBitmapStreamFactory(&pictures);
    pictures.streams["BUTTONPATTERNPERSONALCOMBIDIMMED"] = testsupport::framedPicture(196, 64, 90, 200, 90);
    pictures.streams["BUTTONPATTERNPERSONALCOMBISEL"] = testsupport::framedPicture(196, 64, 250, 200, 60);
    std::vector<PegColor> disabled;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 196; ++x) {
            disabled.push_back(x < 10 && y < 10 ? pegRgb(0, 0, 0) : pegRgb(120, 60, 160));
        }
    }
    pictures.streams["BUTTONPATTERNPERSONALCOMBIDISABLED"] = testsupport::pngPicture(196, 64, disabled);
    pictures.streams["PATTERNPICTURE"] = testsupport::framedPicture(30, 30, 220, 30, 30);

    page();
    const int left = 10;
    const int tops[] = {10, 90, 170};
    std::vector<CPatternModel*> models;
    for (const int top : tops) {
        auto* model = new CPatternModel("PATTERNPICTURE", "12");
        models.push_back(model);
        auto* plate = new UIF::CUIFPanel(left, top, 196, 64, model);
        UIM43::CUIWinSewing::sewStyle044(plate);
        show(plate);
    }
    models[1]->setEnabled(false);
    models[2]->setSelected(true);
    pump();
    EXPECT_TRUE(expectScreen("sewing_pattern_plates.png"));

    // The plate of each state, undimmed; the disabled plate's black corner is left out, the page shows there.
    EXPECT_EQ(pixel(left + 150, tops[0] + 50), pegRgb(90, 200, 90));
    EXPECT_EQ(pixel(left + 150, tops[1] + 50), pegRgb(120, 60, 160));
    EXPECT_EQ(pixel(left + 3, tops[1] + 3), pegRgb(255, 255, 255));
    EXPECT_EQ(pixel(left + 150, tops[2] + 50), pegRgb(250, 200, 60));
    // The pattern's picture (its white border left out) starts 40 pixels from the left, centred in height: drawn
    // as it is while enabled, dimmed while disabled.
    for (const int top : {tops[0], tops[2]}) {
        EXPECT_EQ(pixel(left + 41, top + 32), pegRgb(220, 30, 30)) << top;
        EXPECT_NE(pixel(left + 39, top + 32), pegRgb(220, 30, 30)) << top;
    }
    const std::uint32_t dimmed = pixel(left + 41, tops[1] + 32);
    EXPECT_NE(dimmed, pegRgb(220, 30, 30));
    EXPECT_NE(dimmed, pegRgb(120, 60, 160));
    // The number in black from (17, 12) on, left of the picture, in all three states.
    for (const int top : tops) {
        int firstColumn = 1000;
        int firstRow = 1000;
        for (int y = top; y < top + 64; ++y) {
            for (int x = left; x < left + 40; ++x) {
                if (pixel(x, y) == pegRgb(0, 0, 0)) {
                    firstColumn = std::min(firstColumn, x - left);
                    firstRow = std::min(firstRow, y - top);
                }
            }
        }
        EXPECT_GE(firstColumn, 17) << top;
        EXPECT_LE(firstColumn, 19) << top;
        EXPECT_GE(firstRow, 12) << top;
        EXPECT_LE(firstRow, 16) << top;
    }
    UIF::setBitmapStreamFactory(previous);
}

}  // namespace
}  // namespace lookstest
