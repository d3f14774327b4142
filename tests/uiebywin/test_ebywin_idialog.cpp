// The edit view's i-dialog: its panel, deck, tool grid and six tool pages against their transcribed rows, how it slides in with the i-dialog card and out before the edit card, the tools' page and model bindings, the knob function and knob bindings of the pages, the dials, and the size page's coupling.
#include "EbyDesignFixture.h"
#include "EbyKnobNotes.h"
#include "EbyLayerFixtures.h"

#include "support/CObjectTextPersistence.h"
#include "support/CStateRecorder.h"
#include "support/FileBytes.h"
#include "support/screen/ScreenCompare.h"

#include "UIM43/application/LookInspector.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CModelDesignTransformation.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "HGD/CHoopMgr.h"
#include "UICEby/CUICEbyWinMain.h"
#include "UICEby/CUndoRedoControl.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFGridPanel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace ebywintest::idialogtest {
namespace {

using ebywintest::CKnobsApp;
using ebywintest::CNoteKnobs;
using Lines = std::vector<std::string>;

constexpr std::size_t kEditCard = 23;
// The i-dialog panel's place on the screen, its tool grid's content and a
// page's content.
constexpr int kPanelX = 331;
constexpr int kContentX = kPanelX + 8;
constexpr int kContentY = 42;

// The lines of `file` without its comments.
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

using EbyWinIDialog = EbyDesignFixture;

TEST_F(EbyWinIDialog, panelDeckToolsAndPages_matchTheirTranscribedRows)
{
    build();
    runOn(m_ui, [&] {
        EXPECT_EQ(UIM43::describeTree(iDialogPanel()), transcribed(VXK_EBYWIN_IDIALOG_FILE));
        // Until the grid is first shown its tools lie in its scrollable panel.
        ASSERT_NE(grid()->scrollHost(), nullptr);
        EXPECT_EQ(UIM43::describeTree(grid()->scrollHost()), transcribed(VXK_EBYWIN_IDIALOG_TOOLS_FILE));
        // The outline check acts while held.
        auto* const outline = testsupport::widgetAs<UIF::CUIFClickable>(tool(10), "the outline tool");
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->pressModeFlags() & 1U, 1U);
    });
}

TEST_F(EbyWinIDialog, openingSlidesThePanelIn_closingSlidesItOutBeforeTheEditCard_reopeningShowsTheToolGrid)
{
    CStateRecorder notes;
    notes.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    build();
    CUIWinEmbroidery* const win = window();
    UIF::CUIFWidget* panel = nullptr;
    runOn(m_ui, [&] { panel = iDialogPanel(); });
    // Each kit tick: where the panel is and which edit card shows.
    const auto step = [&](const char* what) {
        runOn(m_ui, [&] {
            auto* selector = testsupport::widgetAs<UIF::CUIFFader::CModel>(win->editDeck()->selector(),
                                                                           "the edit deck's fading selector");
            ASSERT_NE(selector, nullptr);
            const UIF::CUIFFader* exit = selector->exitFader();
            notes.note(std::string(what) + " card " + std::to_string(shownIndex(win->editDeck())) + " panel x " +
                       std::to_string(panel->getRect().left) + " exit " +
                       (exit == nullptr           ? "none"
                        : exit->target() == panel ? "panel"
                                                  : "other"));
        });
    };
    const auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i) {
            tick();
            step("tick");
        }
    };
    setView(6.0f);
    step("view");
    // The i-dialog key: the card shows, the panel slides in from 96 to the
    // right and becomes the edit deck's exit fader.
    tap(307, 37);
    step("open");
    ticks(7);
    // The tool grid's content slides for 500 ms.
    tick(3);
    const Lines opened{"view card 0 panel x 331 exit none",  "open card 1 panel x 427 exit panel",
                       "tick card 1 panel x 379 exit panel", "tick card 1 panel x 355 exit panel",
                       "tick card 1 panel x 343 exit panel", "tick card 1 panel x 337 exit panel",
                       "tick card 1 panel x 334 exit panel", "tick card 1 panel x 332 exit panel",
                       "tick card 1 panel x 331 exit panel"};
    EXPECT_EQ(notes.take(), opened);

    // The close key (on release): the panel slides out, then the edit card.
    press(455, 22);
    step("press");
    release(455, 22);
    step("release");
    ticks(11);
    EXPECT_EQ(notes.take(), (Lines{"press card 1 panel x 331 exit panel", "release card 1 panel x 331 exit panel",
                                   "tick card 1 panel x 379 exit panel", "tick card 1 panel x 403 exit panel",
                                   "tick card 1 panel x 415 exit panel", "tick card 1 panel x 421 exit panel",
                                   "tick card 1 panel x 424 exit panel", "tick card 1 panel x 425 exit panel",
                                   "tick card 1 panel x 426 exit panel", "tick card 1 panel x 426 exit panel",
                                   "tick card 1 panel x 426 exit panel", "tick card 1 panel x 426 exit panel",
                                   "tick card 0 panel x 427 exit panel"}));

    // Left on the move page (which needs a design), the i-dialog opens again
    // on the tool grid.
    addSquare(0.0f, 0.0f, 100.0f);
    tap(307, 37);
    tick(11);
    tap(kContentX + 12 + 28, kContentY + 7 + 24);
    tick(11);
    runOn(m_ui, [&] { notes.note("i-dialog card " + std::to_string(shownIndex(iDialogDeck()))); });
    tap(455, 22);
    tick(11);
    tap(307, 37);
    step("again");
    runOn(m_ui, [&] { notes.note("i-dialog card " + std::to_string(shownIndex(iDialogDeck()))); });
    EXPECT_EQ(notes.take(), (Lines{"i-dialog card 1", "again card 1 panel x 427 exit panel", "i-dialog card 0"}));
}

