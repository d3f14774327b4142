// The embroidery window's views around the stitch-out (views 9, 10, 11, 14 and 15) and the hoop card (mode card 1): their trees against the transcribed rows, the detection animation's steps, the keys that move the hoop or escape, the cover of the hoop list and what the views show.
#include "EbyCardsFixture.h"

#include "support/CStateRecorder.h"
#include "support/TranscribedTrees.h"
#include "support/screen/ScreenCompare.h"

#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUICEbyControl.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"
#include "EBYI/MessageCreators.h"
#include "MSGI/IMsgReceiver.h"

#include <mutex>

#include <algorithm>
#include <map>

namespace ebywintest::hooptest {
namespace {

using Lines = std::vector<std::string>;

// The view cards of views 9, 10, 11, 14 and 15 in the view deck.
std::size_t viewCard(std::int32_t view)
{
    const auto& numbers = CUIWinEmbroidery::kViewNumbers;
    return static_cast<std::size_t>(std::find(numbers.begin(), numbers.end(), view) - numbers.begin());
}

// Notes each defined position the hoop is asked to move to.
class CMoveTap : public MSGI::IMsgReceiver {
public:
    CMoveTap() : IMsgReceiver(&EBYI::CMsgEBYMoveHoopToDefinedPosition::getClassChannel()) {}
    void receive(const MSGI::IMessage& message) override
    {
        if (const auto* request = dynamic_cast<const EBYI::CMsgEBYMoveHoopToDefinedPosition*>(&message)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_positions.push_back(request->getPositionId());
        }
    }
    std::vector<std::int32_t> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::int32_t> taken;
        taken.swap(m_positions);
        return taken;
    }

private:
    std::mutex m_mutex;
    std::vector<std::int32_t> m_positions;
};

class EbyWinHoop : public EbyCardsFixture {
protected:
    void SetUp() override
    {
        EbyCardsFixture::SetUp();
        // The move keys send their message by class name.
        EBYI::registerMessageCreators();
        m_moves = makeOn<CMoveTap>(m_machineThread);
    }
    void TearDown() override
    {
        destroyOn(m_machineThread, m_moves);
        EbyCardsFixture::TearDown();
    }
    std::vector<std::int32_t> moves()
    {
        settle();
        return m_moves->take();
    }
    static std::size_t count(const Lines& lines, const std::string& part)
    {
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    std::unique_ptr<CMoveTap> m_moves;

    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        runOn(m_ui, [&] {
            result = testsupport::compareScreen(VXK_EBYWIN_REF_DIR, name, m_screen.getDisplayBuffer(),
                                                m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride());
        });
        return result;
    }
    // How many pixels of the box (x, y, w, h) on the screen are `colour`.
    int pixelsOf(PegColor colour, int x, int y, int w, int h)
    {
        int count = 0;
        runOn(m_ui, [&] {
            for (int row = y; row < y + h; ++row) {
                for (int column = x; column < x + w; ++column) {
                    count += (m_screen.getPixel(column, row) & 0xFFFFFFu) == colour ? 1 : 0;
                }
            }
        });
        return count;
    }
    // The text, colour and font a panel's look writes in its first text.
    static std::string textOf(UIF::CUIFWidget* panel)
    {
        UIF::CUIFVisualAspect* const aspect = panel->findVisualAspect(0);
        const UIF::CUIFTextDescriptor* const text = aspect != nullptr ? aspect->findPrimaryText() : nullptr;
        if (text == nullptr || text->textProvider() == nullptr) {
            return "-";
        }
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        text->color().getRgb(red, green, blue);
        return std::string(text->textProvider()->text()) + " " + std::to_string(red) + "," + std::to_string(green) +
               "," + std::to_string(blue) + (text->font() == UIF::fontByIndex(8) ? " font 8" : " other font");
    }

