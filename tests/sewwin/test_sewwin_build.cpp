// The sewing window's build: one tree however often it is asked for, close and build again, the window-level models and colours, the window deck's tree against its transcribed rows, and the screens off the screen built when first shown from the second tree on.
#include "SewWinFixture.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UIM43/application/LookInspector.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "support/PictureKeyStates.h"

#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"

#include <fstream>
#include <string>
#include <vector>

namespace sewwintest {
namespace {

// The lines of `file` without its comments; a line "@<name> <indent>" stands
// for the lines of the file of that name beside it, each indented so.
std::vector<std::string> transcribed(const std::string& file, const std::string& indent = std::string())
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line[0] == '@') {
            const std::size_t blank = line.find(' ');
            const std::string name = line.substr(1, blank - 1);
            const std::size_t depth = blank == std::string::npos ? 0 : std::stoul(line.substr(blank + 1));
            const std::vector<std::string> included =
                transcribed(file.substr(0, file.rfind('/') + 1) + name, indent + std::string(depth, ' '));
            lines.insert(lines.end(), included.begin(), included.end());
            continue;
        }
        lines.push_back(indent + line);
    }
    return lines;
}

using SewWinBuild = SewWinFixture;

TEST_F(SewWinBuild, buildTwice_leavesOneTree_andTheSecondOnlyAsksForOneRedraw)
{
    m_window->build(m_presentation.get());
    pump();
    PegThing* const root = m_window->root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(rootCount(), 1);

    m_window->build(m_presentation.get());
    const SCounts second = pump();
    EXPECT_EQ(second.draws, 1);
    EXPECT_EQ(second.destroys, 0);
    EXPECT_EQ(m_window->root(), root);
    EXPECT_EQ(rootCount(), 1);
}

TEST_F(SewWinBuild, closeThenBuild_makesACompleteNewTree_closeWithoutATreeDoesNothing)
{
    m_window->close();
    EXPECT_EQ(pump().draws, 0);

    m_window->build(m_presentation.get());
    pump();
    const std::vector<std::string> first = UIM43::describeTree(m_window->root());
    m_window->close();
    const SCounts closing = pump();
    EXPECT_EQ(closing.draws, 1);
    EXPECT_EQ(m_window->root(), nullptr);
    EXPECT_EQ(m_window->windowDeck(), nullptr);
    EXPECT_EQ(rootCount(), 0);

    m_window->build(m_presentation.get());
    pump();
    EXPECT_EQ(rootCount(), 1);
    EXPECT_EQ(UIM43::describeTree(m_window->root()), first);
}

// The window's rows with the middle panel's own rows (middle.txt, listed
// from the panel at depth 0) in place of the panel's line and its aspect.
std::vector<std::string> withMiddlePanel(const std::vector<std::string>& tree, const std::vector<std::string>& middle)
{
    std::vector<std::string> lines;
    std::size_t skipBelow = std::string::npos;
    for (const std::string& line : tree) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (skipBelow != std::string::npos && indent != std::string::npos && indent > skipBelow) {
            continue;
        }
        skipBelow = std::string::npos;
        if (middle.empty() || indent == std::string::npos || line.compare(indent, std::string::npos, middle[0]) != 0) {
            lines.push_back(line);
            continue;
        }
        for (const std::string& row : middle) {
            lines.push_back(std::string(indent, ' ') + row);
        }
        skipBelow = indent;
    }
    return lines;
}

TEST_F(SewWinBuild, theTree_matchesItsTranscribedRows)
{
    m_window->build(m_presentation.get());
    pump();
    EXPECT_EQ(UIM43::describeTree(m_window->root()),
              withMiddlePanel(transcribed(VXK_SEWWIN_TREE_FILE), transcribed(VXK_SEWWIN_MIDDLE_FILE)));
}

