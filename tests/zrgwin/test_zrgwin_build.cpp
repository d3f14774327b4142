// The stitch-regulator window's build on a headless kit: one tree however often it is asked for, close and build
// again, the tree against its transcribed rows, the decks' selectors and ranges and the window-wide models.
#include "ZrgWinFixture.h"

#include "support/TranscribedTrees.h"

#include "UIM43/application/LookInspector.h"

#include "UICSew/CUICSewStitchView.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"

#include "support/LookLines.h"

#include <string>
#include <vector>

namespace zrgwintest {
namespace {

using Lines = std::vector<std::string>;
using UIM43::CUIWinZRG;

using ZrgWinBuild = ZrgWinFixture;

TEST_F(ZrgWinBuild, theTree_matchesItsTranscribedRows)
{
    m_window->build(m_presentation.get());
    pump();
    EXPECT_EQ(testsupport::withoutVerdict(UIM43::describeTree(m_window->root())),
              testsupport::transcribedRows(VXK_ZRGWIN_TREE_FILE));
    if (std::getenv("DUMP_TREE") != nullptr) {
        for (const std::string& line : testsupport::withoutVerdict(UIM43::describeTree(m_window->root()))) {
            std::printf("%s\n", line.c_str());
        }
    }
}

TEST_F(ZrgWinBuild, buildTwice_leavesOneTree_andTheSecondOnlyPostsOneRedrawToThePresentationManager)
{
    m_window->createWindow(m_presentation.get());
    pump();
    PegThing* const root = m_window->root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), m_presentation.get());
    const Lines first = UIM43::describeTree(root);

    m_window->createWindow(m_presentation.get());
    EXPECT_EQ(m_queue.getPendingCount(), 1u);
    const SCounts second = pump();
    EXPECT_EQ(second.draws, 1);
    EXPECT_EQ(second.drawTarget, m_presentation.get());
    EXPECT_EQ(m_window->root(), root);
    EXPECT_EQ(rootCount(), 1);
    EXPECT_EQ(UIM43::describeTree(root), first);
}

TEST_F(ZrgWinBuild, closeBeforeBuildDoesNothing_closeThenBuildMakesTheSameTreeAnew)
{
    m_window->close();
    EXPECT_EQ(pump().draws, 0);
    EXPECT_EQ(rootCount(), 0);

    m_window->build(m_presentation.get());
    pump();
    const Lines first = UIM43::describeTree(m_window->root());
    m_window->windowModel(CUIWinZRG::kIDialogPage)->setValue(1.0f);
    m_window->close();
    EXPECT_EQ(pump().draws, 1);
    EXPECT_EQ(m_window->root(), nullptr);
    EXPECT_EQ(m_window->screenDeck(), nullptr);
    EXPECT_EQ(m_window->viewDeck(), nullptr);
    EXPECT_EQ(rootCount(), 0);

    m_window->build(m_presentation.get());
    pump();
    EXPECT_EQ(rootCount(), 1);
    EXPECT_EQ(UIM43::describeTree(m_window->root()), first);
    // The window-wide models are new with the tree.
    EXPECT_EQ(m_window->windowModel(CUIWinZRG::kIDialogPage)->value(), 0.0f);
}

// The foot view's pattern is drawn through the shared view "SingleView",
// which the build sets for this window (the sewing window sets it otherwise).
TEST_F(ZrgWinBuild, build_setsTheSharedSingleViewForTheFootView)
{
    UICSew::CUICSewStitchView* view = UICSew::CUICSewStitchView::getOrCreateView("SingleView");
    view->shadowMode = 0;
    view->mappingMode = UICSew::CUICSewStitchView::EMappingMode::kFit;
    m_window->build(m_presentation.get());
    EXPECT_EQ(view->shadowMode, 1);
    EXPECT_EQ(view->lineColor.value(), UIF::CUIFColor(250, 250, 250, 0).value());
    EXPECT_EQ(view->mappingMode, UICSew::CUICSewStitchView::EMappingMode::kFollow);
    EXPECT_EQ(view->followOffsetY, 35);
    EXPECT_EQ(view->mapping.pixelSpanY(), 30);
    EXPECT_EQ(view->mapping.modelSpanY(), 9000);
}

TEST_F(ZrgWinBuild, nothingToBuildOn_buildsNothing)
{
    m_window->build(nullptr);
    EXPECT_FALSE(m_window->isOpen());
    EXPECT_EQ(pump().draws, 0);
}

// Each deck's selector is ranged over its cards before any is added; a
// deck shows card (value - lower limit), the last for a value above it.
TEST_F(ZrgWinBuild, decks_areRangedOverTheirCards_andShowTheCardOfTheirSelector)
{
    m_window->build(m_presentation.get());
    pump();
    struct SDeck {
        const char* name;
        UIF::CUIFCardDeck* deck;
        std::size_t cards;
    };
    const SDeck decks[] = {{"screen", m_window->screenDeck(), 2},
                           {"tutorial", m_window->tutorialDeck(), 2},
                           {"view", m_window->viewDeck(), 6}};
    for (const SDeck& d : decks) {
        ASSERT_NE(d.deck, nullptr) << d.name;
        ASSERT_EQ(d.deck->cardCount(), d.cards) << d.name;
        UIF::CUIFValueModel* const selector = d.deck->selector();
        EXPECT_EQ(selector->minimum(), 0.0f) << d.name;
        EXPECT_EQ(selector->maximum(), static_cast<float>(d.cards - 1)) << d.name;
        EXPECT_EQ(d.deck->pagingMode(), UIF::CUIFCardDeck::kModeIndex) << d.name;
    }
    EXPECT_EQ(m_window->screenDeck()->selector(), m_window->appValueModel());
    EXPECT_EQ(m_window->tutorialDeck()->selector(), m_window->tutorialModel());
    // The view deck starts on the main view.
    EXPECT_EQ(m_window->viewDeck()->selector()->value(), 0.0f);
    EXPECT_EQ(m_window->viewDeck()->currentCard(), m_window->viewDeck()->card(0));

    // 1.0 the empty card, 0 the screen, and back. The empty card draws
    // nothing, so the deck then shows no card at all: the screen is gone.
    UIF::CUIFCardDeck* const screen = m_window->screenDeck();
    for (const float value : {1.0f, 0.0f, 1.0f}) {
        m_window->appValueModel()->setValue(value);
        pump();
        EXPECT_EQ(screen->currentCard() == screen->card(0), value == 0.0f) << value;
        EXPECT_EQ(screen->card(0)->widget()->isShown(), value == 0.0f) << value;
    }
    // The full-screen help card while the tutorial is active: the
    // views go.
    m_window->appValueModel()->setValue(0.0f);
    m_window->tutorialModel()->setValue(1.0f);
    pump();
    EXPECT_NE(m_window->tutorialDeck()->currentCard(), m_window->tutorialDeck()->card(0));
    EXPECT_FALSE(m_window->tutorialDeck()->card(0)->widget()->isShown());
}

TEST_F(ZrgWinBuild, windowModels_areMadeForEachTree_theDisabledOneDisabled)
{
    m_window->build(m_presentation.get());
    for (const auto which : {CUIWinZRG::kDisabled, CUIWinZRG::kIDialogOpen, CUIWinZRG::kIDialogPage}) {
        UIF::CUIFDefaultValueModel* const model = m_window->windowModel(which);
        ASSERT_NE(model, nullptr) << which;
        EXPECT_EQ(model->isEnabled(), which != CUIWinZRG::kDisabled) << which;
        EXPECT_EQ(model->value(), 0.0f) << which;
    }
}

}  // namespace
}  // namespace zrgwintest
