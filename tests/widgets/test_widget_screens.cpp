// Widgets drawn on the headless screen, compared with reference pictures at tolerance 0.
#include "WidgetFixture.h"

#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIM43/testscreen/CUIM43TestScreen.h"

namespace widgettest {
namespace {

using UIF::CUIFActionButton;
using UIF::CUIFColor;
using UIF::CUIFPanel;

// The styles leave out 2, which the transparency test below covers with its own list. frameRow()
// walks this array by index, so its length sets the number of buttons in a row.
constexpr std::uint32_t kFrameStyles[] = {1, 3, 4, 5, 6, 7, 8};

class WidgetScreens : public WidgetFixture {
protected:
    // A row of buttons in the frame styles, each labelled with its style.
    std::vector<CUIFActionButton*> frameRow(int y)
    {
        // Runs parallel to kFrameStyles: the loop below counts by that array and reads this one
        // with the same index, so a style added there needs its label here, or the read goes past
        // the end.
        static const char* const kLabels[] = {"1", "3", "4", "5", "6", "7", "8"};
        std::vector<CUIFActionButton*> row;
        for (std::size_t i = 0; i < std::size(kFrameStyles); ++i) {
            // The pitch of 66 leaves 6 pixels between buttons 60 wide; the seventh starts at 8 +
            // 66 * 6 = 404 and ends at 463.
            auto* button = new CUIFActionButton(static_cast<std::int16_t>(8 + 66 * static_cast<int>(i)),
                                                static_cast<std::int16_t>(y), 60, 40);
            button->addVisualAspect(makeAspect(0, CUIFColor(190, 210, 230, 0), kFrameStyles[i], kLabels[i]));
            row.push_back(show(button));
        }
        return row;
    }
};

TEST_F(WidgetScreens, frameStyles_releasedAndPressed_matchReference)
{
    std::vector<CUIFActionButton*> released = frameRow(20);
    std::vector<CUIFActionButton*> pressed = frameRow(80);
    for (CUIFActionButton* button : pressed) {
        // The press is begun on each button directly, without a pointer event, so all seven are
        // held down at once for one picture.
        button->pressBegin();
    }
    idle();
    EXPECT_TRUE(expectScreen("frame_styles.png"));
    // The pressed fill is the toolkit's blue.
    EXPECT_EQ(m_screen.getPixel(8 + 66 * 2 + 30, 85) & 0xFFFFFFu, pegRgb(34, 153, 255));
    EXPECT_EQ(m_screen.getPixel(8 + 66 * 2 + 30, 25) & 0xFFFFFFu, pegRgb(190, 210, 230));
}

TEST_F(WidgetScreens, fillWithATransparency_keepsThatShareOfWhatLiesUnder_inEveryFrameStyle)
{
    // Shown before the shades so that it lies beneath them; its three channels differ, so a
    // mixed-up channel would show in the result.
    auto* under = new CUIFPanel(0, 0, 480, 272);
    under->addVisualAspect(makeAspect(0, CUIFColor(200, 100, 40, 0), 1));
    show(under);
    const std::uint32_t frames[] = {1, 2, 7, 8};
    // The alpha counts as transparency: 0 covers the ground with solid black, 255 leaves it as it
    // was.
    const std::uint8_t transparencies[] = {0, 76, 127, 255};
    for (std::size_t row = 0; row < std::size(transparencies); ++row) {
        for (std::size_t column = 0; column < std::size(frames); ++column) {
            // Black with the transparency, no line: only the fill is drawn.
            auto* shade = new CUIFPanel(static_cast<std::int16_t>(10 + 110 * column),
                                        static_cast<std::int16_t>(10 + 60 * row), 100, 50);
            auto* aspect = new UIF::CUIFVisualAspect(0);
            aspect->fillColor().setRgb(0, 0, 0);
            aspect->fillColor().setAlpha(transparencies[row]);
            aspect->setFrameStyle(frames[column]);
            shade->addVisualAspect(aspect);
            show(shade);
        }
    }
    idle();
    for (std::size_t row = 0; row < std::size(transparencies); ++row) {
        const std::uint32_t kept = transparencies[row];
        // Black adds nothing, so the expected channel is the ground's share alone, and the 127
        // rounds it to nearest. With 76 kept, 200 gives (15200 + 127) / 255 = 60, where plain
        // division would give 59.
        auto share = [&](std::uint32_t channel) { return static_cast<std::uint8_t>((channel * kept + 127u) / 255u); };
        for (std::size_t column = 0; column < std::size(frames); ++column) {
            // Sampled at the centre of each 100 x 50 shade, well away from whatever a frame style
            // does at edges and corners.
            const int x = static_cast<int>(10 + 110 * column + 50);
            const int y = static_cast<int>(10 + 60 * row + 25);
            EXPECT_EQ(m_screen.getPixel(x, y) & 0xFFFFFFu, pegRgb(share(200), share(100), share(40)))
                << "transparency " << kept << " frame " << frames[column];
        }
    }
}

TEST_F(WidgetScreens, disabledValueButton_andNumbersRoundedAwayFromZero_matchReference)
{
    auto* values = new UIF::CUIFDefaultValueModel;
    values->setMaximum(10.0f);
    values->setValue(10.0f);
    auto* plus = new UIF::CUIFValueButton(8, 20, 60, 40, values);
    // With wrapping off and the value already at its maximum of 10, there is no step left to take,
    // hence the disabled state expected below.
    plus->setWrapAround(false);
    plus->addVisualAspect(makeAspect(0, CUIFColor(190, 210, 230, 0), 4, "+"));
    // Both aspects get the same colour, frame style and label, so a difference between their looks
    // cannot come from these settings.
    plus->addVisualAspect(makeAspect(2, CUIFColor(190, 210, 230, 0), 4, "+"));
    show(plus);
    EXPECT_FALSE(plus->isEnabled());
    // The first two are exact ties: away from zero they become 3 and -3, while rounding half to
    // even would give 2 and -2. The 7 needs no rounding.
    const float numbers[] = {2.5f, -2.5f, 7.0f};
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        auto* text = new CUIFPanel(static_cast<std::int16_t>(80 + 70 * static_cast<int>(i)), 20, 60, 40,
                                   new CNumberModel(numbers[i]));
        text->addVisualAspect(makeAspect(0, CUIFColor(255, 255, 255, 0), 1, nullptr, true));
        show(text);
    }
    EXPECT_TRUE(expectScreen("disabled_and_numbers.png"));
}

TEST_F(WidgetScreens, testScreenPages_matchReference)
{
    UIM43::CUIM43TestScreen screen;
    // As the running program starts: run mode Sewing, sub-mode 0.
    screen.setTitle("Sewing 0");
    // The widget tree goes to show(), but the screen object must stay alive in the test, which
    // still asks it for its page selector afterwards.
    show(screen.releaseRoot());
    EXPECT_TRUE(expectScreen("testscreen_buttons.png"));
    // Each tap at this point moves the page selector on by one, from the buttons page to 1 and
    // then 2.
    tap(476 - 20, 18);
    EXPECT_EQ(screen.pageSelector()->value(), 1.0f);
    EXPECT_TRUE(expectScreen("testscreen_deck.png"));
    // Unbound: no value, and the debug label shows.
    tap(476 - 20, 18);
    EXPECT_EQ(screen.pageSelector()->value(), 2.0f);
    EXPECT_TRUE(expectScreen("testscreen_parameters.png"));
}

TEST_F(WidgetScreens, testScreenPlus_countsAndRedrawsOnlyItsBoxAndTheValue)
{
    UIM43::CUIM43TestScreen screen;
    screen.setTitle("Sewing 0");
    show(screen.releaseRoot());
    tap(190, 156);
    EXPECT_EQ(screen.counter()->value(), 1.0f);
    EXPECT_TRUE(expectScreen("testscreen_buttons_one.png"));
    // A click redraws only the counter's row: every widget bound to the
    // counter ("-", the value, "+", "0") refreshes, nothing else.
    PegMessage down(PegMsg::kPointerDown);
    // Sent straight to the root instead of through tap(), so that the dirty area can be read
    // between the press and the release.
    down.point = PegPoint{190, 156};
    down.data = 1;
    m_root->dispatch(down);
    // The count is already 2 here: the button steps on the press, not on the release.
    EXPECT_EQ(screen.counter()->value(), 2.0f);
    // PegRect edges are inclusive, so this is an area 278 wide and 40 high.
    EXPECT_EQ(UIF::CUIFWidget::dirtyRect(), PegRect(8, 136, 285, 175));
    // Ends the press begun by hand above, so that none is left open when the test finishes.
    release(190, 156);
}

TEST_F(WidgetScreens, testScreenToolkitPages_listSlidesInAndPages_scrollAndSliderMatchReference)
{
    UIM43::CUIM43TestScreen screen;
    screen.setTitle("Sewing 0");
    show(screen.releaseRoot());
    UIM43::CUIM43ToolkitPages& pages = screen.toolkitPages();
    // Three taps pass pages 1 and 2 and reach the list page; the assertion after them stops the
    // test if the page order has changed, since all later steps depend on it.
    tap(456, 18);
    tap(456, 18);
    tap(456, 18);
    ASSERT_EQ(screen.pageSelector()->value(), static_cast<float>(UIM43::CUIM43TestScreen::kPageList));
    // The page comes in from the right, drawn from a snapshot, and ends home.
    EXPECT_GT(pages.list()->getRect().left, 40);
    // Nine ticks are enough for the slide to end at x 40; the picture is taken only after that, as
    // an earlier one would catch the list on its way.
    tick(9);
    EXPECT_EQ(pages.list()->getRect().left, 40);
    EXPECT_TRUE(expectScreen("testscreen_list.png"));
    EXPECT_STREQ(pages.list()->pageText(), "1 / 5");
    tap(400, 36 + 130);
    EXPECT_STREQ(pages.list()->pageText(), "2 / 5");
    EXPECT_TRUE(expectScreen("testscreen_list_two.png"));

    tap(456, 18);
    EXPECT_TRUE(expectScreen("testscreen_scroll.png"));
    tap(456, 18);
    EXPECT_TRUE(expectScreen("testscreen_slider.png"));
    // One tap on the slider, without a drag, is enough to set the value.
    tap(40 + 100, 36 + 72);
    EXPECT_EQ(pages.sliderValue()->value(), 25.0f);
    EXPECT_TRUE(expectScreen("testscreen_slider_25.png"));
}

class WidgetScreensAt640 : public WidgetFixture {
protected:
    // Only the width is special here: the bevel of style 6 is drawn differently on a wide screen,
    // so it needs its own fixture and its own reference picture.
    WidgetScreensAt640() : WidgetFixture(640, 272) {}
};

TEST_F(WidgetScreensAt640, bevelStyle_isShadedOnWideScreens_matchReference)
{
    auto* released = new CUIFActionButton(20, 20, 120, 50);
    released->addVisualAspect(makeAspect(0, CUIFColor(190, 210, 230, 0), 6, "6"));
    auto* pressed = new CUIFActionButton(160, 20, 120, 50);
    pressed->addVisualAspect(makeAspect(0, CUIFColor(190, 210, 230, 0), 6, "6"));
    show(released);
    show(pressed);
    // Begun after both buttons are shown, so the picture holds the released and the pressed form
    // side by side.
    pressed->pressBegin();
    idle();
    EXPECT_TRUE(expectScreen("frame_style6_wide.png"));
}

}  // namespace
}  // namespace widgettest
