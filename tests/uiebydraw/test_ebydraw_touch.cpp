// The design drawer's touch editing, modes, models and zoomable views over the shipped "Medium" hoop: drags move the
// selected design through undoable transformation steps (or pan), the release turns the artistic view on again, the
// stitch search radius follows the screen width, the drawing, pan and grid modes and their models, and the views'
// zoom curve, pan limits, gestures and the named-view map.
#include "DrawerFixture.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyDrawerModels.h"
#include "UICEby/CView.h"

#include "PDCI/CMsgPDCPointingStateChanged.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ebydrawtest {
namespace {

using UICEby::CCoordinateMapping;
using UICEby::CUICEbyCombinedDesign;
using UICEby::CUICEbyDrawer;
using UICEby::CView;

// Sets just the movement and the pressed flag, so x and y keep the defaults of the record. A test
// that needs a touch position fills in its own record.
UIF::SUIFPointerRecord drag(std::int32_t dx, std::int32_t dy, bool dragging = true)
{
    UIF::SUIFPointerRecord record;
    record.moveX = dx;
    record.moveY = dy;
    record.pressed = dragging ? 1 : 0;
    return record;
}

// The meaning of value depends on kind: the rotate cases pass degrees, the zoom cases a factor,
// and the pan and grid cases pass 0 because they need none.
UIF::SUIFGestureRecord gesture(std::int32_t kind, float value, std::int32_t x = 0, std::int32_t y = 0,
                               std::int32_t dx = 0, std::int32_t dy = 0)
{
    UIF::SUIFGestureRecord record;
    record.kind = kind;
    record.value = value;
    record.x = x;
    record.y = y;
    record.moveX = dx;
    record.moveY = dy;
    return record;
}

// Gives the tests a Medium hoop with one selected square, so a drag has a design to act on. Calls
// that touch the drawer, the design or a view go through ui(), and results needed outside the
// lambda are copied to locals that it captures by reference.
class EbyDrawTouch : public DrawerFixture {
protected:
    void SetUp() override
    {
        DrawerFixture::SetUp();
        selectHoop(kMedium);
        m_square = addSquare(500, 500, 300);
        // The square is the first design added, hence index 0. Without a selection the move tests
        // would have nothing to shift.
        ui([&] { m_design->selectDesign(0); });
    }
    void TearDown() override
    {
        // The pointing state is reset through a static call, not through a member of this fixture,
        // so it has to be cleared here or a release sent by one test could still be seen by the
        // next.
        PDCI::CMsgPDCPointingStateChanged::resetPointingState();
        DrawerFixture::TearDown();
    }
    void release()
    {
        // The release is sent as a message rather than by a call on the drawer, so a test using it
        // also covers the drawer's reaction to the pointing state.
        runOn(m_parameters, [] {
            PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender().sendMsgPDCPointingStateChanged(
                PDCI::CMsgPDCPointingStateChanged::kReleased, 0, 10, 10);
        });
    }
    // Reads the box afresh at each call, so a value taken before a drag can be compared with one
    // taken after it.
    std::int32_t squareLeft() { return boxOf(m_square).getLeft(); }
    // The named view initialised for the widget (the fit of the whole hoop, mode 0).
    CView& viewOn(UIF::CUIFPanel& widget, const std::string& name = "EditView")
    {
        // A reference can't be bound inside the lambda and used after it, hence the pointer. The
        // view belongs to the drawer, and asking again with the same name gives the same object.
        CView* view = nullptr;
        ui([&] {
            view = &m_drawer->getView(name);
            view->initView(&widget);
        });
        return *view;
    }

