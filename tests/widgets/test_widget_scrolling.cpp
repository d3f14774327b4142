// Scrollable panels (drag, glide, spring, indicator, shadows, show-area, hand-over from buttons) and grid panels (layout on show and hide, shared cell sizes).
#include "WidgetFixture.h"

#include "UIF/CUIFGridLayout.h"
#include "UIF/CUIFGridPanel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"

#include <cmath>

namespace widgettest {
namespace {

using UIF::CUIFColor;
using UIF::CUIFPanel;
using UIF::CUIFScrollablePanel;

// Drives a scrollable panel by pointer and clock. down() and moveTo() share m_last, from which the
// delta of each move is taken, so a drag has to start with down(). Moves are delivered at once,
// but the tests read the panel's new place only after a tick().
class ScrollPanel : public WidgetFixture {
protected:
    // A 200 x 272 view at the screen's left holding a scrollable panel of
    // `contentHeight`, coloured so its moves show.
    CUIFScrollablePanel* content(int contentHeight)
    {
        // The height of this view sets the scroll range of the panel inside: content of 1000 can
        // move by 1000 - 272 = 728.
        m_view = new CUIFPanel(0, 0, 200, 272);
        m_view->addVisualAspect(makeAspect(0, CUIFColor(255, 255, 255, 0), 1));
        auto* panel = new CUIFScrollablePanel(0, 0, 200, static_cast<std::int16_t>(contentHeight));
        panel->addVisualAspect(makeAspect(0, CUIFColor(200, 220, 240, 0), 1));
        m_view->add(panel, false);
        show(m_view);
        return panel;
    }
    // A pointer move with its delta, as the window adapter posts it.
    void moveTo(int x, int y)
    {
        PegMessage message(PegMsg::kPointerMove);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        // The delta travels in the right and bottom fields of the message's rect. It must be
        // worked out before m_last is overwritten below, or it would be zero.
        message.rect.right = static_cast<std::int16_t>(x - m_last.x);
        message.rect.bottom = static_cast<std::int16_t>(y - m_last.y);
        message.data = 1;
        m_last = message.point;
        // Posted and pumped through the queue, so the move is handled before the function returns;
        // no tick is run here.
        m_queue.post(message);
        pump();
    }
    void down(int x, int y)
    {
        // Without this the first move would be measured from wherever the previous drag ended.
        m_last = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        press(x, y);
    }
    // Drags from the panel's middle by `dy` in one move and one tick.
    void dragBy(int dy)
    {
        // The pointer stays down when the function returns, at y 130 + dy; the caller ends the
        // drag with release().
        down(100, 130);
        moveTo(100, 130 + dy);
        tick();
    }