// The window's first tree is built whole, as it always was; from the second
// on the build makes what is on the screen, and every other screen of the
// decks is built when its deck first shows it (the transcribed rows above
// list every card as the deck shows it). Meanwhile the pictures of those
// screens are cached with the key colours their looks give them, as the
// first tree left them: whatever else shows them looks the same.
TEST_F(SewWinBuild, fromTheSecondTree_theScreensOffTheScreenAreBuiltWhenFirstShown_theirPicturesKeyedAsBefore)
{
    std::vector<UIF::SPictureKey> keys;
    {
        const UIF::CPictureKeyRecording recording(keys);
        m_window->build(m_presentation.get());
    }
    pump();
    ASSERT_FALSE(keys.empty());
    const std::vector<testsupport::SPictureKeyState> first = testsupport::pictureKeyStates(keys);
    for (const testsupport::SPictureKeyState& picture : first) {
        ASSERT_TRUE(picture.cached) << picture.name;
    }
    const std::vector<bool> allMade(15, true);
    const std::vector<bool> onlyTheFirst = {true,  false, false, false, false, false, false, false,
                                            false, false, false, false, false, false, false};
    struct SRow {
        const char* name;
        UIF::CUIFCardDeck* (UIM43::CUIWinSewing::*deck)() const;
        std::vector<bool> firstTree;
        std::vector<bool> laterTree;
    };
    const SRow rows[] = {
        {"window", &UIM43::CUIWinSewing::windowDeck, {true, true}, {true, true}},
        {"advisor", &UIM43::CUIWinSewing::advisorDeck, {true, true}, {false, true}},
        {"tutorial", &UIM43::CUIWinSewing::tutorialDeck, {true, true}, {true, false}},
        {"main", &UIM43::CUIWinSewing::mainDeck, allMade, onlyTheFirst},
        {"right", &UIM43::CUIWinSewing::rightDeck, std::vector<bool>(6, true), std::vector<bool>(6, true)}};
    const auto expectMade = [&](bool firstTree) {
        for (const SRow& row : rows) {
            UIF::CUIFCardDeck* const deck = (m_window.get()->*row.deck)();
            const std::vector<bool>& made = firstTree ? row.firstTree : row.laterTree;
            ASSERT_NE(deck, nullptr) << row.name;
            ASSERT_EQ(deck->cardCount(), made.size()) << row.name;
            for (std::size_t card = 0; card < made.size(); ++card) {
                EXPECT_EQ(deck->card(card)->isMade(), made[card]) << row.name << " card " << card;
            }
        }
    };
    expectMade(true);

    m_window->close();
    pump();
    m_window->build(m_presentation.get());
    pump();
    expectMade(false);
    EXPECT_EQ(testsupport::pictureKeyStates(keys), first);

    // The thread tension's screen as its status-bar cell opens it: after the
    // right-hand deck's slide the screen is built and shown, the others not.
    UIF::CUIFCardDeck* const main = m_window->mainDeck();
    auto* open = new UIF::CUIFActionSelectValue(main->selector(), main->selector()->minimum() + 7.0f);
    open->retain();
    open->execute(nullptr);
    open->release();
    pump();
    tick(9);
    EXPECT_EQ(main->currentCard(), main->card(7));
    ASSERT_TRUE(main->card(7)->isMade());
    EXPECT_EQ(main->getFirstChild(), main->card(7)->widget());
    EXPECT_TRUE(main->card(7)->widget()->isShown());
    EXPECT_FALSE(main->card(8)->isMade());

    // A tree closed before its screens were shown builds none of them.
    m_window->close();
    pump();
    EXPECT_EQ(rootCount(), 0);
}

TEST_F(SewWinBuild, windowModels_areMadeInOrder_theSecondDisabled)
{
    m_window->build(m_presentation.get());
    struct SRow {
        UIM43::CUIWinSewing::EWindowModel which;
        bool enabled;
        float maximum;
    };
    // The i-dialog's page deck of eight pages ranges the page model.
    const SRow rows[] = {{UIM43::CUIWinSewing::kIDialogOpen, true, 1.0f},
                         {UIM43::CUIWinSewing::kSharedDisabled, false, 1.0f},
                         {UIM43::CUIWinSewing::kPersonalMemoryBrowse, true, 1.0f},
                         {UIM43::CUIWinSewing::kIDialogPage, true, 7.0f},
                         {UIM43::CUIWinSewing::kBalancePage, true, 1.0f}};
    for (const SRow& row : rows) {
        UIF::CUIFDefaultValueModel* const model = m_window->windowModel(row.which);
        ASSERT_NE(model, nullptr) << row.which;
        EXPECT_EQ(model->isEnabled(), row.enabled) << row.which;
        EXPECT_TRUE(model->isVisible()) << row.which;
        EXPECT_EQ(model->value(), 0.0f) << row.which;
        EXPECT_EQ(model->minimum(), 0.0f) << row.which;
        EXPECT_EQ(model->maximum(), row.maximum) << row.which;
        EXPECT_EQ(model->defaultValue(), 0.0f) << row.which;
    }
    EXPECT_EQ(m_window->stitchColour().value(), UIF::CUIFColor(240, 240, 240, 0).value());
    EXPECT_EQ(m_window->highlightColour().value(), UIF::CUIFColor(20, 20, 255, 50).value());
    EXPECT_EQ(m_window->highlightColour().alpha(), 50);
}