TEST_F(EbyWinIDialog, eachPage_choosesItsKnobFunctionAndBindsItsDials_leavingItUndoesBoth)
{
    CStateRecorder notes;
    notes.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    CNoteKnobs knobs(notes);
    auto app = std::make_unique<CKnobsApp>(knobs);
    publishRange(806, 0.0f, 0.0f, 1.0f, 0.0f);
    build();
    addSquare(0.0f, 0.0f, 100.0f);
    openIDialog();
    notes.take();
    struct SPage {
        const char* page;
        int tool;
        int card;
        Lines shown;
        Lines left;
    };
    const Lines none{"function -1"};
    const SPage pages[] = {
        {"move",
         1,
         1,
         {"push knob 1 100", "push knob 2 100", "function 0"},
         {"pop knob 1", "pop knob 2", "function -1"}},
        {"rotate",
         2,
         2,
         {"push knob 1 60", "push knob 2 60", "function 2"},
         {"pop knob 1", "pop knob 2", "function -1"}},
        // Width and height apart (806 at 0): knob 1 the width, knob 2 the height.
        {"size",
         3,
         3,
         {"push knob 1 20", "push knob 2 20", "function -1"},
         {"pop knob 1", "pop knob 2", "function -1"}},
        // No dial: the knobs keep moving the design as the edit view bound them.
        {"stacking order", 13, 4, {"function 0"}, none},
        {"grouping", 12, 5, {"function 0"}, none},
        {"lettering",
         11,
         6,
         {"push knob 1 100", "push knob 2 100", "function 0"},
         {"pop knob 1", "pop knob 2", "function -1"}},
    };
    const auto noteFunction = [&] { notes.note("function " + std::to_string(static_cast<int>(knobFunction()))); };
    for (const SPage& page : pages) {
        SCOPED_TRACE(page.page);
        openPage(page.tool);
        noteFunction();
        EXPECT_EQ(notes.take(), page.shown);
        // The first breadcrumb leads back to the tool grid.
        runOn(m_ui, [&] { notes.note("back to " + std::to_string(shownIndex(iDialogDeck()))); });
        click(childWidgets(shown(iDialogDeck())).at(0));
        tick(11);
        noteFunction();
        Lines left{"back to " + std::to_string(page.card)};
        left.insert(left.end(), page.left.begin(), page.left.end());
        EXPECT_EQ(notes.take(), left);
        runOn(m_ui, [&] { EXPECT_EQ(shownIndex(iDialogDeck()), 0); });
    }
    runOn(m_ui, [&] { window()->close(); });
    pump();
}

TEST_F(EbyWinIDialog, rotatePage_eachQuarterTurnKeyPress_turnsTheDesignBy90Degrees)
{
    build();
    addSquare(0.0f, 0.0f, 100.0f);
    openIDialog();
    openPage(2);
    UICEby::CDesignTransformationShare* const share = selectedShare();
    ASSERT_NE(share, nullptr);
    // The quarter-turn key (40, 82) of the page's content.
    for (const float angle : {90.0f, 180.0f}) {
        tap(kContentX + 40 + 28, kContentY + 82 + 24);
        runOn(m_ui, [&] { EXPECT_FLOAT_EQ(share->getRotationAngle(), angle); });
    }
    EXPECT_EQ(knobFunction(), 2.0f);
    // Closing the i-dialog leaves the page: no knob function.
    tap(455, 22);
    tick(11);
    EXPECT_EQ(knobFunction(), -1.0f);
}

