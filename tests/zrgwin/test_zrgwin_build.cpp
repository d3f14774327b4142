// The stitch-regulator window's build on a headless kit: one tree however often it is asked for, close and build
// again, the tree against its transcribed rows, the decks' selectors and ranges and the window-wide models.
#include "ZrgWinFixture.h"

#include "UIM43/LookInspector.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"

#include "support/LookLines.h"

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace zrgwintest {
namespace {

using Lines = std::vector<std::string>;
using UIM43::CUIWinZRG;

Lines transcribed(const char* file)
{
    std::ifstream in(file);
    Lines lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

constexpr const char* kSideBarLine = "CUIFPanel (0,0,54,272) look styleNormalFrameFlat ";

std::size_t indentOf(const std::string& line)
{
    return line.find_first_not_of(' ');
}

// The tree without what lies inside each side bar (the side bar's own line
// and aspect stay).
Lines withoutSideBarInsides(const Lines& tree)
{
    Lines kept;
    std::size_t inside = std::string::npos;
    for (const std::string& line : tree) {
        const std::size_t indent = indentOf(line);
        if (inside != std::string::npos) {
            const bool ownAspect = indent == inside + 2 && line.compare(indent, 7, "aspect ") == 0;
            if (indent > inside && !ownAspect) {
                continue;
            }
            if (indent <= inside) {
                inside = std::string::npos;
            }
        }
        if (line.compare(indent, std::strlen(kSideBarLine), kSideBarLine) == 0) {
            inside = indent;
        }
        kept.push_back(line);
    }
    return kept;
}

// Each side bar's widget lines (no aspect lines), indented from the side
// bar. The grid (two levels in) and its entries (three levels in) are placed
// by the grid panel from its margins and cell size and from which entries
// show: their rectangles are written "(grid)".
std::string gridPlaced(std::string line)
{
    const std::size_t open = line.find('(');
    const std::size_t close = line.find(')', open);
    return line.replace(open, close - open + 1, "(grid)");
}

std::vector<Lines> sideBars(const Lines& tree)
{
    std::vector<Lines> bars;
    std::size_t inside = std::string::npos;
    for (const std::string& line : tree) {
        const std::size_t indent = indentOf(line);
        if (inside != std::string::npos && indent <= inside) {
            inside = std::string::npos;
        }
        if (inside == std::string::npos && line.compare(indent, std::strlen(kSideBarLine), kSideBarLine) == 0) {
            inside = indent;
            bars.emplace_back();
        }
        if (inside != std::string::npos && line.compare(indent, 7, "aspect ") != 0) {
            const std::size_t depth = (indent - inside) / 2;
            bars.back().push_back(depth == 2 || depth == 3 ? gridPlaced(line.substr(inside)) : line.substr(inside));
        }
    }
    return bars;
}

using ZrgWinBuild = ZrgWinFixture;

TEST_F(ZrgWinBuild, theTree_matchesItsTranscribedRows)
{
    m_window->build(m_presentation.get());
    pump();
    EXPECT_EQ(withoutSideBarInsides(testsupport::withoutVerdict(UIM43::describeTree(m_window->root()))),
              transcribed(VXK_ZRGWIN_TREE_FILE));
}

TEST_F(ZrgWinBuild, everyViewsSideBar_matchesTheSideBarsTranscribedRows)
{
    m_window->build(m_presentation.get());
    pump();
    const std::vector<Lines> bars = sideBars(UIM43::describeTree(m_window->root()));
    ASSERT_EQ(bars.size(), 6u);
    for (const Lines& bar : bars) {
        EXPECT_EQ(bar, transcribed(VXK_ZRGWIN_SIDEBAR_FILE));
    }
}

// The side bar's entries open their views; the foot entry opens nothing.
// Which copy is pressed does not matter.
TEST_F(ZrgWinBuild, sideBarEntries_selectTheirViews)
{
    m_window->build(m_presentation.get());
    pump();
    UIF::CUIFCardDeck* const views = m_window->viewDeck();
    auto entry = [&](std::size_t view, std::size_t index) {
        // The view's side bar, its background, its grid, then the entry.
        PegThing* page = views->card(view)->widget();
        PegThing* bar = page->getFirstChild();
        while (bar->getNext() != nullptr) {
            bar = bar->getNext();
        }
        PegThing* item = bar->getFirstChild()->getFirstChild()->getFirstChild();
        for (std::size_t i = 0; i < index; ++i) {
            item = item->getNext();
        }
        return UIF::CUIFWidget::asWidget(item);
    };
    // Grid entries: tension, foot, pressure, pressure icon, needle, feed dog, bobbin deck.
    struct SCase {
        std::size_t fromView;
        std::size_t entry;
        float view;
    };
    const SCase cases[] = {{0, 0, 1.0f}, {3, 4, 4.0f}, {0, 5, 3.0f}, {5, 0, 1.0f}};
    for (const SCase& c : cases) {
        views->selector()->setValue(static_cast<float>(c.fromView));
        entry(c.fromView, c.entry)->runClickActions();
        EXPECT_EQ(views->selector()->value(), c.view) << c.fromView << " " << c.entry;
    }
    views->selector()->setValue(2.0f);
    entry(2, 1)->runClickActions();
    EXPECT_EQ(views->selector()->value(), 2.0f);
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
    // The full-screen help (empty as yet) while the tutorial is active: the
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