// Which card shows for a selector value is the deck rule's table (steps
// test); the wallpaper on screen is checked in the running program.
TEST_F(SewWinBuild, windowDeck_isRangedOverTheLeaveState)
{
    m_window->build(m_presentation.get());
    pump();
    UIF::CUIFCardDeck* const deck = m_window->windowDeck();
    ASSERT_NE(deck, nullptr);
    ASSERT_EQ(deck->cardCount(), 2U);
    EXPECT_EQ(deck->selector(), m_window->getLeaveStateModel());
    EXPECT_EQ(deck->selector()->maximum(), deck->selector()->minimum() + 1.0f);
    EXPECT_EQ(deck->pagingMode(), UIF::CUIFCardDeck::kModeIndex);
}

// The composites of the dialog cards, each in both of its forms, on a
// panel of their own: the lister's lines against the transcribed rows.
TEST_F(SewWinBuild, composites_matchTheirTranscribedRows)
{
    m_window->build(m_presentation.get());
    pump();
    UIM43::CTreeBuilder builder;
    using Window = UIM43::CUIWinSewing;
    auto* width = new UIF::CUIFPanel(0, 0, 244, 272);
    width->add(m_window->machineRangeDeck({14, 43, 218, 221}), true);
    m_window->titleRow(builder, width, true, false, {8, 0, 42, 43});
    width->add(m_window->sliderScale(67, false, UIM43::styleBUTTONIDIALOGSLIDERSCALESTITCHWIDTH), true);
    const Window::SValueEditor widthEditor{67,
                                           false,
                                           nullptr,
                                           UIM43::styleBUTTONIDIALOGVALUEEDITDIALNORMALTOP,
                                           {52, 9, 35, 29},
                                           UIM43::styleFrame1States024_3,
                                           nullptr,
                                           "w4745",
                                           "w4745",
                                           UIM43::CTreeBuilder::kEncoder1,
                                           false};
    m_window->valueEditor(builder, width, widthEditor);

    auto* length = new UIF::CUIFPanel(0, 0, 244, 272);
    length->add(new UIF::CUIFPanel(16, 43, 218, 221), true);
    m_window->titleRow(builder, length, false, true, {8, 3, 41, 35});
    length->add(m_window->sliderScale(68, true, nullptr), true);
    const Window::SValueEditor lengthEditor{68,
                                            true,
                                            UIM43::styleBUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS,
                                            UIM43::styleBUTTONIDIALOGVALUEEDITDIALNORMALTOP,
                                            {53, 8, 35, 29},
                                            UIM43::styleFrame1States024_3,
                                            nullptr,
                                            "w4746",
                                            "w4746",
                                            UIM43::CTreeBuilder::kEncoder2,
                                            false};
    m_window->valueEditor(builder, length, lengthEditor);
    builder.makeSelectActions();

    std::vector<std::string> lines = UIM43::describeTree(width);
    const std::vector<std::string> second = UIM43::describeTree(length);
    lines.insert(lines.end(), second.begin(), second.end());
    EXPECT_EQ(lines, transcribed(VXK_SEWWIN_COMPOSITES_FILE));
    m_presentation->add(width, false);
    m_presentation->add(length, false);
    m_presentation->destroy(width);
    m_presentation->destroy(length);
    pump();
}

}  // namespace
}  // namespace sewwintest