TEST_F(EbyWinIDialog, sizePage_followsTheCouplingParameter_andTheCoupledCardSlidesInFromTheRight)
{
    publishRange(806, 0.0f, 0.0f, 1.0f, 0.0f);
    build();
    addSquare(0.0f, 0.0f, 100.0f);
    onArea([&](UIM43::CUISubAppEmbroidery&) { combined()->transformDesign(10, 150.0f, 0.0f, true); });
    openIDialog();
    openPage(3);
    UIF::CUIFCardDeck* deck = nullptr;
    runOn(m_ui, [&] { deck = dynamic_cast<UIF::CUIFCardDeck*>(pageChild(3, 0)); });
    ASSERT_NE(deck, nullptr);
    // The dial's own transformation kind and its value panel's text.
    const auto dials = [&] {
        Lines seen;
        runOn(m_ui, [&] {
            for (UIF::CUIFWidget* child : childWidgets(shown(deck))) {
                auto* dial = dynamic_cast<UIF::CUIFValueButton*>(child);
                auto* model =
                    dial != nullptr ? dynamic_cast<UICEby::CModelDesignTransformation*>(dial->valueModel()) : nullptr;
                if (model == nullptr || dial->mode() != UIF::CUIFValueButton::kModeReset) {
                    continue;
                }
                UIF::IUIFTextProvider* const text = childWidgets(dial).at(0)->model()->textProvider();
                seen.push_back("kind " + std::to_string(model->kind()) + " " + text->text());
            }
        });
        return seen;
    };
    runOn(m_ui, [&] { EXPECT_EQ(shownIndex(deck), 0); });
    EXPECT_EQ(dials(), (Lines{"kind 10 150 %", "kind 13 100 %"}));

    // The coupling key (33, 59) sets 806 to 1: the common card slides in from 145 to the right.
    tap(kContentX + 33 + 35, kContentY + 59 + 20);
    EXPECT_EQ(requests(), Lines{"806=1"});
    int startX = 0;
    runOn(m_ui, [&] {
        ASSERT_EQ(shownIndex(deck), 1);
        const UIF::CUIFWidget* const common = shown(deck);
        ASSERT_NE(common, nullptr);
        startX = common->getRect().left;
    });
    EXPECT_EQ(startX, kContentX + 145);
    tick(11);
    runOn(m_ui, [&] {
        const UIF::CUIFWidget* const common = shown(deck);
        ASSERT_NE(common, nullptr);
        EXPECT_EQ(common->getRect().left, kContentX);
    });
    // Both dials set the common size; their panels show the width and the height.
    EXPECT_EQ(dials(), (Lines{"kind 8 150 %", "kind 8 100 %"}));

    // The uncoupling key in its place sets 806 back to 0.
    tap(kContentX + 33 + 35, kContentY + 59 + 20);
    EXPECT_EQ(requests(), Lines{"806=0"});
    runOn(m_ui, [&] { EXPECT_EQ(shownIndex(deck), 0); });
}

TEST_F(EbyWinIDialog, aDialAtItsNeutralValue_isDisabledAndItsPressChangesNothing_offItThePressResetsIt)
{
    build();
    // A design at the hoop's centre: position 0.
    const UICEby::CUICEbyCombinedDesign::SPosition centre = useShippedHoop();
    addSquare(static_cast<float>(centre.x - 50), static_cast<float>(centre.y - 50), 100.0f);
    openIDialog();
    openPage(1);
    UICEby::CDesignTransformationShare* const share = selectedShare();
    UIF::CUIFValueButton* dialX = nullptr;
    runOn(m_ui, [&] { dialX = dynamic_cast<UIF::CUIFValueButton*>(pageChild(1, 0)); });
    ASSERT_NE(dialX, nullptr);
    const auto state = [&] {
        std::string line;
        runOn(m_ui, [&] {
            line = "x " + std::to_string(share->getPosition().x) + " enabled " +
                   std::to_string(static_cast<int>(dialX->isEnabled())) + " text " +
                   childWidgets(dialX).at(0)->model()->textProvider()->text() + " undo " +
                   std::to_string(combined()->getUndoRedoControl()->getUndoCount() > 0);
        });
        return line;
    };
    const int dialCentreX = kContentX + 10 + 58;
    const int dialCentreY = kContentY + 7 + 24;
    EXPECT_EQ(state(), "x 0 enabled 0 text X: 0 undo 0");
    // Disabled: the press records nothing.
    tap(dialCentreX, dialCentreY);
    EXPECT_EQ(state(), "x 0 enabled 0 text X: 0 undo 0");

    onArea([&](UIM43::CUISubAppEmbroidery&) { combined()->transformDesign(0, 12.4f, 0.0f, true); });
    pump();
    EXPECT_EQ(state(), "x 12 enabled 1 text X: 12 undo 1");
    tap(dialCentreX, dialCentreY);
    EXPECT_EQ(state(), "x 0 enabled 0 text X: 0 undo 1");
}