    CUIFPanel* m_view{nullptr};
    PegPoint m_last{};
};

TEST_F(ScrollPanel, drag_movesTheContentByTheDrag)
{
    CUIFScrollablePanel* panel = content(1000);
    EXPECT_EQ(panel->maximumScroll(), 1000 - 272);
    // 68 is a quarter of the view's 272 lines; the damping past either end is reckoned against it.
    EXPECT_EQ(panel->overscrollLimit(), 68);
    dragBy(-30);
    EXPECT_EQ(panel->getRect().top, -30);
    EXPECT_FLOAT_EQ(panel->scrollPosition(), -30.0f);
    release(100, 100);
}

TEST_F(ScrollPanel, fling_at400PixelsPerSecond_slowsByTenPerTickAndStopsAfterFortyTicks)
{
    CUIFScrollablePanel* panel = content(1000);
    dragBy(-20);
    // 20 pixels in one tick of 0.05 s make 400 pixels per second; upward movement is negative.
    EXPECT_FLOAT_EQ(panel->velocity(), -400.0f);
    release(100, 110);
    EXPECT_TRUE(panel->isMoving());
    tick();
    EXPECT_FLOAT_EQ(panel->velocity(), -390.0f);
    // With the tick above this makes forty, and 400 - 40 * 10 = 0.
    tick(39);
    EXPECT_FLOAT_EQ(panel->velocity(), 0.0f);
    // The end of the movement is checked one tick after the velocity has reached zero.
    tick();
    EXPECT_FALSE(panel->isMoving());
    // 20 dragged, then 0.05 s x (390 + 380 + ... + 10) glided.
    EXPECT_NEAR(panel->scrollPosition(), -410.0f, 0.01f);
    EXPECT_EQ(panel->getRect().top, -410);
    const PegRect& topButtonArea = panel->getRect();
    // The bottom edge is inclusive, so 589 shows that the panel kept its height of 1000 while
    // moving.
    EXPECT_EQ(topButtonArea.bottom, 1000 - 410 - 1);
    // At rest the pointer is free again.
    EXPECT_EQ(m_root->getPointerOwner(), nullptr);
}

TEST_F(ScrollPanel, pulledPastTheTop_isDampedAndSpringsBackToZero)
{
    CUIFScrollablePanel* panel = content(1000);
    // The damping goes by how far the panel was past the end before the move. It starts at 0, so
    // these 40 pixels count in full.
    dragBy(40);
    EXPECT_FLOAT_EQ(panel->scrollPosition(), 40.0f);
    // Ten more pixels move it only by 10 x (1 - 40 / 68).
    moveTo(100, 180);
    tick();
    // 10 * (1 - 40 / 68) is about 4.12, so the position comes to about 44.12.
    EXPECT_NEAR(panel->scrollPosition(), 40.0f + 10.0f * (1.0f - 40.0f / 68.0f), 0.01f);
    release(100, 180);
    tick(20);
    EXPECT_FALSE(panel->isMoving());
    EXPECT_EQ(panel->getRect().top, 0);
    // The spring may leave the exact position a fraction off zero, while the rectangle in whole
    // pixels is already at 0.
    EXPECT_LT(std::fabs(panel->scrollPosition()), 0.2f);
}

TEST_F(ScrollPanel, pulledPastTheBottom_springsBackToTheEnd)
{
    CUIFScrollablePanel* panel = content(400);
    // Content of 400 can scroll by 400 - 272 = 128, so this drag stops exactly at the end, with
    // the pointer at y 2. The next move goes on to y -28, above the screen, and must still count.
    dragBy(-128);
    moveTo(100, 2 - 30);
    tick();
    // Damped by the 0 pixels past the end it was at: the full 30.
    EXPECT_EQ(panel->getRect().top, -158);
    release(100, 100);
    tick(100);
    EXPECT_FALSE(panel->isMoving());
    EXPECT_EQ(panel->getRect().top, -128);
}

TEST_F(ScrollPanel, notTallerThanItsParent_cannotScrollAndShowsNoIndicator)
{
    CUIFScrollablePanel* panel = content(272);
    EXPECT_EQ(panel->maximumScroll(), 0);
    down(100, 130);
    moveTo(100, 110);
    tick();
    // Even without a scroll range the panel follows the drag into the overscroll. This check
    // matters for the next one: the indicator is missing because there is nothing to scroll, not
    // because the panel is at rest.
    EXPECT_TRUE(panel->isMoving());
    // No indicator at the right edge while it moves.
    EXPECT_EQ(m_screen.getPixel(198, 100) & 0xFFFFFFu, pegRgb(200, 220, 240));
    release(100, 110);
    tick(20);
    EXPECT_EQ(panel->getRect().top, 0);
}

TEST_F(ScrollPanel, indicatorWhileMoving_andShadowsOverHiddenContent)
{
    // Twice the height of the view, so the indicator moves at half the content's pace and the
    // numbers below stay whole.
    CUIFScrollablePanel* panel = content(544);
    down(100, 130);
    moveTo(100, 30);
    tick();
    // All pixel positions below assume this offset. It leaves 100 lines hidden above and 172
    // below, so both shadows have to appear.
    ASSERT_EQ(panel->getRect().top, -100);
    // Indicator: x from right - 3 to right - 1, y from 100 x 0.5 = 50.
    EXPECT_NE(m_screen.getPixel(198, 60) & 0xFFFFFFu, pegRgb(200, 220, 240));
    // Five lines above the indicator's start at y 50, where the panel's own colour must still
    // show.
    EXPECT_EQ(m_screen.getPixel(198, 45) & 0xFFFFFFu, pegRgb(200, 220, 240));
    // Shadows: darkest at the edge, fading within 7 lines; content above
    // and below is hidden.
    const PegColor topEdge = m_screen.getPixel(50, 0) & 0xFFFFFFu;
    const PegColor topInner = m_screen.getPixel(50, 6) & 0xFFFFFFu;
    EXPECT_LT(topEdge & 0xFF, topInner & 0xFF);
    EXPECT_LT(topInner & 0xFF, 240u);
    EXPECT_EQ(m_screen.getPixel(50, 7) & 0xFFFFFFu, pegRgb(200, 220, 240));
    EXPECT_LT(m_screen.getPixel(50, 271) & 0xFF, m_screen.getPixel(50, 263) & 0xFF);
    release(100, 30);
    // The panel has to come to rest before the pixel is read again, as the indicator shows for as
    // long as it moves.
    tick(60);
    EXPECT_FALSE(panel->isMoving());
    // At rest the indicator is gone.
    EXPECT_EQ(m_screen.getPixel(198, 60) & 0xFFFFFFu, pegRgb(200, 220, 240));
}

TEST_F(ScrollPanel, showArea_insideTheViewMovesNothing_belowItScrollsItToTheTop)
{
    CUIFScrollablePanel* panel = content(1000);
    // Handed straight to the panel, which moves at once: no tick is needed before the checks. The
    // extra field carries the top of the area within the content, data its height.
    PegMessage area(PegMsg::kShowArea, panel);
    area.extra = 100;
    area.data = 40;
    panel->message(area);
    EXPECT_EQ(panel->getRect().top, 0);
    // 500 to 539 lies below the 272 visible lines, so the area's top is brought to the top of the
    // view.
    area.extra = 500;
    panel->message(area);
    EXPECT_EQ(panel->getRect().top, -500);
    // Near the end the content stops at its bottom.
    area.extra = 900;
    panel->message(area);
    EXPECT_EQ(panel->getRect().top, 272 - 1000);
}

TEST_F(ScrollPanel, buttonInside_keepsItsPressForSixPixels_sevenHandTheDragToThePanel)
{
    CUIFScrollablePanel* panel = content(1000);
    auto* button = new UIF::CUIFActionButton(20, 100, 120, 50);
    button->addVisualAspect(makeAspect(0, CUIFColor(230, 230, 230, 0), 4, "b"));
    CCountingAction clicks;
    // The action lives on the stack, so the test holds a reference of its own for as long as the
    // button uses it.
    clicks.retain();
    button->addClickAction(&clicks);
    panel->add(button);
    pump();

    down(50, 120);
    EXPECT_TRUE(button->isBeingPressed());
    // From 120 to 126 is six pixels, the most the button tolerates; the panel stays still and the
    // release counts as a click.
    moveTo(50, 126);
    tick();
    EXPECT_TRUE(button->isBeingPressed());
    EXPECT_EQ(panel->getRect().top, 0);
    release(50, 126);
    EXPECT_EQ(clicks.runs, 1);

    down(50, 120);
    // Seven pixels: the button loses its press with the move itself, before any tick.
    moveTo(50, 113);
    EXPECT_FALSE(button->isBeingPressed());
    tick();
    // The panel takes over the whole seven pixels, not just the part beyond the threshold.
    EXPECT_EQ(panel->getRect().top, -7);
    // The button followed its panel.
    EXPECT_EQ(button->getRect().top, 93);
    release(50, 113);
    // Still 1: after the hand-over the release no longer clicks the button.
    EXPECT_EQ(clicks.runs, 1);
    // The button outlives this function, so it must let go of the action before the local object
    // disappears.
    button->removeClickAction(&clicks);
}

TEST_F(ScrollPanel, hide_stopsTheGlide)
{
    CUIFScrollablePanel* panel = content(1000);
    dragBy(-20);
    release(100, 110);
    // Taken out in the middle of the glide. The panel must stop and give up the pointer here, or
    // the root would keep a pointer owner that is deleted below.
    m_root->remove(m_view);
    EXPECT_FALSE(panel->isMoving());
    EXPECT_EQ(m_root->getPointerOwner(), nullptr);
    // Once removed from the root, the view belongs to the test again.
    delete m_view;
}

// ---- grid ----------------------------------------------------------------------

class GridPanelLayout : public WidgetFixture {
protected:
    UIF::CUIFActionButton* item(const char* label)
    {
        auto* button = new UIF::CUIFActionButton(0, 0, 60, 40);
        button->addVisualAspect(makeAspect(0, CUIFColor(190, 210, 230, 0), 4, label));
        return button;
    }
};

TEST_F(GridPanelLayout, threeColumnsSevenItems_threeRows_hidingOneRearrangesAtOnce)
{
    auto* grid = new UIF::CUIFGridPanel(10, 10, 200, 100);
    grid->setColumns(3);
    // Column gap first, then row gap: the pitch is 60 + 4 = 64 across and 40 + 2 = 42 down.
    grid->setGaps(4, 2);
    std::vector<UIF::CUIFActionButton*> items;
    static const char* const kLabels[] = {"1", "2", "3", "4", "5", "6", "7"};
    for (int i = 0; i < 7; ++i) {
        items.push_back(item(kLabels[i]));
        // Added in a scattered order: the grid sorts them by place.
        items.back()->setPosition(
            PegPoint{static_cast<std::int16_t>(i % 3 * 70), static_cast<std::int16_t>(i / 3 * 50)});
        grid->add(items.back(), false);
    }
    show(grid);
    // Cell 60 x 40 from the first item; three rows.
    EXPECT_EQ(items[0]->getRect(), PegRect(10, 10, 69, 49));
    // Third column: 10 + 2 * 64 = 138.
    EXPECT_EQ(items[2]->getRect(), PegRect(138, 10, 197, 49));
    EXPECT_EQ(items[3]->getRect(), PegRect(10, 52, 69, 91));
    EXPECT_EQ(items[6]->getRect(), PegRect(10, 94, 69, 133));
    // The grid takes the size of its content, 188 x 124, in place of the 200 x 100 it was built
    // with.
    EXPECT_EQ(grid->getRect(), PegRect(10, 10, 10 + 3 * 60 + 2 * 4 - 1, 10 + 3 * 40 + 2 * 2 - 1));
    EXPECT_TRUE(expectScreen("grid_seven.png"));

    // Hiding through the model is enough to lay out the grid again: the places are checked before
    // any idle() or tick. Item 3 moves up into the first row, and six items need only two rows.
    items[1]->model()->setVisible(false);
    EXPECT_EQ(items[2]->getRect(), PegRect(74, 10, 133, 49));
    EXPECT_EQ(items[3]->getRect(), PegRect(138, 10, 197, 49));
    EXPECT_EQ(items[6]->getRect(), PegRect(138, 52, 197, 91));
    EXPECT_EQ(grid->getRect().height(), 2 * 40 + 2);
    idle();
    EXPECT_TRUE(expectScreen("grid_six.png"));
}

TEST_F(GridPanelLayout, userValues_shareTheWidth_andTheRowTakesItsFirstWidth)
{
    UIF::SUIFGridSettings settings;
    // A width of 0 leaves the column width to the user values. The unit is 300 / 2 = 150, so the
    // values 1 and 2 ask for 150 and 300.
    settings.cellWidth = 0;
    settings.cellHeight = 30;
    settings.columns = 2;
    const UIF::CUIFGridLayout layout(settings, PegRect(0, 0, 299, 99));
    std::vector<UIF::CUIFGridLayout::SItem> cells(2);
    cells[0].userValue = 1.0f;
    cells[1].userValue = 2.0f;
    layout.run(cells);
    EXPECT_EQ(cells[0].width, 150);
    EXPECT_EQ(cells[1].width, 300);
    EXPECT_EQ(cells[0].placed, PegRect(0, 0, 149, 29));
    // The second cell asked for 300 but is placed 150 wide, the width of the first cell in its
    // row.
    EXPECT_EQ(cells[1].placed, PegRect(150, 0, 299, 29));

    // The same through a grid panel.
    auto* grid = new UIF::CUIFGridPanel(0, 0, 300, 100);
    grid->setColumns(2);
    grid->setCellSize(0, 30);
    auto* first = item("a");
    first->setUserValue(1.0f);
    auto* second = item("b");
    second->setUserValue(2.0f);
    // The grid orders its items by position, so x 100 puts this one after the first, which stays
    // at 0.
    second->setPosition(PegPoint{100, 0});
    grid->add(first, false);
    grid->add(second, false);
    show(grid);
    EXPECT_EQ(first->getRect(), PegRect(0, 0, 149, 29));
    EXPECT_EQ(second->getRect(), PegRect(150, 0, 299, 29));
}

TEST_F(GridPanelLayout, itemsWithoutUserValues_shareWhatRemainsEqually)
{
    UIF::SUIFGridSettings settings;
    settings.cellWidth = 0;
    // With no fixed height either, a user value has to supply it; cells without one come out with
    // height 0, as checked below.
    settings.cellHeight = 0;
    settings.columns = 3;
    settings.columnGap = 10;
    settings.leftMargin = 5;
    settings.rightMargin = 5;
    const UIF::CUIFGridLayout layout(settings, PegRect(0, 0, 319, 99));
    std::vector<UIF::CUIFGridLayout::SItem> cells(3);
    cells[1].userValue = 1.0f;
    layout.run(cells);
    // Room 320 - 20 - 10 = 290, unit 96; the two others share 194.
    EXPECT_EQ(cells[1].width, 96);
    // 290 / 3 is cut down to 96, and the remaining 194 split in two gives 97 each, so no pixel of
    // the 290 is lost.
    EXPECT_EQ(cells[0].width, 97);
    EXPECT_EQ(cells[2].width, 97);
    // The user value counts for the height too: one row of 100.
    EXPECT_EQ(cells[1].height, 100);
    EXPECT_EQ(cells[0].height, 0);
    // Widths, gaps and margins add up to 290 + 20 + 10 = 320, so the host keeps its full width.
    EXPECT_EQ(layout.hostRect(3), PegRect(0, 0, 319, 99));
}

TEST_F(GridPanelLayout, clone_laysOutItsCopiedItems)
{
    auto* grid = new UIF::CUIFGridPanel(0, 0, 200, 100);
    grid->setColumns(2);
    for (int i = 0; i < 3; ++i) {
        auto* added = item("c");
        added->setPosition(PegPoint{static_cast<std::int16_t>(i * 70), 0});
        grid->add(added, false);
    }
    UIF::CUIFWidget* copy = grid->clone();
    // The original goes before the copy is shown, so the copy must have items and settings of its
    // own.
    delete grid;
    ASSERT_NE(copy, nullptr);
    show(copy);
    std::vector<PegRect> placed;
    for (PegThing* child = copy->getFirstChild(); child != nullptr; child = child->getNext()) {
        placed.push_back(child->getRect());
    }
    // Two columns without gaps: the third item, to the right of the others when added, wraps to
    // the second row at y 40.
    EXPECT_EQ(placed, (std::vector<PegRect>{PegRect(0, 0, 59, 39), PegRect(60, 0, 119, 39), PegRect(0, 40, 59, 79)}));
}

TEST_F(GridPanelLayout, scrolling_hostsTheItemsInAScrollablePanelBesideTheGrid)
{
    // The grid needs a parent here, because the scrollable panel becomes the parent's child, next
    // to the grid.
    auto* page = new CUIFPanel(0, 0, 480, 272);
    auto* grid = new UIF::CUIFGridPanel(0, 0, 200, 272);
    grid->setColumns(2);
    grid->enableScrolling();
    std::vector<UIF::CUIFActionButton*> items;
    for (int i = 0; i < 20; ++i) {
        items.push_back(item("x"));
        items.back()->setPosition(
            PegPoint{static_cast<std::int16_t>(i % 2 * 70), static_cast<std::int16_t>(i / 2 * 50)});
        grid->add(items.back(), false);
    }
    page->add(grid, false);
    show(page);
    ASSERT_NE(grid->scrollHost(), nullptr);
    EXPECT_EQ(grid->scrollHost()->getParent(), page);
    // The items have changed parent: they were added to the grid but now hang in the scroll host.
    EXPECT_EQ(items[0]->getParent(), grid->scrollHost());
    // 20 items in two columns make ten rows of 40, which leaves 400 - 272 = 128 to scroll in the
    // page.
    EXPECT_EQ(grid->scrollHost()->getRect().height(), 10 * 40);
    EXPECT_EQ(grid->scrollHost()->maximumScroll(), 400 - 272);
}

}  // namespace
}  // namespace widgettest