    void setView(float number)
    {
        onArea([number](UIM43::CUISubAppEmbroidery& area) { area.controller()->setValue(number); });
        pump();
    }
    // The lister's lines without aspects; the side panel frame (a child
    // (0,0,54,272) of the view card) as the one line "  side panel frame".
    static Lines viewLines(PegThing* root)
    {
        Lines lines;
        bool inFrame = false;
        for (const std::string& line : widgetLines(root)) {
            if (inFrame && line.rfind("   ", 0) == 0) {
                continue;
            }
            inFrame = line.rfind("  CUIFPanel (0,0,54,272) look styleNormalFrameFlat", 0) == 0;
            lines.push_back(inFrame ? "  side panel frame" : line);
        }
        return lines;
    }
};

TEST_F(EbyWinHoop, viewsAroundTheStitchOut_andTheHoopCard_matchTheirTranscribedRows)
{
    build();
    const std::map<std::string, Lines> trees = testsupport::transcribedTrees(VXK_EBYWIN_HOOP_FILE);
    for (const std::int32_t view : {9, 10, 11, 14, 15}) {
        SCOPED_TRACE(view);
        Lines listed;
        runOn(m_ui, [&] { listed = viewLines(cardOf(window()->viewDeck(), viewCard(view))); });
        const auto found = trees.find("view " + std::to_string(view));
        ASSERT_NE(found, trees.end());
        EXPECT_EQ(listed, found->second);
    }
    UIF::CUIFWidget* const content = contentOf(1);
    Lines listed;
    runOn(m_ui, [&] { listed = widgetLines(content); });
    const auto found = trees.find("card 1");
    ASSERT_NE(found, trees.end());
    EXPECT_EQ(listed, found->second);
}

TEST_F(EbyWinHoop, hoopDetection_stepsThroughItsThreePicturesEvery3Seconds_fromTheFirstOnEachShowing)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    build();
    UIF::CUIFCardDeck* steps = nullptr;
    runOn(m_ui, [&] {
        steps = dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(cardOf(window()->viewDeck(), viewCard(10))).at(0));
    });
    ASSERT_NE(steps, nullptr);
    auto note = [&](const std::string& when) {
        runOn(m_ui, [&] { recorder.note(when + " card " + std::to_string(shownIndex(steps))); });
    };
    setView(10.0f);
    note("shown");
    // 60 ticks of 50 ms a step.
    for (int step = 0; step < 3; ++step) {
        tick(59);
        note("tick 59");
        tick();
        note("tick 60");
    }
    tick(70);
    setView(11.0f);
    setView(10.0f);
    note("shown again");
    tick(60);
    note("tick 60");
    EXPECT_EQ(recorder.take(),
              (Lines{"shown card 0", "tick 59 card 0", "tick 60 card 1", "tick 59 card 1", "tick 60 card 2",
                     "tick 59 card 2", "tick 60 card 0", "shown again card 0", "tick 60 card 1"}));
}

TEST_F(EbyWinHoop, positionKeys_sendOneMoveEach_andTheSecuredBeginPopUpStays)
{
    build();
    setView(6.0f);
    showMode(1.0f);
    moves();
    // The tool column at (244, 43) of the content panel at x 48.
    tap(48 + 244 + 2 + 24, 43 + 6 + 24);
    EXPECT_EQ(moves(), std::vector<std::int32_t>{0});
    tap(48 + 244 + 2 + 24, 43 + 56 + 24);
    EXPECT_EQ(moves(), std::vector<std::int32_t>{1});

    showMode(0.0f);
    setView(14.0f);
    UIF::CUIFWidget* const popUp = cardOf(window()->viewDeck(), viewCard(14));
    tap(64 + 26, 206 + 24);
    EXPECT_EQ(moves(), std::vector<std::int32_t>{0});
    runOn(m_ui, [&] { EXPECT_EQ(shown(window()->viewDeck()), popUp); });
}

TEST_F(EbyWinHoop, securedBegin_closeAndConfirmEachRunTheEscapeOnce_onTheRelease)
{
    build();
    setView(14.0f);
    // The escape action itself queues nothing yet: the buttons are checked
    // for the one action they run and for running it on the release.
    runOn(m_ui, [&] {
        const std::vector<UIF::CUIFWidget*> parts = childWidgets(cardOf(window()->viewDeck(), viewCard(14)));
        ASSERT_EQ(parts.size(), 4U);
        UIF::IUIFActionCB* const escape = window()->getActionEbyEscape();
        ASSERT_NE(escape, nullptr);
        for (const std::size_t button : {1U, 2U}) {
            SCOPED_TRACE(button);
            EXPECT_EQ(parts[button]->clickActions(), std::vector<UIF::IUIFActionCB*>{escape});
            EXPECT_EQ(parts[button]->getStyle(), 0U);
        }
        // The move-hoop key runs on the press and does not escape.
        EXPECT_NE(parts[3]->getStyle(), 0U);
        EXPECT_EQ(parts[3]->clickActions().size(), 1U);
        EXPECT_NE(parts[3]->clickActions().front(), escape);
    });
}

