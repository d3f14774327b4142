// Style sheets: which named style a drawing widget takes, and what it copies.
#include "WidgetFixture.h"

#include "UIF/CUIFKindStyles.h"
#include "UIF/CUIFNamedStyle.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFStyleSheet.h"

namespace widgettest {
namespace {

using UIF::CUIFColor;
using UIF::CUIFKindStyles;
using UIF::CUIFNamedStyle;
using UIF::CUIFPanel;
using UIF::CUIFStyleSheet;

const CUIFColor kOriginal(10, 10, 10, 0);
const CUIFColor kStyled(200, 100, 50, 0);

CUIFNamedStyle* namedStyle(const char* name, std::uint32_t state = 0)
{
    auto* style = new CUIFNamedStyle(name);
    auto* aspect = new UIF::CUIFVisualAspect(state);
    aspect->fillColor() = kStyled;
    aspect->setFrameStyle(6);
    style->addAspect(aspect);
    return style;
}

class WidgetStyles : public WidgetFixture {
protected:
    void TearDown() override
    {
        // The styler is set for the widget class as a whole and points at `m_sheet`, a member of
        // this fixture. It is cleared here, or widgets of a later test would be styled through a
        // dangling pointer.
        UIF::CUIFWidget::setWidgetStyler(nullptr);
        WidgetFixture::TearDown();
    }
    // A panel named `panelName` holding a button named "ok".
    void build(const char* panelName)
    {
        // Names and aspects are set before the panel is shown. Tests that install the styler first
        // find the style in place when this returns; those that install it afterwards start from
        // the original looks.
        m_panel = new CUIFPanel(0, 0, 200, 100);
        m_panel->setName(panelName);
        m_panel->addVisualAspect(makeAspect(0, kOriginal, 1));
        m_button = new UIF::CUIFActionButton(10, 10, 50, 30);
        m_button->setName("ok");
        m_button->addVisualAspect(makeAspect(0, kOriginal, 4));
        m_panel->add(m_button);
        show(m_panel);
    }
    std::uint32_t fillOf(UIF::CUIFWidget* widget, std::uint32_t state = 0)
    {
        // Keeps the low 24 bits, so the top byte takes no part in comparisons. An aspect for
        // `state` must exist.
        return widget->findVisualAspect(static_cast<std::int32_t>(state))->fillColor().value() & 0xFFFFFFu;
    }

