// The edit view's i-dialog: its panel, deck, tool grid and six tool pages against their transcribed rows, how it slides in with the i-dialog card and out before the edit card, the tools' page and model bindings, the knob function and knob bindings of the pages, the dials, and the size page's coupling.
#include "EbyCardsFixture.h"
#include "EbyKnobNotes.h"
#include "EbyLayerFixtures.h"

#include "support/CStateRecorder.h"
#include "support/screen/ScreenCompare.h"

#include "UIM43/LookInspector.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyWinMain.h"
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

void plentyOfMemory(std::size_t& budget, std::size_t& used)
{
    budget = 1'000'000'000;
    used = 0;
}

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

class EbyWinIDialog : public EbyCardsFixture {
protected:
    void SetUp() override
    {
        // The designs the tests add take their stitches from a pool of their own.
        m_pool = std::make_unique<UEPExp::CStitchCoordPool>(UEPExp::CStitchCoordPool::kLimit);
        m_pool->setMemoryQuery(&plentyOfMemory);
        UEPExp::CStitchCoordPool::setInstance(m_pool.get());
        EbyCardsFixture::SetUp();
    }
    void TearDown() override
    {
        EbyCardsFixture::TearDown();
        UEPExp::CStitchCoordPool::setInstance(nullptr);
        m_pool.reset();
    }

    UICEby::CUICEbyCombinedDesign* combined() { return window()->getCombinedDesign(); }
    // A square of `size` at (x, y) appended to the combined design and selected.
    void addSquare(float x, float y, float size)
    {
        onArea([&](UIM43::CUISubAppEmbroidery&) {
            using ebycombitest::plainLayer;
            ebycombitest::addLayers(*combined(),
                                    {plainLayer({{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}})});
            combined()->selectDesign(combined()->getDesignCount() - 1);
            combined()->designChanged(true, 0);
        });
        pump();
    }
    UICEby::CDesignTransformationShare* selectedShare()
    {
        UICEby::CDesignTransformationShare* share = nullptr;
        runOn(m_ui, [&] { share = combined()->getTransformationShare(combined()->getSelectedDesign()); });
        return share;
    }
    void setView(float number)
    {
        onArea([number](UIM43::CUISubAppEmbroidery& area) { area.controller()->setValue(number); });
        pump();
    }
    // The edit view with the i-dialog slid in.
    void openIDialog()
    {
        setView(6.0f);
        tap(307, 37);
        tick(11);
    }
    UIF::CUIFWidget* iDialogPanel() { return childrenOf(window()->editDeck()->card(1)->widget()).at(1); }
    UIF::CUIFCardDeck* iDialogDeck() { return window()->iDialogDeck(); }
    UIF::CUIFGridPanel* grid()
    {
        return dynamic_cast<UIF::CUIFGridPanel*>(childrenOf(childrenOf(cardOf(iDialogDeck(), 0)).at(2)).at(0));
    }
    // Tool `row` (1 to 14) of the grid: the button, inside its holding panels.
    UIF::CUIFWidget* tool(int row)
    {
        UIF::CUIFWidget* item = childrenOf(grid()->scrollHost()).at(static_cast<std::size_t>(row - 1));
        while (dynamic_cast<UIF::CUIFButton*>(item) == nullptr) {
            item = childrenOf(item).at(0);
        }
        return item;
    }
    // Runs the widget's press as a click would (tools below the grid's visible part).
    void click(UIF::CUIFWidget* widget)
    {
        runOn(m_ui, [&] { dynamic_cast<UIF::CUIFButton*>(widget)->click(1); });
        pump();
    }
    // The content panel of page `card` (1 to 6) and its children.
    UIF::CUIFWidget* pageContent(std::size_t card) { return childrenOf(cardOf(iDialogDeck(), card)).at(3); }
    UIF::CUIFWidget* pageChild(std::size_t card, std::size_t index) { return childrenOf(pageContent(card)).at(index); }
    // Opens page `card` with its tool and lets it slide in.
    void openPage(int row)
    {
        click(tool(row));
        tick(11);
    }
    float knobFunction()
    {
        float value = 0.0f;
        runOn(m_ui, [&] { value = window()->knobActionsModel()->value(); });
        return value;
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        runOn(m_ui, [&] {
            result = testsupport::compareScreen(VXK_EBYWIN_REF_DIR, name, m_screen.getDisplayBuffer(),
                                                m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride());
        });
        return result;
    }

    std::unique_ptr<UEPExp::CStitchCoordPool> m_pool;
};

TEST_F(EbyWinIDialog, panelDeckToolsAndPages_matchTheirTranscribedRows)
{
    build();
    runOn(m_ui, [&] {
        EXPECT_EQ(UIM43::describeTree(iDialogPanel()), transcribed(VXK_EBYWIN_IDIALOG_FILE));
        // Until the grid is first shown its tools lie in its scrollable panel.
        ASSERT_NE(grid()->scrollHost(), nullptr);
        EXPECT_EQ(UIM43::describeTree(grid()->scrollHost()), transcribed(VXK_EBYWIN_IDIALOG_TOOLS_FILE));
        // The outline check acts while held.
        EXPECT_EQ(dynamic_cast<UIF::CUIFClickable*>(tool(10))->pressModeFlags() & 1U, 1U);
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
            auto* selector = dynamic_cast<UIF::CUIFFader::CModel*>(win->editDeck()->selector());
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

}  // namespace
}  // namespace ebywintest::idialogtest