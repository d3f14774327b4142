// Bar graphs: the slider's touch and drag, its capture zone, the display range, marker placement and the bar's drawing.
#include "WidgetFixture.h"

#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFPanel.h"

namespace widgettest {
namespace {

using UIF::CUIFBarGraph;
using UIF::CUIFColor;

class BarGraphWidget : public WidgetFixture {
protected:
    // A bar graph with a grey frame and a blue bar (green while selected).
    CUIFBarGraph* bar(int x, int y, int width, int height, float minimum, float maximum)
    {
        m_values = new UIF::CUIFDefaultValueModel;
        m_values->setMinimum(minimum);
        m_values->setMaximum(maximum);
        auto* made = new CUIFBarGraph(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                      static_cast<std::int16_t>(width), static_cast<std::int16_t>(height), m_values);
        auto* normal = new UIF::CUIFVisualAspect(0);
        normal->fillColor() = CUIFColor(240, 240, 240, 0);
        normal->frameColor() = CUIFColor(90, 90, 90, 0);
        normal->setFrameStyle(4);
        made->addVisualAspect(normal);
        auto* selected = new UIF::CUIFVisualAspect(2);
        selected->fillColor() = CUIFColor(40, 90, 200, 0);
        selected->frameColor() = CUIFColor(40, 160, 60, 0);
        selected->setFrameStyle(1);
        made->addVisualAspect(selected);
        return made;
    }
    void moveTo(int x, int y) { drag(x, y); }

