// The views that position the selected design: the outline check (view 12), the bounding-box view (view 33) and the move view (view 34) against their transcribed rows, the knobs and knob function while view 12 is shown, its undo symbol's help, view 33's canvases and bullet key by the two positioning switches, its zoom, its positioning toggles and the push and pop of the positioning, and the move view's keys at the ends of the range.
#include "EbyDesignFixture.h"
#include "EbyKnobNotes.h"

#include "support/CStateRecorder.h"

#include "UIM43/application/CUIActionContextHelp.h"
#include "UIM43/application/LookInspector.h"

#include "UICEby/CCoordinateMapping.h"
#include "UICEby/CDesignPositioningDrawer.h"
#include "UICEby/CDesignPositioningModels.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyWinMain.h"
#include "UICEby/CUndoRedoControl.h"
#include "UIF/CUIFContextHelpDialog.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueButton.h"
#include "UICUtil/CUIVFMActionDelegator.h"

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
    void TearDown() override
    {
        if (m_drawerHoop != nullptr) {
            onArea([&](UIM43::CUISubAppEmbroidery&) {
                window()->getDrawer()->setHoopModel(m_drawerHoop);
                m_drawerHoop->release();
            });
        }
        EbyDesignFixture::TearDown();
    }
    // The shipped hoop 1 for the combined design and for the drawer, which
    // fits the canvases to it.
    UICEby::CUICEbyCombinedDesign::SPosition useShippedHoopForDrawing()
    {
        const UICEby::CUICEbyCombinedDesign::SPosition centre = useShippedHoop();
        onArea([&](UIM43::CUISubAppEmbroidery&) {
            UICEby::CUICEbyDrawer* const drawer = window()->getDrawer();
            m_drawerHoop = drawer->hoopModel();
            if (m_drawerHoop != nullptr) {
                m_drawerHoop->retain();
            }
            drawer->setHoopModel(m_hoop);
        });
        return centre;
    }
    UIF::CUIFWidget* viewCard(std::size_t card) { return cardOf(window()->viewDeck(), card); }
    // View 33's parts: the layout deck, the canvas choice deck of a layout,
    // the canvas it shows, the tool body and its bullet deck.
    UIF::CUIFCardDeck* layoutDeck()
    {
        return dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(viewCard(kBoundingBoxCard)).at(0));
    }
    UIF::CUIFCardDeck* canvasChoice(bool zoomed)
    {
        return dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(cardOf(layoutDeck(), zoomed ? 1 : 0)).at(zoomed ? 0 : 1));
    }
    // The drawing the deck shows through its nested decks, null when none.
    static UIF::CUIFWidget* shownCanvas(UIF::CUIFWidget* widget)
    {
        while (widget != nullptr && std::string(widget->name() != nullptr ? widget->name() : "") != "self") {
            if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(widget)) {
                widget = shown(deck);
            } else {
                widget = UIF::CUIFWidget::asWidget(widget->getFirstChild());
            }
        }
        return widget;
    }
    UIF::CUIFWidget* toolBody() { return childWidgets(childWidgets(viewCard(kBoundingBoxCard)).at(1)).at(3); }
    UIF::CUIFWidget* bulletKey()
    {
        UIF::CUIFWidget* widget = childWidgets(toolBody()).at(3);
        while (dynamic_cast<UIF::CUIFButton*>(widget) == nullptr) {
            if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(widget)) {
                widget = shown(deck);
            } else {
                widget = UIF::CUIFWidget::asWidget(widget->getFirstChild());
            }
        }
        return widget;
    }
    // Where stitch `index` of the combined design lies on `canvas`.
    PegPoint onCanvas(UIF::CUIFWidget* canvas, std::int32_t index)
    {
        PegPoint point{};
        runOn(m_ui, [&] {
            UICEby::CCoordinateMapping mapping;
            ASSERT_TRUE(window()->getDrawer()->computeMapping(canvas, mapping));
            const UICEby::CUICEbyCombinedDesign::SPosition at = combined()->getStitchPosition(index);
            std::int32_t x = at.x;
            std::int32_t y = at.y;
            mapping.designToScreen(x, y);
            point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        });
        return point;
    }
    // The selected design's positioning overlay.
    UICEby::CDesignPositioningDrawer* positioning()
    {
        UICEby::CDesignTransformationShare* const share = selectedShare();
        return share != nullptr ? share->getPositioningDrawer() : nullptr;
    }
    // The two positioning switches as their owner broadcasts them.
    void publishSwitches(int boundingBox, int selectionPoints)
    {
        publishRange(779, 0.0f, 0.0f, 1.0f, static_cast<float>(boundingBox));
        publishRange(803, 0.0f, 0.0f, 1.0f, static_cast<float>(selectionPoints));
    }

    UICEby::CUICEbyModelHoop* m_drawerHoop{nullptr};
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
        const std::vector<UIF::CUIFWidget*> children = childWidgets(viewCard(kMoveCard));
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
                   childWidgets(wideX).at(0)->model()->textProvider()->text() + " up " +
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
        const std::vector<UIF::CUIFWidget*> children = childWidgets(viewCard(kMoveCard));
        UIF::CUIFWidget* const top = children.at(1);
        EXPECT_STREQ(top->helpPage(), "w4861");
        ASSERT_EQ(top->clickActions().size(), 1U);
        EXPECT_EQ(top->clickActions().at(0), window()->getActionEbyInitStitchData());
        // The right column: the design actions and the thread colours go
        // through the pending view number and the init-stitch-data action.
        const std::vector<UIF::CUIFWidget*> column = childWidgets(children.at(10));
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

