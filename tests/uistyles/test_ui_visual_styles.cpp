// The style sets and the wallpaper the GUI style chooses: which set a style value makes current, which picture it
// loads, what the sets give widgets, and the screen after a change of the style.
#include "StylesFixture.h"

#include "UICUtil/CUIModelFileContainerFile.h"
#include "UICUtil/CUIVisualStyleFactory.h"
#include "UICUtil/VisualStyleSets.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFVisualAspect.h"

#include <cstdio>
#include <string>

namespace stylestest {
namespace {

using UICUtil::CUIVisualStyleFactory;

// A GIF of one white pixel.
const std::string kGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
    "D\x01\x00;",
    43);

// Fixture for a factory that works on m_thread: the tests feed it style values by a direct call or
// by a published notice and read the outcome back with chosen().
class UiVisualStyles : public StylesFixture {
protected:
    void SetUp() override
    {
        StylesFixture::SetUp();
        makeArchive("ui_wallpapers.zip", wallpapers());
        m_factory = makeOn<CUIVisualStyleFactory>(m_thread);
    }
    void TearDown() override
    {
        // The factory goes on the thread it was made on, and before the base fixture is torn down,
        // since m_thread comes from there.
        destroyOn(m_thread, m_factory);
        StylesFixture::TearDown();
    }
    // The container lists its members by name: my_sea_, plain_ (no picture), sea_.
    virtual Entries wallpapers()
    {
        // Sorted, the names ending in "_" give the style values: 0 is my_sea_, 1 is plain_, 2 is
        // sea_. The pictures sea.gif, sea.png and my_sea.png differ in size (1x1, 4x4, 6x5), so
        // chosen() tells which one was loaded.
        return {{"sea_.png", pngFile(pegRgb(1, 1, 1))},         {"sea.gif", kGif},
                {"sea.png", pngFile(pegRgb(2, 2, 2), 4, 4)},    {"my_sea_.png", pngFile(pegRgb(3, 3, 3))},
                {"my_sea.png", pngFile(pegRgb(4, 4, 4), 6, 5)}, {"plain_.png", pngFile(pegRgb(5, 5, 5))}};
    }
    void select(std::int32_t value)
    {
        runOn(m_thread, [&] { m_factory->selectStyle(value); });
    }
    // "<set> <picture type> <width>x<height>"; "-" for what is not there.
    std::string chosen()
    {
        std::string text = m_factory->currentSetName().empty() ? "-" : m_factory->currentSetName();
        text += " " + (m_factory->wallpaperType().empty() ? std::string("-") : m_factory->wallpaperType());
        // wallpaper() is used without a null check: the provider has to exist even when no picture
        // is loaded, and only its bitmap may be null.
        const PegBitmap* picture = m_factory->wallpaper()->bitmap();
        text += picture != nullptr ? " " + std::to_string(picture->width) + "x" + std::to_string(picture->height)
                                   : std::string(" -");
        return text;
    }

