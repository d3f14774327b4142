// The views that position the selected design: the outline check (view 12) and the move view (view 34) against their transcribed rows, the knobs and knob function while view 12 is shown, its undo symbol's help, and the move view's keys at the ends of the range.
#include "EbyDesignFixture.h"
#include "EbyKnobNotes.h"

#include "support/CStateRecorder.h"

#include "UIM43/CUIActionContextHelp.h"
#include "UIM43/LookInspector.h"

#include "UICEby/CUICEbyWinMain.h"
#include "UICEby/CUndoRedoControl.h"
#include "UIF/CUIFContextHelpDialog.h"
#include "UIF/CUIFValueButton.h"

#include <fstream>
#include <string>
#include <vector>

namespace ebywintest::positioningtest {
namespace {

using Lines = std::vector<std::string>;

constexpr std::size_t kOutlineCard = 28;
constexpr std::size_t kBoundingBoxCard = 29;
constexpr std::size_t kMoveCard = 30;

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

class EbyWinPositioning : public EbyDesignFixture {
protected:
    UIF::CUIFWidget* viewCard(std::size_t card) { return cardOf(window()->viewDeck(), card); }
    // The help page a context-help tap at (x, y) chooses.
    std::string helpAt(int x, int y)
    {
        runOn(m_ui, [&] {
            auto* action = new UIM43::CUIActionContextHelp();
            action->retain();
            EXPECT_TRUE(action->open());
            action->release();
        });
        pump();
        tap(x, y);
        std::string chosen = UIF::CUIFContextHelpDialog::chosenPage();
        // The page's close key.
        tap(456, 22);
        return chosen;
    }
};

TEST_F(EbyWinPositioning, outlineCheckBoundingBoxAndMoveViews_matchTheirTranscribedRows)
{
    build();
    Lines listed;
    runOn(m_ui, [&] {
        for (const std::size_t card : {kOutlineCard, kBoundingBoxCard, kMoveCard}) {
            const Lines rows = UIM43::describeTree(viewCard(card));
            listed.insert(listed.end(), rows.begin(), rows.end());
        }
    });
    EXPECT_EQ(listed, transcribed(VXK_EBYWIN_POSITIONING_FILE));
}

TEST_F(EbyWinPositioning, outlineCheck_bindsBothKnobsAndTheKnobFunctionWhileShown_aViewChangeReleasesThem)
{
    CStateRecorder notes;
    notes.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    CNoteKnobs knobs(notes);
    auto app = std::make_unique<CKnobsApp>(knobs);
    build();
    const auto noteFunction = [&] { notes.note("function " + std::to_string(static_cast<int>(knobFunction()))); };
    setView(12.0f);
    noteFunction();
    EXPECT_EQ(notes.take(), (Lines{"push knob 1 100", "push knob 2 100", "function 0"}));
    // The controller shows another view: both knobs unmapped, no function.
    setView(0.0f);
    noteFunction();
    EXPECT_EQ(notes.take(), (Lines{"pop knob 1", "pop knob 2", "function -1"}));
    runOn(m_ui, [&] { window()->close(); });
    pump();
}

TEST_F(EbyWinPositioning, outlineCheck_theUndoSymbolTakesNoTouch_andContextHelpShowsItsPage)
{
    build();
    const UICEby::CUICEbyCombinedDesign::SPosition centre = useShippedHoop();
    addSquare(static_cast<float>(centre.x - 50), static_cast<float>(centre.y - 50), 100.0f);
    onArea([&](UIM43::CUISubAppEmbroidery&) { combined()->transformDesign(0, 40.0f, 0.0f, true); });
    setView(12.0f);
    tick(11);
    const auto undoSteps = [&] {
        std::int32_t steps = 0;
        runOn(m_ui, [&] { steps = combined()->getUndoRedoControl()->getUndoCount(); });
        return steps;
    };
    ASSERT_EQ(undoSteps(), 1);
    tap(80, 28);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(helpAt(80, 28), "w5202");
    EXPECT_EQ(helpAt(134, 28), "w5203");
}

TEST_F(EbyWinPositioning, moveView_xUpHeldStopsAt100000_atPosition0TheWideXKeyIsDisabledAndReadsX0)
{
    build();
    const UICEby::CUICEbyCombinedDesign::SPosition centre = useShippedHoop();
    addSquare(static_cast<float>(centre.x - 50), static_cast<float>(centre.y - 50), 100.0f);
    setView(34.0f);
    UIF::CUIFValueButton* wideX = nullptr;
    UIF::CUIFValueButton* xUp = nullptr;
    runOn(m_ui, [&] {
        const std::vector<UIF::CUIFWidget*> children = childrenOf(viewCard(kMoveCard));
        wideX = dynamic_cast<UIF::CUIFValueButton*>(children.at(4));
        xUp = dynamic_cast<UIF::CUIFValueButton*>(children.at(7));
    });
    ASSERT_NE(wideX, nullptr);
    ASSERT_NE(xUp, nullptr);
    const auto state = [&] {
        std::string line;
        runOn(m_ui, [&] {
            line = "x " + std::to_string(static_cast<int>(wideX->valueModel()->value())) + " wide " +
                   std::to_string(static_cast<int>(wideX->isEnabled())) + " " +
                   childrenOf(wideX).at(0)->model()->textProvider()->text() + " up " +
                   std::to_string(static_cast<int>(xUp->isEnabled()));
        });
        return line;
    };
    EXPECT_EQ(state(), "x 0 wide 0 X: 0 up 1");

    // Held from 99990 on (363, 99): the steps repeat and stop at the range's end.
    onArea([&](UIM43::CUISubAppEmbroidery&) { combined()->transformDesign(0, 99990.0f, 0.0f, true); });
    pump();
    EXPECT_EQ(state(), "x 99990 wide 1 X: 99990 up 1");
    press(363 + 28, 99 + 24);
    tick(60);
    release(363 + 28, 99 + 24);
    EXPECT_EQ(state(), "x 100000 wide 1 X: 100000 up 0");

    // The wide key puts the design back to 0.
    tap(304 + 58, 49 + 24);
    EXPECT_EQ(state(), "x 0 wide 0 X: 0 up 1");
}

TEST_F(EbyWinPositioning, moveView_theTopW4861KeyRunsTheInitStitchData_theColumnsW4861PanelDoesNothing)
{
    build();
    setView(34.0f);
    runOn(m_ui, [&] {
        const std::vector<UIF::CUIFWidget*> children = childrenOf(viewCard(kMoveCard));
        UIF::CUIFWidget* const top = children.at(1);
        EXPECT_STREQ(top->helpPage(), "w4861");
        ASSERT_EQ(top->clickActions().size(), 1U);
        EXPECT_EQ(top->clickActions().at(0), window()->getActionEbyInitStitchData());
        // The right column: the design actions and the thread colours go
        // through the pending view number and the init-stitch-data action.
        const std::vector<UIF::CUIFWidget*> column = childrenOf(children.at(10));
        EXPECT_EQ(column.at(0)->clickActions().size(), 2U);
        EXPECT_EQ(column.at(0)->clickActions().at(1), window()->getActionEbyInitStitchData());
        EXPECT_EQ(column.at(2)->clickActions().at(1), window()->getActionEbyInitStitchData());
        EXPECT_EQ(dynamic_cast<UIF::CUIFButton*>(column.at(3)), nullptr);
        EXPECT_STREQ(column.at(3)->helpPage(), "w4861");
    });
    // A tap on the panel leaves the view as it is.
    tap(455, 237);
    runOn(m_ui, [&] { EXPECT_EQ(m_area->controller()->value(), 34.0f); });
}

}  // namespace
}  // namespace ebywintest::positioningtest