    // The design made in SetUp, null until then. Its box and its rotation angle show whether a
    // drag or a gesture reached the design.
    UEPI::IDesign* m_square{nullptr};
};

TEST_F(EbyDrawTouch, aDragOfOnePixel_atAThirdOfAPixelPerUnit_movesThreeUnits_asOneUndoStep)
{
    // User value 4 on a screen 272 high: one pixel per three units.
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(10, 10, 300, 240, 0, 4.0f);
    // Created in one ui() call and used in later ones, so the test holds its own reference from
    // retain() until the release() at the end.
    UIF::IUIFActionPosCB* move = nullptr;
    ui([&] {
        move = m_drawer->createActionMoveDesign();
        move->retain();
    });
    const std::int32_t before = squareLeft();
    ui([&] { move->execute(widget.get(), drag(1, 0)); });
    // One pixel at three units per pixel gives 3 units.
    EXPECT_EQ(squareLeft(), before + 3);
    EXPECT_EQ(undoCount(), 1);
    EXPECT_FALSE(CUICEbyCombinedDesign::isArtisticView());
    // Steps within a second merge into the one step.
    ui([&] { move->execute(widget.get(), drag(2, 0)); });
    // The second drag of 2 pixels adds 6 units to the first 3, so the square stands 9 from its
    // start, while the undo count stays at 1 because the steps merged.
    EXPECT_EQ(squareLeft(), before + 9);
    EXPECT_EQ(undoCount(), 1);
    // A report without the dragging flag does nothing.
    ui([&] { move->execute(widget.get(), drag(5, 5, false)); });
    EXPECT_EQ(squareLeft(), before + 9);
    ui([&] { move->release(); });
}

TEST_F(EbyDrawTouch, aDragThatMapsToNoMovement_recordsNothing)
{
    // A close-up 211 wide: 4 pixels per 3 units around the client's centre at x 105, where
    // pixels 0 and 1 both map 78 units left of it.
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(0, 10, 211, 240, 0, 3.0f);
    const std::int32_t before = squareLeft();
    // Pixel 0 lies 105 left of the centre and pixel 1 lies 104 left: 105 * 3 / 4 = 78.75 and 104 *
    // 3 / 4 = 78, which both truncate to 78. The difference is 0, although the pointer did move.
    ui([&] { m_drawer->moveBy(widget.get(), 1, 0); });
    EXPECT_EQ(squareLeft(), before);
    // A step of zero length must not reach the undo list, or the user would have to undo something
    // that changed nothing.
    EXPECT_EQ(undoCount(), 0);
    // The drag is under way all the same: its release turns the artistic view on again.
    ui([&] {
        EXPECT_TRUE(m_drawer->isMoving());
        EXPECT_FALSE(CUICEbyCombinedDesign::isArtisticView());
    });
    // Ends the drag from outside the drawer. Moving and the artistic view have to change together,
    // even though this drag left the design where it was.
    release();
    ui([&] {
        EXPECT_FALSE(m_drawer->isMoving());
        EXPECT_TRUE(CUICEbyCombinedDesign::isArtisticView());
    });
}

TEST_F(EbyDrawTouch, theStitchSearchRadius_is12Pixels_or20OnAScreenWiderThan500)
{
    CCoordinateMapping mapping;
    // One pixel stands for three design units, so a radius in pixels comes out three times as
    // large: 12 gives 36 and 20 gives 60.
    mapping.setScreenExtents(1, 1);
    mapping.setDesignExtents(3, 3);
    EXPECT_EQ(CUICEbyDrawer::pickRadius(mapping), 36);
    L32Screen wide{PegRect(0, 0, 800, 479)};
    PegThing::setScreen(&wide);
    EXPECT_EQ(CUICEbyDrawer::pickRadius(mapping), 60);
    // Edges are inclusive, so 0 to 499 is exactly 500 pixels wide. That isn't wider than 500, and
    // the small radius still applies.
    L32Screen edge{PegRect(0, 0, 499, 479)};
    PegThing::setScreen(&edge);
    EXPECT_EQ(CUICEbyDrawer::pickRadius(mapping), 36);
    // The two screens above are locals of this test. The fixture's own screen has to be back
    // before the panel is made and before they go out of scope.
    PegThing::setScreen(&m_screen);

    // A touch selects the nearest stitch.
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(10, 10, 300, 240, 0, 4.0f);
    ui([&] {
        // Clearing the current stitch first makes sure that the stitch found below comes from the
        // touch and not from an earlier selection.
        m_design->setCurrentStitch(CUICEbyCombinedDesign::kNoStitch);
        m_hoop->setPosInHoop(800, 800);
        UIF::IUIFActionPosCB* const select = m_drawer->createActionSelectStitch();
        select->retain();
        // The client's centre shows the needle at the square's corner (800, 800).
        select->execute(widget.get(), drag(0, 0));
        // The panel starts at (10, 10) and is 300 by 240, so it spans 10 to 309 and 10 to 249. Its
        // centre truncates to (159, 129), the pixel where the needle position (800, 800) is shown.
        UIF::SUIFPointerRecord at;
        at.x = 159;
        at.y = 129;
        select->execute(widget.get(), at);
        select->release();
        EXPECT_NE(m_design->getCurrentStitch(), CUICEbyCombinedDesign::kNoStitch);
        EXPECT_EQ(m_design->getStitchPosition(m_design->getCurrentStitch()),
                  (CUICEbyCombinedDesign::SPosition{800, 800}));
    });
}

TEST_F(EbyDrawTouch, drawingMode_theSameModeNotifiesNobody_anotherClearsThePanOffset_whichStopsAt30000)
{
    // Separate counters tell the drawer's own notifications from those of its zoom model, which
    // also has to report a change of mode.
    CCounter drawerCount;
    CCounter zoomCount;
    ui([&] {
        m_drawer->addObserver(&drawerCount);
        m_drawer->getModelZoom()->addObserver(&zoomCount);
        // Mode 0 is already in force here, so neither counter may move.
        m_drawer->setDrawMode(0);
        EXPECT_EQ(drawerCount.count, 0);
        EXPECT_EQ(zoomCount.count, 0);
        m_hoop->setPosInHoop(600, 700);
        m_drawer->setDrawMode(CUICEbyDrawer::kModePanned);
        // Entering the panned mode keeps the needle position of that moment as the stored
        // position.
        EXPECT_EQ(m_drawer->getStoredPosition(), (CUICEbyDrawer::SOffset{600, 700}));
        EXPECT_EQ(zoomCount.count, 1);
        m_drawer->setPanMode(true);
        EXPECT_TRUE(m_drawer->isPanning());
        // No widget is needed while panning, because the movement is added to the offset directly.
        // The first call stops x at 30000 and leaves y at -20000; the second takes y to -40000,
        // which stops at -30000.
        m_drawer->moveBy(nullptr, 40000, -20000);
        m_drawer->moveBy(nullptr, 1, -20000);
        EXPECT_EQ(m_drawer->getPanOffset(), (CUICEbyDrawer::SOffset{30000, -30000}));
        // From (30000, -30000) this would reach (-30001, 30001), one past the limit on both axes,
        // so it checks the exact edge on the opposite sides.
        m_drawer->moveBy(nullptr, -60001, 60001);
        EXPECT_EQ(m_drawer->getPanOffset(), (CUICEbyDrawer::SOffset{-30000, 30000}));
        const int before = drawerCount.count;
        m_drawer->setDrawMode(CUICEbyDrawer::kModePanned);
        EXPECT_EQ(drawerCount.count, before);
        m_drawer->setDrawMode(CUICEbyDrawer::kModeDesigns);
        EXPECT_EQ(m_drawer->getPanOffset(), (CUICEbyDrawer::SOffset{}));
        EXPECT_FALSE(m_drawer->isPanning());
        EXPECT_GT(drawerCount.count, before);
        // The counters live on the stack of this test, so they must be taken off the observer
        // lists before it returns.
        m_drawer->removeObserver(&drawerCount);
        m_drawer->getModelZoom()->removeObserver(&zoomCount);
    });
    // Nothing was moved while panning.
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(EbyDrawTouch, models_grid17SetsGrid1_zoomNonZeroGivesMode6_panHalfOn_zeroAndNegativeOff)
{
    CCounter gridCount;
    ui([&] {
        m_drawer->getModelGrid()->addObserver(&gridCount);
        // 1.7 tells truncation from rounding: truncated it gives grid 1, rounded it would give 2.
        // The model then reads back 1.0, not the value that was set.
        m_drawer->getModelGrid()->setValue(1.7f);
    });
    // take() hands over the grid values received so far and empties the list, so a later call
    // shows just what came after it.
    EXPECT_EQ(m_gridOwner->take(), (std::vector<std::int32_t>{1}));
    ui([&] {
        EXPECT_EQ(m_drawer->getGridMode(), 1);
        EXPECT_EQ(m_drawer->getModelGrid()->value(), 1.0f);
        EXPECT_TRUE(m_drawer->getModelGrid()->isSelected());
        EXPECT_EQ(gridCount.count, 1);
        m_drawer->getModelGrid()->removeObserver(&gridCount);
    });

    struct SCase {
        float zoom;
        std::int32_t mode;
    };
    // A fraction, a negative and a large value all select mode 6, and the zeros between them make
    // each one a real change. The model reads back 1 or 0, not the number set. The last case
    // leaves mode 6 on, which the pan cases below rely on.
    for (const SCase& c : {SCase{0.3f, 6}, SCase{0.0f, 0}, SCase{-2.0f, 6}, SCase{0.0f, 0}, SCase{5.0f, 6}}) {
        ui([&] {
            m_drawer->getModelZoom()->setValue(c.zoom);
            EXPECT_EQ(m_drawer->getDrawMode(), c.mode) << c.zoom;
            EXPECT_EQ(m_drawer->getModelZoom()->value(), c.mode == 6 ? 1.0f : 0.0f) << c.zoom;
        });
    }
    struct SPan {
        float value;
        bool on;
    };
    for (const SPan& c : {SPan{0.5f, true}, SPan{0.0f, false}, SPan{1.0f, true}, SPan{-1.0f, false}}) {
        ui([&] {
            m_drawer->getModelPan()->setValue(c.value);
            EXPECT_EQ(m_drawer->getPanMode(), c.on) << c.value;
            // In mode 6 the model shows the pan mode.
            EXPECT_EQ(m_drawer->getModelPan()->value(), c.on ? 1.0f : 0.0f) << c.value;
            EXPECT_TRUE(m_drawer->getModelPan()->isVisible());
        });
    }
    ui([&] {
        // Leaving mode 6 hides the pan model and makes it read 0.
        m_drawer->setDrawMode(0);
        EXPECT_FALSE(m_drawer->getModelPan()->isVisible());
        EXPECT_EQ(m_drawer->getModelPan()->value(), 0.0f);
    });
}

TEST_F(EbyDrawTouch, positionReportsWithoutTheDraggingFlag_doNothing)
{
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(10, 10, 300, 240, 0, 4.0f);
    CView& view = viewOn(*widget, "Other");
    ui([&] {
        // Hoop-position mode is switched on and the view is zoomed in so that an action which
        // wrongly ran would show: the mode would go off, or the mapping would shift. At the fit a
        // pan has no effect and would prove nothing.
        m_design->setHoopPositionMode(true);
        view.setZoom(1.0f);
        UIF::IUIFActionPosCB* const actions[] = {
            m_drawer->createActionMoveDesign(), m_drawer->createActionSelectHoopPosInMiddleOfDesign(),
            m_drawer->createActionMoveOrPan("Other"), m_drawer->createActionPan("Other")};
        const CCoordinateMapping mapping = view.getViewMapping();
        for (UIF::IUIFActionPosCB* action : actions) {
            action->retain();
            action->execute(widget.get(), drag(20, 20, false));
        }
        EXPECT_TRUE(m_design->isHoopPositionMode());
        EXPECT_EQ(view.getViewMapping(), mapping);
        EXPECT_FALSE(m_drawer->isMoving());
        // With the flag the hoop-position action turns the mode off.
        actions[1]->execute(widget.get(), drag(20, 20));
        EXPECT_FALSE(m_design->isHoopPositionMode());
        for (UIF::IUIFActionPosCB* action : actions) {
            action->release();
        }
    });
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(EbyDrawTouch, views_ofOneNameAreShared_otherNamesMakeOthers)
{
    ui([&] {
        EXPECT_EQ(&m_drawer->getView("EditView"), &m_drawer->getView("EditView"));
        EXPECT_EQ(m_drawer->getModelZoomIn("EditView"), m_drawer->getModelZoomIn("EditView"));
        EXPECT_NE(m_drawer->getModelZoomIn("EditView"), m_drawer->getModelZoomIn("BBoxView"));
        EXPECT_EQ(m_drawer->getModelIsPanning("EditView"), m_drawer->getView("EditView").getModelIsPanning());
        // The factories return different action types, so the casts bring them to their common
        // base for one list. The retain and release pair drops the actions again, while the views
        // they named stay in the drawer.
        for (UIF::IUIFReferenceCounted* made :
             {static_cast<UIF::IUIFReferenceCounted*>(m_drawer->createActionInitView("A")),
              static_cast<UIF::IUIFReferenceCounted*>(m_drawer->createActionExitView("B")),
              static_cast<UIF::IUIFReferenceCounted*>(m_drawer->createActionGesture("A")),
              static_cast<UIF::IUIFReferenceCounted*>(m_drawer->createActionPan("C"))}) {
            made->retain();
            made->release();
        }
        // The names used are EditView, BBoxView, A, B and C. Creating an action is enough to make
        // its view, and A counts once although two actions use it.
        EXPECT_EQ(m_drawer->getViewCount(), 5u);
    });
}

TEST_F(EbyDrawTouch, aView_drawsWithItsMapping_whileItsWidgetIsShown_andForgetsItOnExit)
{
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(10, 10, 300, 240, 0);
    CCoordinateMapping fitted;
    ASSERT_TRUE(fitOf(*widget, fitted));
    CView& view = viewOn(*widget);
    ui([&] {
        EXPECT_TRUE(view.isBound());
        // Before any zoom the view's base mapping equals the plain fit taken above, so binding
        // alone doesn't change what is drawn.
        EXPECT_EQ(view.getBaseMapping(), fitted);
        EXPECT_EQ(view.getZoom(), 0.0f);
        EXPECT_FLOAT_EQ(view.getLargestScale(), CView::kLargestScale);
        view.setZoom(1.0f);
    });
    CCoordinateMapping zoomed;
    ASSERT_TRUE(fitOf(*widget, zoomed));
    EXPECT_EQ(zoomed, view.getViewMapping());
    EXPECT_NE(zoomed, fitted);
    ui([&] {
        UIF::IUIFActionCB* const exit = m_drawer->createActionExitView("EditView");
        exit->retain();
        // An exit action run with a foreign widget must leave the binding alone. Just the widget
        // that the view was initialised with can end it.
        const std::unique_ptr<UIF::CUIFPanel> other = panel(0, 0, 10, 10, 0);
        exit->execute(other.get());
        EXPECT_TRUE(view.isBound());
        exit->execute(widget.get());
        EXPECT_FALSE(view.isBound());
        exit->release();
    });
    CCoordinateMapping after;
    // The view was still zoomed when it was left, yet the widget gets the plain fit again, because
    // an unbound view no longer supplies the mapping.
    ASSERT_TRUE(fitOf(*widget, after));
    EXPECT_EQ(after, fitted);
}

TEST_F(EbyDrawTouch, setZoom_aboveOneZoomsFully_0Point0001ReturnsToTheFit_andTheCurveJumpsAt0Point8)
{
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(10, 10, 300, 240, 0);
    CView& view = viewOn(*widget);
    ui([&] {
        const float smallest = view.getSmallestScale();
        const float largest = view.getLargestScale();
        const std::int32_t extent = view.getBaseMapping().designExtentX();
        // The scale runs linearly from the smallest to the largest as the factor goes from 0 to 1,
        // and the screen extent is the design extent times that scale, truncated.
        auto expected = [&](float factor) {
            return static_cast<std::int32_t>(std::trunc(static_cast<double>(extent) *
                                                        static_cast<double>((largest - smallest) * factor + smallest)));
        };
        struct SCase {
            float zoom;
            float kept;
            float factor;
        };
        // Up to 0.8 the factor is a quarter of the zoom (0.4 gives 0.1, 0.8 gives 0.2); above that
        // it is the zoom itself, so 0.81 jumps to 0.81. A value of 3 is kept as 1.
        const SCase cases[] = {{0.8f, 0.8f, 0.2f}, {0.81f, 0.81f, 0.81f}, {3.0f, 1.0f, 1.0f}, {0.4f, 0.4f, 0.1f}};
        for (const SCase& c : cases) {
            view.setZoom(c.zoom);
            EXPECT_FLOAT_EQ(view.getZoom(), c.kept) << c.zoom;
            EXPECT_EQ(view.getViewMapping().screenExtentX(), expected(c.factor)) << c.zoom;
            EXPECT_EQ(view.getViewMapping().screenExtentY(), expected(c.factor)) << c.zoom;
            EXPECT_FALSE(CView::visibleArea().isEmpty()) << c.zoom;
            EXPECT_EQ(view.getModelZoomIn()->value(), c.kept * 5.0f) << c.zoom;
        }
        view.setZoom(0.0001f);
        EXPECT_EQ(view.getZoom(), 0.0f);
        EXPECT_TRUE(CView::visibleArea().isEmpty());
        // The extent is computed again from the smallest scale and truncated, so it may differ by
        // one from that of the fit. The centre must match exactly.
        EXPECT_NEAR(view.getViewMapping().screenExtentX(), view.getBaseMapping().screenExtentX(), 1);
        EXPECT_EQ(view.getViewMapping().screenCentreX(), view.getBaseMapping().screenCentreX());
        // The zoom-in model steps in fifths.
        view.getModelZoomIn()->setValue(2.0f);
        EXPECT_FLOAT_EQ(view.getZoom(), 0.4f);
    });
}

TEST_F(EbyDrawTouch, panning_stopsWith150PixelsOfTheHoopInTheWidget)
{
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(10, 10, 300, 240, 0);
    CView& view = viewOn(*widget);
    ui([&] {
        view.setZoom(1.0f);
        struct SCase {
            std::int32_t dx, dy;
        };
        // The cases run on one view without a reset, so each drag starts where the last one was
        // stopped. The distances are far larger than the hoop on the screen, so the limit is what
        // ends them.
        for (const SCase& c : {SCase{100000, 0}, SCase{-100000, 0}, SCase{0, 100000}, SCase{0, -100000}}) {
            view.pan(c.dx, c.dy);
            std::int32_t x0 = 0;
            std::int32_t y0 = 0;
            std::int32_t x1 = kMediumWidth;
            std::int32_t y1 = kMediumHeight;
            view.getViewMapping().designToScreen(x0, y0);
            view.getViewMapping().designToScreen(x1, y1);
            const PegRect& full = widget->getRect();
            if (c.dx > 0) {
                // Design y grows upwards, so (0, 0) is the hoop's lower left corner on the screen
                // and (x1, y1) its upper right. Pushed right, the left edge stops 150 pixels short
                // of the panel's right side; pushed down, the upper edge stops 150 above its
                // bottom.
                EXPECT_EQ(x0, full.right - 150);
            } else if (c.dx < 0) {
                EXPECT_EQ(x1, full.left + 150);
            } else if (c.dy > 0) {
                EXPECT_EQ(y1, full.bottom - 150);
            } else {
                EXPECT_EQ(y0, full.top + 150);
            }
        }
    });
}

TEST_F(EbyDrawTouch, dragging_whileNotZoomedMovesTheDesign_whileZoomedWithThePanFlagItPans)
{
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(10, 10, 300, 240, 0);
    CView& view = viewOn(*widget);
    UIF::IUIFActionPosCB* moveOrPan = nullptr;
    ui([&] {
        moveOrPan = m_drawer->createActionMoveOrPan("EditView");
        moveOrPan->retain();
        // With the view at its fit the panning model reads 0 and is hidden, so the same action
        // falls through to moving the design.
        view.setZoom(0.0f);
        EXPECT_EQ(view.getModelIsPanning()->value(), 0.0f);
        EXPECT_FALSE(view.getModelIsPanning()->isVisible());
    });
    const std::int32_t before = squareLeft();
    ui([&] { moveOrPan->execute(widget.get(), drag(10, 0)); });
    EXPECT_GT(squareLeft(), before);
    EXPECT_EQ(undoCount(), 1);

    const std::int32_t moved = squareLeft();
    ui([&] {
        view.setZoom(1.0f);
        // Zooming in turns panning on by itself, without a call on the panning model.
        EXPECT_EQ(view.getModelIsPanning()->value(), 1.0f);
        EXPECT_TRUE(view.getModelIsPanning()->isVisible());
        const std::int32_t centre = view.getViewMapping().screenCentreX();
        moveOrPan->execute(widget.get(), drag(-7, 0));
        // A pan shifts the screen centre by the same number of pixels as the pointer, here 7 to
        // the left.
        EXPECT_EQ(view.getViewMapping().screenCentreX(), centre - 7);
        // Panning off: the drag moves the design again.
        view.getModelIsPanning()->setValue(0.5f);
        // On this model 0.5 leads to off, whereas the drawer's own pan model takes 0.5 as on. The
        // two aren't interchangeable.
        EXPECT_EQ(view.getModelIsPanning()->value(), 0.0f);
        moveOrPan->execute(widget.get(), drag(10, 0));
        // The centre stays where the earlier pan left it, so this drag went to the design instead.
        EXPECT_EQ(view.getViewMapping().screenCentreX(), centre - 7);
        moveOrPan->release();
    });
    EXPECT_GT(squareLeft(), moved);
}

TEST_F(EbyDrawTouch, gestures_rotateByTheAngleLessWholeTurns_zoomAtOrBelowTheFitResets_twoFingersToggleTheGrid)
{
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(10, 10, 300, 240, 0);
    CView& view = viewOn(*widget);
    struct SCase {
        float angle;
        float turned;
    };
    // Whole turns drop out and the sign stays: 370 - 360 = 10, -370 + 360 = -10 rather than 350,
    // and 725 - 720 = 5. The angle is read before each gesture because the turns add up from case
    // to case.
    for (const SCase& c : {SCase{370.0f, 10.0f}, SCase{-370.0f, -10.0f}, SCase{725.0f, 5.0f}}) {
        float before = 0.0f;
        float after = 0.0f;
        ui([&] {
            before = m_design->getTransformationShare(m_square)->getRotationAngle();
            view.onGesture(gesture(CView::kGestureRotate, c.angle));
            after = m_design->getTransformationShare(m_square)->getRotationAngle();
        });
        EXPECT_NEAR(after - before, c.turned, 0.001) << c.angle;
    }
    ui([&] {
        // The zoom gesture centres the mapping on its own x, 160, and the pan below moves that
        // centre by 4 pixels to 164.
        view.onGesture(gesture(CView::kGestureZoom, 2.0f, 160, 130, 0, 0));
        EXPECT_NE(view.getViewMapping(), view.getBaseMapping());
        EXPECT_EQ(view.getViewMapping().screenCentreX(), 160);
        // Panned while zoomed in.
        view.onGesture(gesture(CView::kGesturePan, 0.0f, 0, 0, 4, 0));
        EXPECT_EQ(view.getViewMapping().screenCentreX(), 164);
        view.onGesture(gesture(CView::kGestureZoom, 0.4f, 160, 130));
        // Falling back to the fit also drops the pan, since the whole mapping has to equal the
        // base one again.
        EXPECT_EQ(view.getViewMapping(), view.getBaseMapping());
        // At the fit a pan gesture does nothing.
        view.onGesture(gesture(CView::kGesturePan, 0.0f, 0, 0, 4, 0));
        EXPECT_EQ(view.getViewMapping(), view.getBaseMapping());
        view.onGesture(gesture(CView::kGestureGrid, 0.0f));
    });
    // The first grid gesture asks for grid 2 and the second for 0, so the gesture switches between
    // these two values.
    EXPECT_EQ(m_gridOwner->take(), (std::vector<std::int32_t>{2}));
    ui([&] { view.onGesture(gesture(CView::kGestureGrid, 0.0f)); });
    EXPECT_EQ(m_gridOwner->take(), (std::vector<std::int32_t>{0}));
}

TEST_F(EbyDrawTouch, referencePoints_andHoopNotifications)
{
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(10, 10, 300, 240, 0, 4.0f);
    ui([&] {
        m_hoop->setPosInHoop(700, 900);
        // The client's centre (159, 129) shows the needle; one pixel is three units.
        m_drawer->getActionSelectBorderRefEndPoint()->run(widget.get(), 169, 129);
        m_drawer->getActionSelectBorderRefStartPoint()->run(widget.get(), 159, 119);
        // The end-point action fills reference point 1 and the start-point action point 2. Ten
        // pixels right of the centre is 700 + 30 = 730; ten pixels up is 900 + 30 = 930, since
        // screen y runs down and design y up.
        const CUICEbyCombinedDesign::SPosition first = m_design->getReferencePoint1();
        const CUICEbyCombinedDesign::SPosition second = m_design->getReferencePoint2();
        // As the design points stored without the absolute flag.
        m_design->setReferencePoint1(730, 900, false);
        m_design->setReferencePoint2(700, 930, false);
        // Both ways of setting the points are read through the same getters, so the test doesn't
        // depend on how the stored values are converted.
        EXPECT_EQ(first, m_design->getReferencePoint1());
        EXPECT_EQ(second, m_design->getReferencePoint2());
    });
    // A view bound to a widget fits it again when the hoop changes.
    const std::unique_ptr<UIF::CUIFPanel> hoopView = panel(10, 10, 300, 240, 0);
    CView& view = viewOn(*hoopView);
    ui([&] {
        view.setZoom(1.0f);
        m_drawer->setDrawMode(CUICEbyDrawer::kModePanned);
        m_drawer->setPanMode(true);
        m_drawer->moveBy(nullptr, 5, 5);
        EXPECT_EQ(m_drawer->getPanOffset(), (CUICEbyDrawer::SOffset{5, 5}));
        // The stored position and the pan offset belong to the old hoop, so a change of hoop has
        // to clear both.
        ASSERT_TRUE(m_hoop->selectHoop(kOval));
        EXPECT_EQ(m_drawer->getStoredPosition(), (CUICEbyDrawer::SOffset{}));
        EXPECT_EQ(m_drawer->getPanOffset(), (CUICEbyDrawer::SOffset{}));
        // Fitted again (in the whole-hoop mode) to the oval hoop.
        m_drawer->setDrawMode(CUICEbyDrawer::kModeHoop);
        // Going back to Medium first makes the next selection of the oval hoop a real change, and
        // zooming in gives the new fit something to undo.
        ASSERT_TRUE(m_hoop->selectHoop(kMedium));
        view.setZoom(1.0f);
        ASSERT_TRUE(m_hoop->selectHoop(kOval));
        EXPECT_EQ(view.getZoom(), 0.0f);
        // Extents count both end units, so 1801 stands for design positions 0 to 1800.
        EXPECT_EQ(view.getBaseMapping().designExtentX(), 1801);
        // The needle's next position becomes the stored one.
        m_hoop->setPosInHoop(900, 650);
        EXPECT_EQ(m_drawer->getStoredPosition(), (CUICEbyDrawer::SOffset{900, 650}));
    });
}

}  // namespace
}  // namespace ebydrawtest
