// The embroidery window's design actions view (view 31) and blank view (view 4): their trees against the transcribed rows, the save button disabled without a design while new and delete react, the order of each button's actions, the thread colour button and the middle deck that shows nothing but its big button.
#include "EbyCardsFixture.h"

#include "support/TranscribedTrees.h"

#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUIActionEbyNewDesign.h"
#include "UICEby/CUIActionEbyStitchOut.h"
#include "UICEby/CUICEbyControl.h"
#include "UICI/IUIAction.h"
#include "UIF/CUIFActionButton.h"

#include <atomic>
#include <map>

namespace ebywintest::actionstest {
namespace {

using Lines = std::vector<std::string>;

constexpr float kDesignActions = 31.0f;
constexpr float kThreadColours = 30.0f;
constexpr float kBlank = 4.0f;
constexpr std::size_t kDesignActionsCard = 26;
constexpr std::size_t kBlankCard = 27;
constexpr std::size_t kThreadColoursCard = 25;

// Counts its runs: appended after a button's own actions.
class CCountingAction : public UICI::IUIAction {
public:
    void run(float /*context*/) override { ++runs; }
    std::atomic<int> runs{0};
};

// The lister's lines with the side panel frame's subtree left out.
Lines withoutSidePanel(const Lines& lines)
{
    Lines kept;
    std::size_t skipBelow = SIZE_MAX;
    for (const std::string& line : lines) {
        const std::size_t depth = line.find_first_not_of(' ') / 2;
        if (depth > skipBelow) {
            continue;
        }
        skipBelow = SIZE_MAX;
        if (line.find("CUIFPanel (0,0,54,272) look styleNormalFrameFlat") != std::string::npos) {
            skipBelow = depth;
        }
        kept.push_back(line);
    }
    return kept;
}

class EbyWinActions : public EbyCardsFixture {
protected:
    void showView(float number)
    {
        onArea([number](UIM43::CUISubAppEmbroidery& area) { area.controller()->setValue(number); });
        pump();
    }
    float viewNumber()
    {
        float number = -1.0f;
        onArea([&](UIM43::CUISubAppEmbroidery& area) { number = area.controller()->value(); });
        return number;
    }
    std::vector<UIF::CUIFWidget*> parts()
    {
        std::vector<UIF::CUIFWidget*> found;
        runOn(m_ui, [&] { found = childWidgets(cardOf(window()->viewDeck(), kDesignActionsCard)); });
        return found;
    }
};

TEST_F(EbyWinActions, designActionsAndBlankViews_matchTheirTranscribedRows)
{
    build();
    const std::map<std::string, Lines> trees = testsupport::transcribedTrees(VXK_EBYWIN_ACTIONS_FILE);
    const std::pair<const char*, std::size_t> rows[] = {{"view 26", kDesignActionsCard}, {"view 27", kBlankCard}};
    for (const auto& [tree, card] : rows) {
        SCOPED_TRACE(tree);
        Lines listed;
        runOn(m_ui, [&] { listed = withoutSidePanel(widgetLines(cardOf(window()->viewDeck(), card))); });
        const auto found = trees.find(tree);
        ASSERT_NE(found, trees.end());
        EXPECT_EQ(listed, found->second);
    }
    // The view numbers choose them.
    showView(kDesignActions);
    runOn(m_ui, [&] { EXPECT_EQ(shown(window()->viewDeck()), cardOf(window()->viewDeck(), kDesignActionsCard)); });
    showView(kBlank);
    runOn(m_ui, [&] { EXPECT_EQ(shown(window()->viewDeck()), cardOf(window()->viewDeck(), kBlankCard)); });
}

TEST_F(EbyWinActions, withoutADesign_saveIsShownDisabledAndDoesNothing_newAndDeleteReact)
{
    build();
    const std::vector<UIF::CUIFWidget*> part = parts();
    ASSERT_GE(part.size(), 3U);
    struct SButton {
        const char* help;
        UIF::CUIFWidget* button;
        int y;
        int runs;
    };
    const SButton buttons[] = {{"w0351", part[0], 13, 1}, {"w4972", part[1], 63, 0}, {"w4973", part[2], 113, 1}};
    for (const SButton& row : buttons) {
        SCOPED_TRACE(row.help);
        auto* counter = new CCountingAction;
        counter->retain();
        runOn(m_ui, [&] { row.button->addClickAction(counter); });
        showView(kDesignActions);
        runOn(m_ui, [&] {
            // Shown in every case; the save button disabled.
            EXPECT_TRUE(row.button->isVisible());
            EXPECT_EQ(row.button->model()->isVisible(), row.runs == 1);
        });
        tap(252 + 80, row.y + 24);
        EXPECT_EQ(counter->runs.load(), row.runs);
        runOn(m_ui, [&] { row.button->removeClickAction(counter); });
        counter->release();
    }
}

TEST_F(EbyWinActions, eachButton_runsItsActionsInOrder_editFirst_escapeBeforeTheStitchOut)
{
    build();
    const std::vector<UIF::CUIFWidget*> part = parts();
    ASSERT_EQ(part.size(), 6U);
    runOn(m_ui, [&] {
        UIF::IUIFActionCB* const edit = window()->getActionEbyEditDesign();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(part[0]->clickActions(), (std::vector<UIF::IUIFActionCB*>{edit, window()->getActionEbyNewDesign()}));
        EXPECT_EQ(part[1]->clickActions(), (std::vector<UIF::IUIFActionCB*>{edit, window()->getActionEbySaveDesign()}));
        EXPECT_EQ(part[2]->clickActions(),
                  (std::vector<UIF::IUIFActionCB*>{edit, window()->getActionEbyDeleteDesign()}));
        const std::vector<UIF::CUIFWidget*> column = childWidgets(part[4]);
        ASSERT_EQ(column.size(), 3U);
        EXPECT_EQ(column[0]->clickActions(), (std::vector<UIF::IUIFActionCB*>{edit}));
        EXPECT_EQ(column[2]->clickActions(),
                  (std::vector<UIF::IUIFActionCB*>{window()->getActionEbyEscape(), window()->getActionEbyStitchOut()}));
        // The middle deck's one card: the big new-design button.
        auto* middle = dynamic_cast<UIF::CUIFCardDeck*>(part[5]);
        ASSERT_NE(middle, nullptr);
        EXPECT_EQ(middle->cardCount(), 1U);
        UIF::CUIFWidget* const big = childWidgets(cardOf(middle, 0)).at(0);
        EXPECT_EQ(big->clickActions(), (std::vector<UIF::IUIFActionCB*>{edit, window()->getActionEbyNewDesign()}));
    });
    showView(kDesignActions);
    runOn(m_ui, [&] { EXPECT_EQ(shownIndex(dynamic_cast<UIF::CUIFCardDeck*>(part[5])), 0); });
}

TEST_F(EbyWinActions, threadColourButton_showsView30AtOnce)
{
    build();
    showView(kDesignActions);
    tap(430 + 2 + 24, 139 + 30);
    EXPECT_EQ(viewNumber(), kThreadColours);
    runOn(m_ui, [&] {
        EXPECT_EQ(shown(window()->viewDeck()), cardOf(window()->viewDeck(), kThreadColoursCard));
        EXPECT_EQ(cardOf(window()->viewDeck(), kThreadColoursCard)->userValue(), kThreadColours);
    });
}

}  // namespace
}  // namespace ebywintest::actionstest