    CUIFStyleSheet m_sheet{"theme"};
    CUIFPanel* m_panel{nullptr};
    UIF::CUIFActionButton* m_button{nullptr};
};

// The button itself is called "ok", for which the sheet has no style, so the style it takes comes
// from the name of the panel around it. The panel keeps its colour because the sheet has no table
// for its kind.
TEST_F(WidgetStyles, buttonInNamedPanel_takesTheActionButtonKindsStyleOfThatName)
{
    auto* buttons = new CUIFKindStyles(UIF::CUIFActionButton::kKind);
    buttons->addNamedStyle(namedStyle("dialog"));
    m_sheet.addKindStyles(buttons);
    UIF::CUIFWidget::setWidgetStyler(&m_sheet);
    build("dialog");
    EXPECT_EQ(fillOf(m_button), kStyled.value() & 0xFFFFFFu);
    EXPECT_EQ(m_button->findVisualAspect(0)->frameStyle(), 6u);
    EXPECT_EQ(fillOf(m_panel), kOriginal.value() & 0xFFFFFFu);
}

// Both kinds get a style "_dialog", so the button would change too if it took its panel's name
// here as it does for "dialog".
TEST_F(WidgetStyles, underscoreName_stylesOnlyTheWidgetOfThatName)
{
    auto* buttons = new CUIFKindStyles(UIF::CUIFActionButton::kKind);
    buttons->addNamedStyle(namedStyle("_dialog"));
    auto* panels = new CUIFKindStyles(CUIFPanel::kKind);
    panels->addNamedStyle(namedStyle("_dialog"));
    m_sheet.addKindStyles(buttons);
    m_sheet.addKindStyles(panels);
    UIF::CUIFWidget::setWidgetStyler(&m_sheet);
    build("_dialog");
    EXPECT_EQ(fillOf(m_button), kOriginal.value() & 0xFFFFFFu);
    EXPECT_EQ(fillOf(m_panel), kStyled.value() & 0xFFFFFFu);
}

TEST_F(WidgetStyles, selfNamedWidget_isNeverStyled)
{
    auto* buttons = new CUIFKindStyles(UIF::CUIFActionButton::kKind);
    buttons->addNamedStyle(namedStyle("self"));
    buttons->addNamedStyle(namedStyle("dialog"));
    m_sheet.addKindStyles(buttons);
    UIF::CUIFWidget::setWidgetStyler(&m_sheet);
    build("dialog");
    m_button->setName("self");
    m_button->refresh(false);
    // `build` already styled the button through "dialog" while it was still named "ok". The colour
    // is put back by hand, so that a styling done during `idle` would show.
    m_button->findVisualAspect(0)->fillColor() = kOriginal;
    idle();
    EXPECT_EQ(fillOf(m_button), kOriginal.value() & 0xFFFFFFu);
}

// The style is stored for state 0 only, while the button has aspects of its own for states 0 and
// 2. Pressed, it is in state 2 and finds nothing to copy; after the release, state 0 has the
// stored colour.
TEST_F(WidgetStyles, pressedWidget_withOnlyANormalStyle_keepsItsLooks)
{
    auto* buttons = new CUIFKindStyles(UIF::CUIFActionButton::kKind);
    buttons->addNamedStyle(namedStyle("ok"));
    m_sheet.addKindStyles(buttons);
    build("dialog");
    m_button->addVisualAspect(makeAspect(2, kOriginal, 4));
    UIF::CUIFWidget::setWidgetStyler(&m_sheet);
    press(20, 20);
    EXPECT_EQ(m_button->stateNumber(), 2);
    EXPECT_EQ(fillOf(m_button, 2), kOriginal.value() & 0xFFFFFFu);
    release(20, 20);
    EXPECT_EQ(fillOf(m_button, 0), kStyled.value() & 0xFFFFFFu);
}

TEST_F(WidgetStyles, storedAspectWithoutColoursOrFrame_changesOnlyTheBitmaps)
{
    auto* style = new CUIFNamedStyle("ok");
    auto* aspect = new UIF::CUIFVisualAspect(0);
    // Only the bitmap's draw mode is set; colours and frame stay as constructed and must not
    // overwrite the button's frame style 4 and original fill.
    aspect->backgroundBitmap()->setDrawMode(2);
    style->addAspect(aspect);
    auto* buttons = new CUIFKindStyles(UIF::CUIFActionButton::kKind);
    buttons->addNamedStyle(style);
    m_sheet.addKindStyles(buttons);
    build("dialog");
    m_button->findVisualAspect(0)->backgroundBitmap();
    UIF::CUIFWidget::setWidgetStyler(&m_sheet);
    m_sheet.styleWidget(m_button);
    UIF::CUIFVisualAspect* own = m_button->findVisualAspect(0);
    EXPECT_EQ(own->backgroundBitmap()->drawMode(), 2);
    EXPECT_EQ(own->frameStyle(), 4u);
    EXPECT_EQ(own->fillColor().value() & 0xFFFFFFu, kOriginal.value() & 0xFFFFFFu);
}

TEST_F(WidgetStyles, tables_keepTheFirstEntryOfAKey)
{
    CUIFNamedStyle style("a");
    EXPECT_TRUE(style.addAspect(new UIF::CUIFVisualAspect(0)));
    auto* second = new UIF::CUIFVisualAspect(0);
    // The test takes a reference of its own, so the aspect still exists to be counted after the
    // table has refused it. That one reference is left, and the release below gives it up.
    second->retain();
    EXPECT_FALSE(style.addAspect(second));
    EXPECT_EQ(second->referenceCount(), 1);
    second->release();
    CUIFKindStyles kind(4);
    EXPECT_TRUE(kind.addNamedStyle(new CUIFNamedStyle("x")));
    // A different object with the same name is refused: the tables compare keys, not pointers.
    EXPECT_FALSE(kind.addNamedStyle(new CUIFNamedStyle("x")));
    EXPECT_TRUE(m_sheet.addKindStyles(new CUIFKindStyles(4)));
    EXPECT_FALSE(m_sheet.addKindStyles(new CUIFKindStyles(4)));
}

}  // namespace
}  // namespace widgettest