    std::unique_ptr<CUIVisualStyleFactory> m_factory;
};

TEST_F(UiVisualStyles, styleValue_choosesTheThumbnailItsWallpaperAndTheSet)
{
    struct SCase {
        std::int32_t value;
        const char* expected;
    };
    // The order matters too: style 1 follows a loaded picture and must drop it, and the last case
    // returns to style 0 after values outside the list, so such a value must leave nothing behind.
    const SCase cases[] = {
        // The base name ends at the last "_".
        {0, "1 png 6x5"},
        // No picture for the thumbnail.
        {1, "0 - -"},
        // A GIF comes before the PNG of the same base name.
        {2, "1 gif 1x1"},
        // Past the list, before the list.
        {3, "0 - -"},
        {-1, "0 - -"},
        {0, "1 png 6x5"},
    };
    for (const SCase& c : cases) {
        select(c.value);
        EXPECT_EQ(chosen(), c.expected) << "style " << c.value;
        EXPECT_EQ(UIF::CUIFWidget::widgetStyler(), m_factory->styleSet(m_factory->currentSetName()))
            << "style " << c.value;
    }
    // In "my_sea_.png" the last "_" is at index 6, which leaves the first six characters; a name
    // without "_" has no base name and gives an empty string.
    EXPECT_EQ(CUIVisualStyleFactory::wallpaperBaseName("my_sea_.png"), "my_sea");
    EXPECT_EQ(CUIVisualStyleFactory::wallpaperBaseName("sea.png"), "");
}

TEST_F(UiVisualStyles, beforeAnyNotice_noSetIsCurrent_aMissingArchiveKeepsTheCurrentSet)
{
    EXPECT_EQ(UIF::CUIFWidget::widgetStyler(), nullptr);
    EXPECT_EQ(chosen(), "- - -");
    select(0);
    removeArchive("ui_wallpapers.zip");
    // With the archive in place style 1 would give "0 - -". Without it the selection changes
    // nothing: set, picture and styler stay those of style 0.
    select(1);
    EXPECT_EQ(chosen(), "1 png 6x5");
    EXPECT_EQ(UIF::CUIFWidget::widgetStyler(), m_factory->styleSet("1"));
}

// The test body does not call selectStyle(): the factory has to pick the value up from the notice.
// Each notice is pumped separately, so one redraw is counted per change.
TEST_F(UiVisualStyles, noticesOfTheStyleParameter_selectAndAskForOneWholeRedraw)
{
    publishStyle(2);
    EXPECT_EQ(chosen(), "1 gif 1x1");
    EXPECT_EQ(pump(), 1);
    publishStyle(1);
    EXPECT_EQ(chosen(), "0 - -");
    EXPECT_EQ(pump(), 1);
}

TEST_F(UiVisualStyles, closingTheFactory_isAContractBreach)
{
    runOn(m_thread, [&] { m_factory->close(); });
    ASSERT_EQ(assertions().size(), 1u);
    // The number is a source line, so an edit above the assertion in the factory's code changes
    // it.
    EXPECT_EQ(assertions()[0], (testsupport::CTestTraceController::SAssertion{"CUIVisualStyleFactory", 160}));
    clearAssertions();
}

TEST_F(UiVisualStyles, stylesModel_listsTheThumbnails_readsAndAsksForTheStyleParameter)
{
    runOn(m_thread, [&] {
        auto* styles = new CUIVisualStyleFactory::CModelStyles();
        // The model is reference counted: the test takes a reference before use and ends with
        // release() in place of delete.
        styles->retain();
        // No style was published, so the value is -1, which is no entry; the maximum is the last
        // index, 2 for three thumbnails.
        EXPECT_EQ(styles->value(), -1.0f);
        EXPECT_EQ(styles->maximum(), 2.0f);
        const auto* const plain = styles->fileAt(1);
        // EXPECT and not ASSERT: a failed ASSERT would leave the lambda before release(). The next
        // line therefore guards against null itself.
        EXPECT_NE(plain, nullptr);
        EXPECT_EQ(plain != nullptr ? plain->name() : "", "plain_.png");
        styles->setValue(2.0f);
        styles->release();
    });
    settle();
    EXPECT_EQ(m_owner->take(), std::vector<std::int32_t>{2});
}

// What one named style of a set gives a widget of its kind in state 0. The
// widget starts with frame 3, a fill (9, 9, 9) and both bitmaps in mode 9.
std::string styledLook(UIF::CUIFStyleSheet& sheet, UIF::CUIFWidget* widget, const char* name)
{
    widget->setName(name);
    auto* aspect = new UIF::CUIFVisualAspect(0);
    // Distinct starting values make an untouched attribute visible: it shows up in the result as
    // frame 3, fill 090909 or bitmap mode 9.
    aspect->setFrameStyle(3);
    aspect->fillColor().setRgb(9, 9, 9);
    aspect->backgroundBitmap()->setDrawMode(9);
    aspect->foregroundBitmap()->setDrawMode(9);
    widget->addVisualAspect(aspect);
    sheet.styleWidget(widget);
    const UIF::CUIFColor& fill = aspect->fillColor();
    char colour[16];
    std::snprintf(colour, sizeof(colour), "%06x", static_cast<unsigned>(fill.value() & 0xFFFFFFu));
    std::string text = "frame " + std::to_string(aspect->frameStyle()) + " fill ";
    // The order decides: an unused fill reads "off" whatever its colour, and blend mode 1 hides
    // the colour too.
    text += !fill.isUsed() ? "off" : (fill.blendMode() == 1 ? "see-through" : colour);
    // The starting aspect sets no frame colour, so a "line" part comes from the style. The buffer
    // can be used again because the fill's text is already copied.
    if (aspect->frameColor().isUsed()) {
        std::snprintf(colour, sizeof(colour), "%06x", static_cast<unsigned>(aspect->frameColor().value() & 0xFFFFFFu));
        text += std::string(" line ") + colour;
    }
    text += " bitmaps " + std::to_string(aspect->backgroundBitmap()->drawMode()) + "," +
            std::to_string(aspect->foregroundBitmap()->drawMode());
    return text;
}

TEST_F(UiVisualStyles, styleSets_giveEachKindTheLooksOfItsNamedStyles)
{
    struct SCase {
        const char* set;
        std::int32_t kind;
        const char* name;
        const char* expected;
    };
    // For example set "1" with "_3d" turns only the two bitmap modes from 9 to 1, while set "0"
    // with "_background" turns only the background mode from 9 to 3.
    const SCase cases[] = {
        {"0", UIF::CUIFPanel::kKind, "_dialog", "frame 3 fill ffff00 bitmaps 9,9"},
        {"1", UIF::CUIFPanel::kKind, "_dialog", "frame 3 fill off bitmaps 9,9"},
        {"0", UIF::CUIFPanel::kKind, "_delemiter", "frame 2 fill 626262 line 626262 bitmaps 9,9"},
        {"1", UIF::CUIFPanel::kKind, "_box", "frame 7 fill see-through line f5f5f5 bitmaps 9,9"},
        {"0", UIF::CUIFPanel::kKind, "_background", "frame 3 fill 090909 bitmaps 3,9"},
        {"1", UIF::CUIFPanel::kKind, "_3d", "frame 3 fill 090909 bitmaps 1,1"},
        // Unknown names and names of other kinds leave the widget as it is.
        {"0", UIF::CUIFPanel::kKind, "ok", "frame 3 fill 090909 bitmaps 9,9"},
        {"0", UIF::CUIFActionButton::kKind, "ok", "frame 4 fill c0c0c0 bitmaps 0,0"},
        {"0", UIF::CUIFActionButton::kKind, "list", "frame 4 fill ddddbb bitmaps 0,0"},
        {"1", UIF::CUIFActionButton::kKind, "scroll", "frame 4 fill see-through bitmaps 2,0"},
        {"1", UIF::CUIFActionButton::kKind, "list", "frame 4 fill see-through bitmaps 9,9"},
        {"0", UIF::CUIFValueButton::kKind, "swgmain", "frame 4 fill off bitmaps 0,0"},
        {"1", UIF::CUIFValueButton::kKind, "reset", "frame 4 fill see-through bitmaps 0,0"},
        {"1", UIF::CUIFValueButton::kKind, "ok", "frame 3 fill 090909 bitmaps 9,9"},
    };
    for (const SCase& c : cases) {
        UIF::CUIFWidget* widget = nullptr;
        if (c.kind == UIF::CUIFPanel::kKind) {
            widget = new UIF::CUIFPanel(0, 0, 20, 20);
        } else if (c.kind == UIF::CUIFActionButton::kKind) {
            widget = new UIF::CUIFActionButton(0, 0, 20, 20);
        } else {
            widget = new UIF::CUIFValueButton(0, 0, 20, 20);
        }
        // The sets are there without a selected style. The result of styleSet() is dereferenced
        // unchecked, so each set name in the table has to exist.
        EXPECT_EQ(styledLook(*m_factory->styleSet(c.set), widget, c.name), c.expected)
            << "set " << c.set << " kind " << c.kind << " " << c.name;
        delete widget;
    }
}

TEST_F(UiVisualStyles, wallpaperStyles_drawTheLoadedPicture_plainOnesNone)
{
    auto* panel = new UIF::CUIFPanel(0, 0, 20, 20);
    panel->setName("_wallpaper");
    auto* aspect = new UIF::CUIFVisualAspect(0);
    aspect->backgroundBitmap();
    panel->addVisualAspect(aspect);
    m_factory->styleSet("1")->styleWidget(panel);
    // No style is selected yet, so the provider has no picture at this point. The bitmap holds the
    // provider itself, and a picture loaded later is found through it.
    EXPECT_EQ(aspect->backgroundBitmap()->provider(), m_factory->wallpaper());
    EXPECT_EQ(aspect->backgroundBitmap()->drawMode(), 3);
    delete panel;
}

// The test window: a wallpaper panel over the screen, a dialog panel with an
// "ok" button, and a box.
class UiVisualStylesScreen : public UiVisualStyles {
protected:
    void SetUp() override
    {
        UiVisualStyles::SetUp();
        auto* wallpaper = new UIF::CUIFPanel(0, 0, 480, 272);
        wallpaper->setName("_wallpaper");
        wallpaper->addVisualAspect(look(pegRgb(100, 100, 100), 1));
        wallpaper->findVisualAspect(0)->backgroundBitmap();
        auto* dialog = new UIF::CUIFPanel(40, 40, 200, 150);
        dialog->setName("_dialog");
        dialog->addVisualAspect(look(pegRgb(0, 0, 200), 1));
        auto* ok = new UIF::CUIFActionButton(60, 60, 100, 40);
        ok->setName("ok");
        ok->addVisualAspect(look(pegRgb(0, 200, 0), 1));
        dialog->add(ok);
        auto* box = new UIF::CUIFPanel(270, 40, 170, 150);
        box->setName("_box");
        box->addVisualAspect(look(pegRgb(200, 0, 0), 1));
        wallpaper->add(dialog);
        wallpaper->add(box);
        m_root->add(wallpaper);
        // Draws the new tree now, so that the later pump() calls count the redraw of the style
        // change alone.
        pump();
    }
    // As shipped: a thumbnail without picture, then one with its wallpaper.
    Entries wallpapers() override
    {
        return {{"classic_.png", pngFile(pegRgb(5, 5, 5))},
                {"linen_.png", pngFile(pegRgb(6, 6, 6))},
                {"linen.png", stripedPng(pegRgb(90, 140, 190), pegRgb(60, 100, 150), 32, 32)}};
    }
    static UIF::CUIFVisualAspect* look(PegColor fill, std::uint32_t frame)
    {
        auto* aspect = new UIF::CUIFVisualAspect(0);
        // The shifts take red from bits 16 to 23, green from 8 to 15 and blue from the low byte;
        // the casts cut off the rest. pegRgb(0, 200, 0) gives green 200.
        aspect->fillColor().setRgb(static_cast<std::uint8_t>(fill >> 16), static_cast<std::uint8_t>(fill >> 8),
                                   static_cast<std::uint8_t>(fill));
        aspect->frameColor().setRgb(0, 0, 0);
        aspect->setFrameStyle(frame);
        return aspect;
    }
};

TEST_F(UiVisualStylesScreen, styleWithPicture_showsTheWallpaperSet_styleWithout_thePlainSet)
{
    // Before any notice no set styles the widgets, so this picture shows the colours given by
    // look().
    EXPECT_TRUE(expectScreen("styles_none.png"));
    publishStyle(1);
    EXPECT_EQ(m_factory->currentSetName(), "1");
    EXPECT_EQ(pump(), 1);
    EXPECT_TRUE(expectScreen("styles_wallpaper.png"));
    // Going from the wallpaper to the plain set also proves that the loaded picture leaves the
    // screen again.
    publishStyle(0);
    EXPECT_EQ(m_factory->currentSetName(), "0");
    EXPECT_EQ(pump(), 1);
    EXPECT_TRUE(expectScreen("styles_plain.png"));
}

}  // namespace
}  // namespace stylestest
