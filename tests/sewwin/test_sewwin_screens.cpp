// The sewing screens' switching on the manual kit clock: the top decks follow the leave state, the sub-mode and the tutorial flag; the main deck and the main sewing screen's right-hand deck take a new card only after the shown screen slid out, a second choice during the slide wins at once, the shown card chosen again slides nothing.
#include "SewWinFixture.h"
#include "SewWinWidgets.h"

#include "support/CStateRecorder.h"

#include "UICUtil/CUIModelSYMSubMode.h"

#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFVisualAspect.h"

#include <string>
#include <vector>

namespace sewwintest {
namespace {

class SewWinScreens : public SewWinFixture {
protected:
    void SetUp() override
    {
        // Only the test's own lines: no machine of the framework.
        m_recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
        SewWinFixture::SetUp();
        m_window->build(m_presentation.get());
        // The screens still to come are empty panels, which a deck does not
        // show: painted, a deck's choice shows.
        paint(m_window->advisorDeck()->card(0)->widget());
        for (std::size_t card = 1; card < m_window->mainDeck()->cardCount(); ++card) {
            paint(m_window->mainDeck()->card(card)->widget());
        }
        paint(m_window->rightDeck()->card(1)->widget());
        pump();
        m_recorder.take();
    }
    static void paint(UIF::CUIFWidget* widget)
    {
        auto* aspect = new UIF::CUIFVisualAspect(0);
        aspect->fillColor() = UIF::CUIFColor(10, 20, 30, 0);
        widget->addVisualAspect(aspect);
    }
    // Selects card `card` the way the window's buttons do.
    static void select(UIF::CUIFCardDeck* deck, int card)
    {
        UIF::CUIFValueModel* const selector = deck->selector();
        auto* action = new UIF::CUIFActionSelectValue(selector, selector->minimum() + static_cast<float>(card));
        action->retain();
        action->execute(nullptr);
        action->release();
    }
    // One line of the sequence: the card `deck` shows and where `moving` is.
    static std::string state(const char* name, const UIF::CUIFCardDeck* deck, UIF::CUIFWidget* moving)
    {
        return std::string(name) + " card " + std::to_string(shownCard(deck)) + " x " +
               std::to_string(moving->getRect().left);
    }
    // The lines of a 350-pixel slide in 400 ms of a widget at `left`: its
    // place at the start and after each of the 8 ticks while `card` is still
    // shown; at the end point (the ninth tick) the deck takes `next`.
    static std::vector<std::string> slide(const char* name, int card, int left, int next)
    {
        const std::vector<UIF::CUIFFader::SPoint> path = UIF::CUIFFader::buildPath(1, 350, 0, 1, 400);
        EXPECT_EQ(path.size(), 10U);
        EXPECT_EQ(path.back().x, 350);
        std::vector<std::string> lines{std::string(name) + " card " + std::to_string(card) + " x " +
                                       std::to_string(left)};
        for (std::size_t step = 0; step + 1 < path.size(); ++step) {
            lines.push_back(std::string(name) + " card " + std::to_string(card) + " x " +
                            std::to_string(left + path[step].x));
        }
        lines.push_back(std::string(name) + " card " + std::to_string(next));
        return lines;
    }

    CStateRecorder m_recorder;
};

TEST_F(SewWinScreens, topDecks_followTheLeaveStateTheSubModeAndTheTutorialFlag)
{
    UIF::CUIFCardDeck* const window = m_window->windowDeck();
    UIF::CUIFCardDeck* const advisor = m_window->advisorDeck();
    UIF::CUIFCardDeck* const tutorial = m_window->tutorialDeck();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownCard(window), 0);
    EXPECT_EQ(shownCard(advisor), 1);
    EXPECT_EQ(shownCard(tutorial), 0);
    EXPECT_EQ(shownCard(m_window->mainDeck()), 0);

    auto* subMode = dynamic_cast<UICUtil::CUIModelSYMSubMode*>(m_window->getSubModeModel());
    ASSERT_NE(subMode, nullptr);
    const std::pair<int, int> subModes[] = {{205, 0}, {107, 1}, {1, 1}, {204, 1}, {206, 1}, {205, 0}, {0, 1}};
    for (const auto& [value, card] : subModes) {
        subMode->setSubMode(value);
        pump();
        EXPECT_EQ(shownCard(advisor), card) << value;
    }

    // Being left: the blank card, which draws nothing.
    m_window->getLeaveStateModel()->setValue(1.0f);
    pump();
    EXPECT_NE(shownCard(window), 0);
    EXPECT_FALSE(window->card(0)->widget()->isShown());
    m_window->getLeaveStateModel()->setValue(0.0f);
    pump();
    EXPECT_EQ(shownCard(window), 0);
}

TEST_F(SewWinScreens, tutorial_showsTheHourglassForOneTickThenThePage_itsCloseButtonClearsTheFlag)
{
    UIF::CUIFCardDeck* const tutorial = m_window->tutorialDeck();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m_window->getTutorialIsActiveModel()->setValue(1.0f);
        pump();
        ASSERT_EQ(shownCard(tutorial), 1);
        auto* animation = dynamic_cast<UIF::CUIFCardDeck*>(tutorial->currentCard()->widget()->getFirstChild());
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(shownCard(animation), 0);
        tick();
        EXPECT_EQ(shownCard(animation), 1);
        tick(3);
        EXPECT_EQ(shownCard(animation), 1);

        // The close button at (435, 5, 39, 39).
        tap(454, 24);
        EXPECT_EQ(m_window->getTutorialIsActiveModel()->value(), 0.0f);
        EXPECT_EQ(shownCard(tutorial), 0);
    }
}