TEST_F(EbyWinHoop, hoopCard_theListIsFreeWhileEditing_coveredWhileRunning_andThePictureStays)
{
    build();
    UIF::CUIFWidget* const content = contentOf(1);
    UIF::CUIFCardDeck* picture = nullptr;
    UIF::CUIFCardDeck* cover = nullptr;
    runOn(m_ui, [&] {
        const std::vector<UIF::CUIFWidget*> parts = childWidgets(content);
        ASSERT_EQ(parts.size(), 7U);
        picture = dynamic_cast<UIF::CUIFCardDeck*>(parts[1]);
        cover = dynamic_cast<UIF::CUIFCardDeck*>(parts[6]);
    });
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(cover, nullptr);
    struct SCase {
        float view;
        bool covered;
    };
    // The free cards draw nothing: the deck then counts as showing none.
    for (const SCase& test : {SCase{6.0f, false}, SCase{8.0f, true}, SCase{31.0f, false}, SCase{27.0f, false},
                              SCase{32.0f, false}, SCase{0.0f, true}}) {
        SCOPED_TRACE(test.view);
        setView(test.view);
        showMode(1.0f);
        runOn(m_ui, [&] {
            EXPECT_EQ(shownIndex(cover) == 4, test.covered);
            EXPECT_EQ(shownIndex(picture), 0);
        });
        showMode(0.0f);
    }
}

// Views 9 and 11 on the screen: the two message lines of view 9 at their
// places (40, 60) and (40, 120), 400 x 50 each, the first in red, the second
// in black, both in font 8; view 11 the ready-to-start panel over the whole
// screen.
TEST_F(EbyWinHoop, screen_view9ShowsItsLinesInRedAndBlack_view11TheReadyToStartPanel)
{
    build();
    setView(9.0f);
    UIF::CUIFWidget* const noModule = cardOf(window()->viewDeck(), viewCard(9));
    runOn(m_ui, [&] {
        EXPECT_EQ(shown(window()->viewDeck()), noModule);
        const std::vector<UIF::CUIFWidget*> lines = childWidgets(noModule);
        ASSERT_EQ(lines.size(), 2U);
        EXPECT_EQ(textOf(lines[0]), "No Module or Hoop attached! 255,0,0 font 8");
        EXPECT_EQ(textOf(lines[1]), "Please attach Module and Hoop and try again! 0,0,0 font 8");
    });
    const PegColor red = pegRgb(255, 0, 0);
    const PegColor black = pegRgb(0, 0, 0);
    EXPECT_GT(pixelsOf(red, 40, 60, 400, 50), 100);
    EXPECT_EQ(pixelsOf(black, 40, 60, 400, 50), 0);
    EXPECT_GT(pixelsOf(black, 40, 120, 400, 50), 100);
    EXPECT_EQ(pixelsOf(red, 40, 120, 400, 50), 0);
    // Nothing else is written: no red or black outside the two lines.
    EXPECT_EQ(pixelsOf(red, 0, 0, 480, 60) + pixelsOf(red, 0, 170, 480, 102), 0);
    EXPECT_TRUE(expectScreen("view9_no_module.png"));

    setView(11.0f);
    UIF::CUIFWidget* const ready = cardOf(window()->viewDeck(), viewCard(11));
    runOn(m_ui, [&] {
        EXPECT_EQ(shown(window()->viewDeck()), ready);
        EXPECT_EQ(textOf(ready), "Ready to start. Press start-button at head-panel 0,0,0 font 8");
    });
    EXPECT_EQ(pixelsOf(red, 0, 0, 480, 272), 0);
    EXPECT_TRUE(expectScreen("view11_ready_to_start.png"));
}

TEST_F(EbyWinHoop, hoopCard_aDragOnTheToolColumnReachesItsLastKey)
{
    build();
    setView(6.0f);
    showMode(1.0f);
    UIF::CUIFWidget* const content = contentOf(1);
    UIF::CUIFWidget* last = nullptr;
    runOn(m_ui, [&] {
        UIF::CUIFWidget* const tools = childWidgets(childWidgets(content).at(0)).at(0);
        last = childWidgets(tools).back();
        EXPECT_STREQ(last->helpPage(), "w4730");
        EXPECT_GT(last->getRect().bottom, 43 + 218);
    });
    ASSERT_NE(last, nullptr);
    auto move = [&](std::uint16_t type, int y) {
        PegMessage message(type);
        message.point = PegPoint{48 + 244 + 26, static_cast<std::int16_t>(y)};
        message.data = type == PegMsg::kPointerUp ? 0 : 1;
        message.rect.right = 0;
        message.rect.bottom = type == PegMsg::kPointerMove ? -10 : 0;
        runOn(m_ui, [&] { m_queue.post(message); });
        pump();
    };
    move(PegMsg::kPointerDown, 250);
    for (int y = 240; y >= 60; y -= 10) {
        move(PegMsg::kPointerMove, y);
        tick();
    }
    move(PegMsg::kPointerUp, 60);
    tick(100);
    runOn(m_ui, [&] {
        EXPECT_GE(last->getRect().top, 43);
        EXPECT_LE(last->getRect().bottom, 43 + 218);
    });
}

}  // namespace
}  // namespace ebywintest::hooptest
