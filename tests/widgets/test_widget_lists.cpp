// Lists: stepping fixed items through the entries, controls and page text, options, template mode with its grid build.
#include "WidgetFixture.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFColorBitmapProvider.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"

#include "OSSLinux/COSServiceMGR.h"

#include <array>
#include <utility>

namespace widgettest {
namespace {

using UIF::CUIFActionButton;
using UIF::CUIFColor;
using UIF::CUIFList;

class ListWidget : public WidgetFixture {
protected:
    void TearDown() override
    {
        CUIFList::setGlobalOptionFlags(~0u, false);
        WidgetFixture::TearDown();
    }
    CUIFActionButton* button(int x, int y, const char* label = nullptr)
    {
        auto* made = new CUIFActionButton(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 60, 40);
        made->addVisualAspect(makeAspect(0, CUIFColor(190, 210, 230, 0), 4, label));
        made->addVisualAspect(makeAspect(2, CUIFColor(250, 200, 120, 0), 4, label));
        return made;
    }
    // Entries `minimum` .. `maximum`, `items` fixed items in a row, page
    // size `step`, with back and forward buttons.
    CUIFList* list(float minimum, float maximum, int items, int step)
    {
        m_values = new UIF::CUIFDefaultValueModel;
        m_values->setMinimum(minimum);
        m_values->setMaximum(maximum);
        auto* made = new CUIFList(10, 10, 300, 60, m_values);
        for (int i = 0; i < items; ++i) {
            made->addItem(button(i * 64, 0));
        }
        made->setPageSize(step);
        m_back = button(320, 10, "<");
        m_forward = button(390, 10, ">");
        made->setScrollForwardWidget(m_back);
        made->setScrollBackWidget(m_forward);
        made->textModel();
        show(made);
        show(m_back);
        show(m_forward);
        return made;
    }