TEST_F(SewWinScreens, mainDeck_slidesTheRightHandDeckOutBeforeTheNewScreen_aSecondChoiceWinsAtOnce)
{
    UIF::CUIFCardDeck* const main = m_window->mainDeck();
    UIF::CUIFCardDeck* const right = m_window->rightDeck();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getRect().left, 232);

    // Card 1 while card 0 shows: the right-hand deck slides 350 pixels in 8
    // ticks, then card 1 shows.
    m_recorder.note(state("main", main, right));
    select(main, 1);
    pump();
    m_recorder.note(state("main", main, right));
    for (int i = 0; i < 9; ++i) {
        tick();
        m_recorder.note(shownCard(main) == 0 ? state("main", main, right)
                                             : "main card " + std::to_string(shownCard(main)));
    }
    EXPECT_EQ(m_recorder.take(), slide("main", 0, 232, 1));

    // Back on the main sewing screen (after card 1 slid out in 10 ticks)
    // the deck is in its place again.
    select(main, 0);
    pump();
    tick(11);
    EXPECT_EQ(shownCard(main), 0);
    EXPECT_EQ(right->getRect().left, 232);

    // The shown card again: no slide.
    select(main, 0);
    pump();
    tick(2);
    EXPECT_EQ(shownCard(main), 0);
    EXPECT_EQ(right->getRect().left, 232);

    // A second choice during the slide ends it and shows the second card;
    // the first is never shown.
    int firstShown = 0;
    struct CCount : UIF::IUIFActionCB {
        explicit CCount(int& count) : m_count(count) {}
        void execute(UIF::CUIFWidget* /*widget*/) override { ++m_count; }
        int& m_count;
    };
    main->card(1)->widget()->addShowAction(new CCount(firstShown));
    select(main, 1);
    pump();
    tick(3);
    EXPECT_EQ(shownCard(main), 0);
    EXPECT_GT(right->getRect().left, 232);
    select(main, 2);
    pump();
    EXPECT_EQ(shownCard(main), 2);
    tick(10);
    EXPECT_EQ(shownCard(main), 2);
    EXPECT_EQ(firstShown, 0);
}

TEST_F(SewWinScreens, rightHandDeck_waitsForTheDialogPanelsSlide_aValueAboveTheLastShowsTheLastCard)
{
    UIF::CUIFCardDeck* const right = m_window->rightDeck();
    ASSERT_NE(right, nullptr);
    select(right, 2);
    pump();
    tick(20);
    ASSERT_EQ(shownCard(right), 2);
    UIF::CUIFWidget* const panel = UIF::CUIFWidget::asWidget(right->card(2)->widget()->getFirstChild());
    ASSERT_NE(panel, nullptr);
    // The dialog panel slid in from 350 pixels right and stands in its card.
    EXPECT_EQ(panel->getRect().left, 232 + 3);

    // Card 3 while card 2 shows: card 2's dialog panel slides 350 pixels
    // out in 8 ticks, then card 3 shows.
    m_recorder.note(state("right", right, panel));
    select(right, 3);
    pump();
    m_recorder.note(state("right", right, panel));
    for (int i = 0; i < 9; ++i) {
        tick();
        m_recorder.note(shownCard(right) == 2 ? state("right", right, panel)
                                              : "right card " + std::to_string(shownCard(right)));
    }
    EXPECT_EQ(m_recorder.take(), slide("right", 2, 235, 3));

    // The shown card again: no slide.
    UIF::CUIFWidget* const third = UIF::CUIFWidget::asWidget(right->card(3)->widget()->getFirstChild());
    tick(10);
    const int placed = third->getRect().left;
    EXPECT_EQ(placed, 235);
    select(right, 3);
    pump();
    tick(2);
    EXPECT_EQ(shownCard(right), 3);
    EXPECT_EQ(third->getRect().left, placed);

    // Above the last card (paging mode 0): the last card.
    right->selector()->setValue(9.0f);
    pump();
    tick(10);
    EXPECT_EQ(shownCard(right), 5);
}

TEST_F(SewWinScreens, rightHandDeck_whileTheMainSewingScreenIsHidden_takesTheValueAtOnce)
{
    UIF::CUIFCardDeck* const main = m_window->mainDeck();
    UIF::CUIFCardDeck* const right = m_window->rightDeck();
    select(main, 7);
    pump();
    tick(10);
    ASSERT_EQ(shownCard(main), 7);
    select(right, 4);
    pump();
    EXPECT_EQ(right->selector()->value(), 4.0f);
    select(main, 0);
    pump();
    tick(10);
    EXPECT_EQ(shownCard(main), 0);
    EXPECT_EQ(shownCard(right), 4);
}

}  // namespace
}  // namespace sewwintest