// The canvas by the two switches: a press on the plain canvas does nothing,
// on the selection points' canvas the stitch under it becomes the current
// one and its design the selected one, on the bounding box's canvas it
// presses the handle there whatever 803 holds; the bullet position shows the
// always-disabled key drawn disabled unless a switch is on.
TEST_F(EbyWinPositioning, boundingBoxView_theSwitchesChooseTheCanvasAndTheBulletKey)
{
    build();
    const UICEby::CUICEbyCombinedDesign::SPosition centre = useShippedHoopForDrawing();
    // Large enough that the handles of a square lie apart on the canvas.
    addSquare(static_cast<float>(centre.x - 700), static_cast<float>(centre.y - 300), 600.0f);
    addSquare(static_cast<float>(centre.x + 100), static_cast<float>(centre.y - 300), 600.0f);
    struct SCase {
        int boundingBox;
        int selectionPoints;
        std::uint16_t options;
        bool movesStitch;
        bool pressesHandle;
        bool bulletEnabled;
    };
    const SCase cases[] = {
        {0, 0, 0x1608, false, false, false},
        {0, 1, 0x5208, true, false, true},
        {1, 0, 0x5208, false, true, true},
        {1, 1, 0x5208, false, true, true},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.boundingBox) + "/" + std::to_string(row.selectionPoints));
        setView(0.0f);
        publishSwitches(row.boundingBox, row.selectionPoints);
        onArea([&](UIM43::CUISubAppEmbroidery&) {
            combined()->selectDesign(1);
            combined()->setCurrentStitch(combined()->getStitchCount() - 1);
        });
        setView(33.0f);
        tick(11);
        UIF::CUIFWidget* canvas = nullptr;
        runOn(m_ui, [&] {
            EXPECT_EQ(shownIndex(layoutDeck()), 0);
            canvas = shownCanvas(canvasChoice(false));
            ASSERT_NE(canvas, nullptr);
            EXPECT_EQ(canvas->getStyle(), row.options);
            UIF::CUIFWidget* const key = bulletKey();
            EXPECT_EQ(key->isEnabled(), row.bulletEnabled);
            EXPECT_EQ(key->currentVisualAspect(), key->findVisualAspect(row.bulletEnabled ? 0 : 1));
        });
        ASSERT_NE(canvas, nullptr);
        const std::int32_t last = [&] {
            std::int32_t stitch = 0;
            runOn(m_ui, [&] { stitch = combined()->getCurrentStitch(); });
            return stitch;
        }();

        // A press on the first stitch of the other square.
        const PegPoint other = onCanvas(canvas, 0);
        tap(other.x, other.y);
        std::int32_t current = -1;
        std::int32_t selected = -1;
        runOn(m_ui, [&] {
            current = combined()->getCurrentStitch();
            selected = combined()->getSelectedDesignIndex();
        });
        EXPECT_EQ(current, row.movesStitch ? 0 : last);
        EXPECT_EQ(selected, row.movesStitch ? 0 : 1);

        // A press on the selected square's first handle.
        UICEby::CDesignPositioningDrawer* const overlay = positioning();
        ASSERT_NE(overlay, nullptr);
        PegPoint handle{};
        bool drawn = false;
        runOn(m_ui, [&] {
            drawn = !overlay->handles().empty();
            if (drawn) {
                const UICEby::CDesignPositioningDrawer::SHandle& first = overlay->handles().front();
                handle = PegPoint{static_cast<std::int16_t>((first.left + first.right) / 2),
                                  static_cast<std::int16_t>((first.top + first.bottom) / 2)};
            }
        });
        EXPECT_EQ(drawn, row.boundingBox == 1);
        if (drawn) {
            tap(handle.x, handle.y);
        }
        runOn(m_ui, [&] {
            EXPECT_EQ(overlay->countHandles(UICEby::CDesignPositioningDrawer::kPressed), row.pressesHandle ? 1 : 0);
            overlay->resetStates();
        });
    }
}