TEST_F(EbyWinIDialog, tools_followTheCombinedDesign_mirrorTogglesBetween0And1)
{
    build();
    openIDialog();
    // Per tool row: enabled, visible (clone and delete hide while they cannot
    // act; the outline check is disabled instead).
    const auto states = [&] {
        std::string line;
        runOn(m_ui, [&] {
            for (const int row : {1, 2, 3, 5, 6, 7, 8, 9, 10}) {
                UIF::CUIFWidget* const widget = tool(row);
                line += std::to_string(row) + (widget->isEnabled() ? "e" : "-") + (widget->isVisible() ? "v " : "- ");
            }
        });
        return line;
    };
    EXPECT_EQ(states(), "1-v 2-v 3-v 5-v 6-v 7-- 8-- 9-- 10-v ");
    addSquare(0.0f, 0.0f, 100.0f);
    EXPECT_EQ(states(), "1ev 2ev 3ev 5ev 6ev 7ev 8-- 9-- 10-v ");
    addSquare(200.0f, 0.0f, 100.0f);
    EXPECT_EQ(states(), "1ev 2ev 3ev 5ev 6ev 7ev 8ev 9ev 10ev ");

    UICEby::CDesignTransformationShare* const share = selectedShare();
    for (const bool mirrored : {true, false, true}) {
        click(tool(5));
        runOn(m_ui, [&] {
            EXPECT_EQ(share->isMirroredHorizontally(), mirrored);
            auto* const mirror = testsupport::widgetAs<UIF::CUIFValueButton>(tool(5), "the mirror tool");
            ASSERT_NE(mirror, nullptr);
            EXPECT_EQ(mirror->valueModel()->value(), mirrored ? 1.0f : 0.0f);
        });
    }
    // The stitch settings are neutral: the stitch-settings tool is not selected.
    runOn(m_ui, [&] { EXPECT_FALSE(tool(14)->isSelected()); });
}

TEST_F(EbyWinIDialog, screen_theToolGridInTwoColumnsOnceSlidIn_andTheMovePageWithTheRoundedPosition)
{
    build();
    const UICEby::CUICEbyCombinedDesign::SPosition centre = useShippedHoop();
    addSquare(static_cast<float>(centre.x - 50), static_cast<float>(centre.y - 50), 100.0f);
    addSquare(static_cast<float>(centre.x + 100), static_cast<float>(centre.y - 50), 100.0f);
    openIDialog();
    // Two columns, 12 from the content's left edge and 7 from its top.
    runOn(m_ui, [&] {
        EXPECT_EQ(tool(1)->getRect().left, kContentX + 12);
        EXPECT_EQ(tool(1)->getRect().top, kContentY + 7);
        EXPECT_EQ(tool(2)->getRect().left, kContentX + 12 + 56 + 1);
        EXPECT_EQ(tool(3)->getRect().left, kContentX + 12);
        EXPECT_EQ(tool(3)->getRect().top, kContentY + 7 + 48);
    });
    EXPECT_TRUE(expectScreen("idialog_tool_grid.png"));

    onArea([&](UIM43::CUISubAppEmbroidery&) { combined()->transformDesign(0, 12.4f, 0.0f, true); });
    openPage(1);
    runOn(m_ui, [&] { EXPECT_STREQ(childWidgets(pageChild(1, 0)).at(0)->model()->textProvider()->text(), "X: 12"); });
    EXPECT_TRUE(expectScreen("idialog_move_page.png"));
}

}  // namespace
}  // namespace ebywintest::idialogtest