    UIF::CUIFDefaultValueModel* m_values{nullptr};
};

TEST_F(BarGraphWidget, slider_touchSetsTheValue_dragPastTheEndSetsTheMaximum)
{
    CUIFBarGraph* slider = show(bar(100, 50, 200, 20, 0.0f, 100.0f));
    slider->setMode(true);
    press(150, 60);
    EXPECT_FLOAT_EQ(m_values->value(), 25.0f);
    moveTo(450, 60);
    EXPECT_FLOAT_EQ(m_values->value(), 100.0f);
    moveTo(20, 60);
    EXPECT_FLOAT_EQ(m_values->value(), 0.0f);
    release(20, 60);
    EXPECT_EQ(m_root->getPointerOwner(), nullptr);
}

TEST_F(BarGraphWidget, fingerFromOutside_isTakenOnlyWithinFortyPixelsOfAnEnd)
{
    CUIFBarGraph* slider = show(bar(100, 50, 200, 20, 0.0f, 100.0f));
    slider->setMode(true);
    struct Case {
        int x;
        bool taken;
    };
    const Case cases[] = {{139, true}, {140, false}, {200, false}, {259, false}, {260, true}};
    for (const Case& c : cases) {
        m_values->setValue(50.0f);
        moveTo(c.x, 60);
        EXPECT_EQ(slider->hasCapture(), c.taken) << c.x;
        release(c.x, 60);
        EXPECT_EQ(m_values->value() != 50.0f, c.taken) << c.x;
    }
}

TEST_F(BarGraphWidget, ownRange_overridesTheModels)
{
    CUIFBarGraph* slider = show(bar(0, 0, 200, 20, 0.0f, 100.0f));
    slider->setMode(true);
    slider->setRange(0.0f, 31.0f);
    press(100, 10);
    EXPECT_FLOAT_EQ(m_values->value(), 15.5f);
    release(100, 10);
}

TEST_F(BarGraphWidget, marker_inTheGrandparentIsFound_andKeptInsideItsParent)
{
    auto* page = new UIF::CUIFPanel(0, 0, 400, 200);
    auto* knob = new UIF::CUIFPanel(10, 90, 20, 20, 77);
    knob->addVisualAspect(makeAspect(0, CUIFColor(250, 120, 0, 0), 1));
    page->add(knob, false);
    auto* row = new UIF::CUIFPanel(50, 40, 350, 30);
    CUIFBarGraph* graph = bar(0, 0, 350, 30, 0.0f, 100.0f);
    row->add(graph, false);
    page->add(row, false);
    graph->setMarker(77);
    show(page);
    EXPECT_EQ(graph->findMarker(), knob);
    // 0: centred on the bar's left end.
    EXPECT_EQ(knob->getRect().left, 50 - 10);
    m_values->setValue(50.0f);
    EXPECT_EQ(knob->getRect().left, 50 + 175 - 10);
    EXPECT_EQ(knob->getRect().top, 90);
    // Past its parent's right edge it is pushed back inside.
    m_values->setValue(100.0f);
    EXPECT_EQ(knob->getRect().right, 399);
    // An empty range moves no marker.
    graph->setRange(3.0f, 1.0f);
    graph->setRange(2.0f, 2.0f);
    m_values->setMinimum(100.0f);
    m_values->setValue(0.0f);
    EXPECT_EQ(knob->getRect().right, 399);
}

// A slider as the sewing screens build it: the bars come before their
// markers in a panel away from the screen's corner, so each bar is shown
// while its marker still has the rectangle it was built with.
TEST_F(BarGraphWidget, markerAddedAfterItsBar_sitsOnTheTrackOfAnOffsetPanel)
{
    struct Case {
        const char* form;
        int barX, barY, barWidth, barHeight;
        int knobX, knobY;
        float value;
        int left, top;  // of the knob, relative to the panel
    };
    // Panel at (40, 30); a 20 x 20 knob centred on the value along the bar.
    const Case cases[] = {
        {"horizontal at 0", 20, 60, 160, 3, 50, 46, 0.0f, 20 - 10, 46},
        {"horizontal at 25", 20, 60, 160, 3, 50, 46, 25.0f, 20 + 40 - 10, 46},
        {"vertical at 0", 60, 20, 3, 160, 44, 110, 0.0f, 44, 20 + 159 - 10},
        {"vertical at 50", 60, 20, 3, 160, 44, 110, 50.0f, 44, 20 + 159 - 80 - 10},
    };
    for (const Case& c : cases) {
        auto* panel = new UIF::CUIFPanel(40, 30, 220, 200);
        CUIFBarGraph* graph = bar(c.barX, c.barY, c.barWidth, c.barHeight, 0.0f, 100.0f);
        m_values->setValue(c.value);
        graph->setMarker(5);
        panel->add(graph, false);
        auto* knob =
            new UIF::CUIFPanel(static_cast<std::int16_t>(c.knobX), static_cast<std::int16_t>(c.knobY), 20, 20, 5);
        panel->add(knob, false);
        show(panel);
        EXPECT_EQ(knob->getRect().left, 40 + c.left) << c.form;
        EXPECT_EQ(knob->getRect().top, 30 + c.top) << c.form;
        EXPECT_EQ(knob->getRect().width(), 20) << c.form;
        EXPECT_EQ(knob->getRect().height(), 20) << c.form;
        // A later change moves it along the same track.
        m_values->setValue(100.0f);
        if (c.barWidth > c.barHeight) {
            EXPECT_EQ(knob->getRect().left, 40 + c.barX + c.barWidth - 10) << c.form;
            EXPECT_EQ(knob->getRect().top, 30 + c.top) << c.form;
        } else {
            EXPECT_EQ(knob->getRect().left, 40 + c.left) << c.form;
            EXPECT_EQ(knob->getRect().top, 30 + c.barY - 1 - 10) << c.form;
        }
        m_root->remove(panel);
        delete panel;
    }
}

TEST_F(BarGraphWidget, drawing_horizontalVerticalSquareAndEmptyRange)
{
    CUIFBarGraph* horizontal = show(bar(10, 10, 200, 20, 0.0f, 100.0f));
    m_values->setValue(25.0f);
    UIF::CUIFDefaultValueModel* horizontalValues = m_values;
    CUIFBarGraph* vertical = show(bar(230, 10, 20, 100, 0.0f, 10.0f));
    m_values->setValue(5.0f);
    CUIFBarGraph* square = show(bar(270, 10, 60, 60, 0.0f, 4.0f));
    m_values->setValue(1.0f);
    CUIFBarGraph* empty = show(bar(350, 10, 100, 20, 5.0f, 5.0f));
    m_values->setValue(5.0f);
    CUIFBarGraph* ranged = show(bar(10, 120, 200, 20, 0.0f, 100.0f));
    ranged->setShowRange(true);
    m_values->setDefaultValue(25.0f);
    m_values->setValue(75.0f);
    idle();
    const PegColor blue = pegRgb(40, 90, 200);
    const PegColor green = pegRgb(40, 160, 60);
    // The value differs from the default (0): the selected look's frame colour.
    EXPECT_EQ(m_screen.getPixel(10 + 49, 20) & 0xFFFFFFu, green);
    EXPECT_NE(m_screen.getPixel(10 + 50, 20) & 0xFFFFFFu, green);
    EXPECT_EQ(m_screen.getPixel(240, 10 + 50) & 0xFFFFFFu, green);
    EXPECT_NE(m_screen.getPixel(240, 10 + 49) & 0xFFFFFFu, green);
    // The square grows from its bottom-right corner: a quarter of each side.
    EXPECT_EQ(m_screen.getPixel(270 + 45, 10 + 45) & 0xFFFFFFu, green);
    EXPECT_NE(m_screen.getPixel(270 + 44, 10 + 59) & 0xFFFFFFu, green);
    EXPECT_NE(m_screen.getPixel(270 + 59, 10 + 44) & 0xFFFFFFu, green);
    // Nothing on an empty range.
    EXPECT_EQ(m_screen.getPixel(400, 20) & 0xFFFFFFu, pegRgb(240, 240, 240));
    // From the default to the value.
    EXPECT_NE(m_screen.getPixel(10 + 49, 130) & 0xFFFFFFu, green);
    EXPECT_EQ(m_screen.getPixel(10 + 50, 130) & 0xFFFFFFu, green);
    EXPECT_EQ(m_screen.getPixel(10 + 149, 130) & 0xFFFFFFu, green);
    // Back at the default: the selected look's fill colour.
    horizontalValues->setValue(0.0f);
    horizontalValues->setDefaultValue(50.0f);
    horizontalValues->setValue(50.0f);
    idle();
    EXPECT_EQ(m_screen.getPixel(10 + 99, 20) & 0xFFFFFFu, blue);
    static_cast<void>(horizontal);
    static_cast<void>(vertical);
    static_cast<void>(square);
    static_cast<void>(empty);
    EXPECT_TRUE(expectScreen("bargraphs.png"));
}

}  // namespace
}  // namespace widgettest