// Zoom 1 shows "w4857", zoom 2 the zoom-out key; "w4857" goes back to zoom 0
// and the normal layout; leaving at zoom 3 and coming back opens the zoomed
// layout at zoom 3.
TEST_F(EbyWinPositioning, boundingBoxView_zoomsInItsZoomedLayoutAndComesBackAtTheZoomItWasLeftWith)
{
    build();
    useShippedHoopForDrawing();
    publishSwitches(0, 0);
    setView(33.0f);
    tick(11);
    UIF::CUIFValueModel* zoom = nullptr;
    runOn(m_ui, [&] { zoom = window()->getDrawer()->getModelZoomIn("BBoxView"); });
    ASSERT_NE(zoom, nullptr);
    const auto state = [&] {
        std::string line;
        runOn(m_ui, [&] {
            line = "layout " + std::to_string(shownIndex(layoutDeck())) + " zoom " +
                   std::to_string(static_cast<int>(zoom->value()));
            if (shownIndex(layoutDeck()) == 1) {
                UIF::CUIFWidget* const controls = childWidgets(cardOf(layoutDeck(), 1)).at(2);
                UIF::CUIFWidget* const out = shown(dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(controls).at(1)));
                const char* help = childWidgets(out).at(0)->helpPage();
                line += std::string(" out ") + (help != nullptr ? help : "key");
            }
        });
        return line;
    };
    EXPECT_EQ(state(), "layout 0 zoom 0");
    // "w5625" at (60, 222) of the normal layout.
    tap(92, 244);
    EXPECT_EQ(state(), "layout 1 zoom 1 out w4857");
    // "w4856" at (58, 0) of the zoom controls at (6, 222).
    tap(94, 244);
    EXPECT_EQ(state(), "layout 1 zoom 2 out key");
    tap(36, 244);
    EXPECT_EQ(state(), "layout 1 zoom 1 out w4857");
    tap(36, 244);
    EXPECT_EQ(state(), "layout 0 zoom 0");
    setView(0.0f);
    setView(33.0f);
    EXPECT_EQ(state(), "layout 0 zoom 0");

    tap(92, 244);
    tap(94, 244);
    tap(94, 244);
    EXPECT_EQ(state(), "layout 1 zoom 3 out key");
    setView(0.0f);
    runOn(m_ui, [&] { zoom->setValue(0.0f); });
    setView(33.0f);
    EXPECT_EQ(state(), "layout 1 zoom 3 out key");
}