    // The list's error line is written through the OS services.
    OSSLinux::COSServiceMGR m_services;
    UIF::CUIFDefaultValueModel* m_values{nullptr};
    CUIFActionButton* m_back{nullptr};
    CUIFActionButton* m_forward{nullptr};
};

TEST_F(ListWidget, selection_scrollsByPages_pageTextAndControlsFollow)
{
    CUIFList* twenty = list(0.0f, 19.0f, 4, 4);
    EXPECT_STREQ(twenty->pageText(), "1 / 5");
    EXPECT_FALSE(m_back->isEnabled());
    EXPECT_TRUE(m_forward->isEnabled());
    struct Case {
        float selected;
        int offset;
        const char* page;
        bool back;
        bool forward;
    };
    const Case cases[] = {{9.0f, 8, "3 / 5", true, true},
                          {19.0f, 16, "5 / 5", true, false},
                          {2.0f, 0, "1 / 5", false, true},
                          {12.0f, 12, "4 / 5", true, true}};
    for (const Case& c : cases) {
        m_values->setValue(c.selected);
        EXPECT_EQ(twenty->scrollPosition(), c.offset) << c.selected;
        EXPECT_STREQ(twenty->pageText(), c.page) << c.selected;
        EXPECT_EQ(m_back->isEnabled(), c.back) << c.selected;
        EXPECT_EQ(m_forward->isEnabled(), c.forward) << c.selected;
    }
    // The selected entry's item is selected, the others not.
    EXPECT_TRUE(twenty->itemWidget(0)->isSelected());
    EXPECT_FALSE(twenty->itemWidget(1)->isSelected());
    EXPECT_TRUE(expectScreen("list_page4.png"));
}

TEST_F(ListWidget, controlsAndItemClicks_stepAndSelect)
{
    CUIFList* twenty = list(0.0f, 19.0f, 4, 4);
    tap(400, 20);
    EXPECT_EQ(twenty->scrollPosition(), 4);
    EXPECT_STREQ(twenty->pageText(), "2 / 5");
    tap(10 + 64 + 5, 20);
    EXPECT_EQ(m_values->value(), 5.0f);
    tap(330, 20);
    EXPECT_EQ(twenty->scrollPosition(), 0);
    tap(330, 20);
    EXPECT_EQ(twenty->scrollPosition(), 0);
}

TEST_F(ListWidget, lookAhead_scrollsOneMoreStepOnTheLastVisibleItem)
{
    CUIFList* twenty = list(0.0f, 19.0f, 4, 4);
    m_values->setValue(3.0f);
    EXPECT_EQ(twenty->scrollPosition(), 0);
    twenty->setOptionFlags(CUIFList::kOptionLookAhead, true);
    m_values->setValue(7.0f);
    EXPECT_EQ(twenty->scrollPosition(), 8);
    // The global bits count for every list.
    twenty->setOptionFlags(CUIFList::kOptionLookAhead, false);
    CUIFList::setGlobalOptionFlags(CUIFList::kOptionLookAhead, true);
    m_values->setValue(11.0f);
    EXPECT_EQ(twenty->scrollPosition(), 12);
}

TEST_F(ListWidget, fewerEntriesThanItems_hidesTheSurplusAndTheControls_unlessKept)
{
    CUIFList* three = list(0.0f, 2.0f, 4, 4);
    EXPECT_TRUE(three->itemWidget(2)->isVisible());
    EXPECT_FALSE(three->itemWidget(3)->isVisible());
    EXPECT_FALSE(m_back->isVisible());
    EXPECT_FALSE(m_forward->isVisible());
    EXPECT_TRUE(expectScreen("list_three.png"));
    three->setOptionFlags(CUIFList::kOptionKeepControls, true);
    m_values->setValue(1.0f);
    EXPECT_TRUE(m_back->isVisible());
    EXPECT_FALSE(m_back->isEnabled());
    EXPECT_FALSE(m_forward->isEnabled());
}

TEST_F(ListWidget, stepLargerThanTheItems_stepsByTheItemCountWithAnErrorLine)
{
    CUIFList* twenty = list(0.0f, 19.0f, 4, 6);
    EXPECT_EQ(twenty->scrollStep(), 4);
    m_values->setValue(9.0f);
    EXPECT_EQ(twenty->scrollPosition(), 8);
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(ListWidget, hiddenList_rebuildsOnceWhenShown)
{
    auto* values = new UIF::CUIFDefaultValueModel;
    values->setMaximum(19.0f);
    auto* hidden = new CUIFList(10, 10, 300, 60, values);
    for (int i = 0; i < 4; ++i) {
        hidden->addItem(button(i * 64, 0));
    }
    hidden->setPageSize(4);
    values->setValue(9.0f);
    EXPECT_EQ(hidden->scrollPosition(), 0);
    show(hidden);
    EXPECT_EQ(hidden->scrollPosition(), 8);
}

UIF::CUIFPlacement bottomLeft()
{
    UIF::CUIFPlacement placement;
    placement.set(0, 3, 2, 3, false);
    return placement;
}

// An entry that shows a picture (a red square, 10 x 10 in the bottom left corner) and a text, as a needle entry shows
// its needle and its name.
class CPicturedEntry : public UIF::CUIFDefaultPresentationModel {
public:
    CPicturedEntry()
        : m_picture(new UIF::CUIFColorBitmapProvider(UIF::CUIFColor(220, 0, 0, 0), UIF::CUIFColor(220, 0, 0, 0),
                                                     bottomLeft())),
          m_text(new UIF::CUIFSimpleTextProvider("N80", false))
    {
        m_picture->setSize(10, 10);
        m_picture->retain();
        m_text->retain();
    }
    ~CPicturedEntry() override
    {
        m_picture->release();
        m_text->release();
    }
    UIF::IUIFBitmapProvider* bitmapProvider() override { return m_picture; }
    UIF::IUIFTextProvider* textProvider() override { return m_text; }

private:
    UIF::CUIFColorBitmapProvider* m_picture;
    UIF::CUIFSimpleTextProvider* m_text;
};

// Entries 0 .. 2, each a pictured entry.
class CPicturedEntries : public UIF::CUIFDefaultValueModel {
public:
    CPicturedEntries()
    {
        setMaximum(2.0f);
        for (auto*& entry : m_entries) {
            entry = new CPicturedEntry;
            entry->retain();
        }
    }
    ~CPicturedEntries() override
    {
        for (CPicturedEntry* entry : m_entries) {
            entry->release();
        }
    }
    UIF::CUIFPresentationModel* itemModel(float index) override
    {
        const int at = static_cast<int>(index);
        return at >= 0 && at < 3 ? m_entries[static_cast<std::size_t>(at)] : nullptr;
    }

private:
    std::array<CPicturedEntry*, 3> m_entries{};
};

// The first key of a list carries a marker in its corner (24 x 24 at 34, 2): a deck of two cards, a small blue square
// while its entry is not the chosen one and a green one while it is. The marker shows its card and nothing of the
// entry's picture, which is the key's.
TEST_F(ListWidget, aMarkerInsideAKey_showsTheEntrysSelectedStateOnly_notItsPicture)
{
    auto* entries = new CPicturedEntries;
    auto* made = new CUIFList(10, 10, 300, 60, entries);
    auto* first = button(0, 0);
    auto* marker = new UIF::CUIFCardDeck(34, 2, 24, 24);
    marker->addVisualAspect(new UIF::CUIFVisualAspect(0));
    for (const UIF::CUIFColor& colour : {UIF::CUIFColor(0, 0, 200, 0), UIF::CUIFColor(0, 160, 0, 0)}) {
        auto* card = new UIF::CUIFPanel(0, 0, 8, 8);
        card->addVisualAspect(makeAspect(0, colour, 0));
        marker->addCard(card);
    }
    first->add(marker, false);
    made->addItem(first);
    made->addItem(button(64, 0));
    made->addItem(button(128, 0));
    made->setPageSize(3);
    show(made);

    const auto shownAt = [&](int x, int y) { return m_screen.getDisplayBuffer()[y * m_screen.getStride() + x]; };
    const auto red = [&](int x, int y) {
        const auto pixel = shownAt(x, y);
        return ((pixel >> 16) & 0xFF) > 150 && ((pixel >> 8) & 0xFF) < 60 && (pixel & 0xFF) < 60;
    };
    // The key shows its entry's picture in its bottom left corner; the marker's card lies in the marker's top left
    // corner (screen 44, 12), and the marker's own bottom left corner stays clear of the entry's picture.
    ASSERT_TRUE(red(10 + 7, 10 + 40 - 8));
    struct SCase {
        float chosen;
        float markerValue;
        bool green;
    };
    for (const SCase& c : {SCase{0.0f, 1.0f, true}, SCase{1.0f, 0.0f, false}, SCase{0.0f, 1.0f, true}}) {
        entries->setValue(c.chosen);
        pump();
        ASSERT_NE(marker->model(), nullptr);
        auto* const selector = dynamic_cast<UIF::CUIFValueModel*>(marker->model());
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->value(), c.markerValue) << c.chosen;
        EXPECT_EQ(marker->model()->bitmapProvider(), nullptr) << c.chosen;
        EXPECT_EQ(marker->model()->textProvider(), nullptr) << c.chosen;
        const auto card = shownAt(44 + 3, 12 + 3);
        EXPECT_EQ(((card >> 8) & 0xFF) > 100, c.green) << c.chosen << " 0x" << std::hex << card;
        EXPECT_EQ((card & 0xFF) > 100, !c.green) << c.chosen << " 0x" << std::hex << card;
        // Inside the marker beside its card: no part of the entry's red picture.
        for (const auto& [x, y] :
             {std::pair{44 + 7, 12 + 16}, std::pair{44 + 5, 12 + 13}, std::pair{44 + 10, 12 + 19}}) {
            EXPECT_FALSE(red(x, y)) << c.chosen << " at " << x << ", " << y;
        }
    }
}

class ListTemplate : public ListWidget {
protected:
    // A 200-wide scrollable view with a template list of `entries`.
    CUIFList* templateList(float maximum)
    {
        m_values = new UIF::CUIFDefaultValueModel;
        m_values->setMaximum(maximum);
        m_view = new UIF::CUIFPanel(0, 0, 200, 150);
        m_scroll = new UIF::CUIFScrollablePanel(0, 0, 200, 400);
        auto* made = new CUIFList(0, 0, 200, 150, m_values);
        made->setTemplateMode(true);
        made->setLeftMargin(4);
        made->setPageSize(0);
        made->addItem(button(0, 0));
        m_scroll->add(made, false);
        m_view->add(m_scroll, false);
        show(m_view);
        return made;
    }
    UIF::CUIFPanel* m_view{nullptr};
    UIF::CUIFScrollablePanel* m_scroll{nullptr};
};

TEST_F(ListTemplate, tenEntries_threeColumnsFourRows_selectedRowShown)
{
    CUIFList* grid = templateList(9.0f);
    EXPECT_EQ(grid->itemCount(), 10u);
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->itemWidget(0)->getRect(), PegRect(4, 0, 63, 39));
    EXPECT_EQ(grid->itemWidget(5)->getRect(), PegRect(124, 40, 183, 79));
    EXPECT_EQ(grid->itemWidget(9)->getRect(), PegRect(4, 120, 63, 159));
    EXPECT_EQ(grid->getRect().height(), 160);
    m_values->setValue(9.0f);
    // Row 3 lies at 120 to 159 in a 150-high view: brought to its top.
    EXPECT_EQ(m_scroll->getRect().top, -120);
    // A change of the value alone does not build the items again.
    const UIF::CUIFWidget* first = grid->itemWidget(0);
    m_values->setValue(1.0f);
    EXPECT_EQ(grid->itemWidget(0), first);
}

TEST_F(ListTemplate, maximumMinusOne_removesAllItems)
{
    CUIFList* grid = templateList(4.0f);
    EXPECT_EQ(grid->itemCount(), 5u);
    m_values->setMaximum(-1.0f);
    EXPECT_EQ(grid->itemCount(), 0u);
    m_values->setMaximum(1.0f);
    EXPECT_EQ(grid->itemCount(), 2u);
}

}  // namespace
}  // namespace widgettest
