// Leaving each machine-setting screen and the cutting-length screen, by its close button, its back button or a status-bar cell, slides its panel out to the right first; the main deck shows the next card only when the slide ends.
#include "SettingAppFixture.h"

#include "support/CStateRecorder.h"

#include "UIF/CUIFFader.h"

#include <string>
#include <vector>

namespace sewsettingtest {
namespace {

class SettingSlides : public SettingAppFixture {
protected:
    void SetUp() override
    {
        // Only the test's own lines: no machine of the framework.
        m_recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
        SettingAppFixture::SetUp();
    }
    // The panel of screen `card` that slides: right of the status bar (in
    // the pressure screen's help deck).
    UIF::CUIFWidget* moving(int card)
    {
        UIF::CUIFWidget* found = nullptr;
        runOn(m_thread, [&] {
            UIF::CUIFWidget* const frame = screen(card);
            found = card == 9 ? childAt(childAt(childAt(frame, 0), 0), 0) : childAt(frame, 1);
        });
        return found;
    }
    std::string state(int card)
    {
        const int shown = shownOn(mainDeck());
        return shown == card ? "card " + std::to_string(card) + " x " + std::to_string(leftOf(moving(card)))
                             : "card " + std::to_string(shown);
    }
    // The lines of a 720-pixel slide in `ms` of screen `card`'s panel: its
    // place before the touch, then the path's points (the first, its place,
    // right after the touch; one each tick) while `card` still shows; at the
    // end point the deck takes `next`.
    static Lines slide(int card, int ms, int next)
    {
        const std::vector<UIF::CUIFFader::SPoint> path = UIF::CUIFFader::buildPath(1, 720, 0, 1, ms);
        EXPECT_EQ(path.back().x, 720);
        const std::string shown = "card " + std::to_string(card) + " x ";
        Lines lines{shown + "48"};
        for (std::size_t step = 0; step + 1 < path.size(); ++step) {
            lines.push_back(shown + std::to_string(48 + path[step].x));
        }
        lines.push_back("card " + std::to_string(next));
        return lines;
    }

    CStateRecorder m_recorder;
};

TEST_F(SettingSlides, eachScreen_leftByCloseBackOrAStatusBarCell_slidesItsPanelOutBeforeTheNextCard)
{
    struct SRow {
        int card;
        int slideMs;
        const char* way;
        int x;
        int y;
        int next;
    };
    // Every close button lies at (437, 3, 39, 39) on the screen; the back
    // buttons over their status-bar cells (the cutting length's BACK in its
    // dialog); the cells at x 3, from y 3 in steps of 44.
    const SRow rows[] = {
        {7, 400, "close", 456, 22, 0},        {7, 400, "back", 25, 23, 0},   {7, 400, "pressure cell", 28, 113, 9},
        {8, 400, "close", 456, 22, 0},        {8, 400, "back", 25, 67, 0},   {8, 400, "tension cell", 28, 25, 7},
        {9, 500, "close", 456, 22, 0},        {9, 500, "back", 25, 111, 0},  {9, 500, "feed-dog cell", 28, 201, 10},
        {10, 500, "close", 456, 22, 0},       {10, 500, "back", 25, 205, 0}, {10, 500, "bobbin cell", 28, 245, 13},
        {12, 400, "close", 456, 22, 0},       {12, 400, "back", 25, 157, 0}, {12, 400, "foot cell", 28, 69, 8},
        {13, 500, "close", 456, 22, 0},       {13, 500, "back", 25, 249, 0}, {13, 500, "tension cell", 28, 25, 7},
        {14, 400, "close", 456, 22, 0},       {14, 400, "BACK", 84, 22, 0},  {14, 400, "crumb", 110, 22, 0},
        {14, 400, "tension cell", 28, 25, 7},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.card) + " " + row.way);
        open(row.card);
        ASSERT_EQ(shownOn(mainDeck()), row.card);
        m_recorder.take();
        m_recorder.note(state(row.card));
        touch(row.x, row.y);
        m_recorder.note(state(row.card));
        for (int tick = 0; tick < 12 && shownOn(mainDeck()) == row.card; ++tick) {
            ticks(1);
            m_recorder.note(state(row.card));
        }
        EXPECT_EQ(m_recorder.take(), slide(row.card, row.slideMs, row.next));
        // Back on the main sewing screen for the next row.
        ticks(kSlideTicks);
        open(0);
        ASSERT_EQ(shownOn(mainDeck()), 0);
    }
}

}  // namespace
}  // namespace sewsettingtest