// Releasing one positioning toggle switches the other off.
TEST_F(EbyWinPositioning, boundingBoxView_releasingOnePositioningToggleSwitchesTheOtherOff)
{
    build();
    publishSwitches(0, 0);
    setView(33.0f);
    tick(11);
    requests();
    const auto toggles = [&] {
        std::string line;
        runOn(m_ui, [&] {
            line = "box " + std::to_string(static_cast<int>(window()->getDrawer()->getModelBoundingBox()->value())) +
                   " points " +
                   std::to_string(static_cast<int>(window()->getDrawer()->getModelSelectionPoints()->value()));
        });
        return line;
    };
    // "w5520" at (15, 57) of the tool body at (339, 42).
    tap(339 + 15 + 53, 42 + 57 + 24);
    EXPECT_EQ(toggles(), "box 0 points 1");
    EXPECT_EQ(requests(), (Lines{"803=1", "779=0"}));
    // "w5519" at (15, 7).
    tap(339 + 15 + 53, 42 + 7 + 24);
    EXPECT_EQ(toggles(), "box 1 points 0");
    EXPECT_EQ(requests(), (Lines{"779=1", "803=0"}));
}

// Shown, the tool body pushes the positioning transformations (the knobs move
// the design while a handle is pressed) and the view maps the reset key;
// hidden by a view change, the body pops them once and the key goes; shown
// again, they are pushed again.
TEST_F(EbyWinPositioning, boundingBoxView_hidingTheToolBodyPopsThePositioningOnce_showingPushesAgain)
{
    CStateRecorder notes;
    notes.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    CNoteKnobs knobs(notes);
    auto app = std::make_unique<CKnobsApp>(knobs);
    build();
    const UICEby::CUICEbyCombinedDesign::SPosition centre = useShippedHoopForDrawing();
    addSquare(static_cast<float>(centre.x - 300), static_cast<float>(centre.y - 300), 600.0f);
    publishSwitches(1, 0);
    UICUtil::CUIVFMActionDelegator* keys = nullptr;
    onArea([&](UIM43::CUISubAppEmbroidery&) { keys = window()->getActionDelegator(); });
    ASSERT_NE(keys, nullptr);
    const auto noteState = [&] {
        std::size_t depth = 0;
        runOn(m_ui, [&] { depth = keys->stackDepth(17); });
        notes.note("function " + std::to_string(static_cast<int>(knobFunction())) + " reset key depth " +
                   std::to_string(depth));
    };
    notes.take();
    setView(33.0f);
    tick(11);
    noteState();
    // No handle pressed yet: nothing to push.
    EXPECT_EQ(notes.take(), (Lines{"function 0 reset key depth 1"}));

    UICEby::CDesignPositioningDrawer* const overlay = positioning();
    ASSERT_NE(overlay, nullptr);
    PegPoint handle{};
    runOn(m_ui, [&] {
        ASSERT_FALSE(overlay->handles().empty());
        const UICEby::CDesignPositioningDrawer::SHandle& first = overlay->handles().front();
        handle = PegPoint{static_cast<std::int16_t>((first.left + first.right) / 2),
                          static_cast<std::int16_t>((first.top + first.bottom) / 2)};
    });
    tap(handle.x, handle.y);
    EXPECT_EQ(notes.take(), (Lines{"pop knob 1", "pop knob 2", "push knob 1 100", "push knob 2 100"}));

    setView(0.0f);
    noteState();
    EXPECT_EQ(notes.take(), (Lines{"pop knob 1", "pop knob 2", "function -1 reset key depth 0"}));

    setView(33.0f);
    tick(11);
    noteState();
    EXPECT_EQ(notes.take(), (Lines{"pop knob 1", "pop knob 2", "push knob 1 100", "push knob 2 100",
                                   "function 0 reset key depth 1"}));
    runOn(m_ui, [&] { window()->close(); });
    pump();
}

}  // namespace
}  // namespace ebywintest::positioningtest
