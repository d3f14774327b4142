// Touches on the stitch editor's view (a plain panel named like the view): placing with the axis snap to the
// selected point, the drag threshold, freehand strokes and their filtering, panning, selecting and moving; and
// the editor's picture: recentring, anchoring, the width-lock band and the grid (reference pictures in ref/).
#include "EditorFixture.h"

#include "UICSew/CUICSewStitchView.h"
#include "UICSew/CUIStitchEditorDrawer.h"
#include "UICSew/CUIStitchEditorTouchInput.h"

#include "UIF/CUIFPanel.h"

#include "support/screen/ScreenCompare.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace sewedittest {
namespace {

using Editor = CUIStitchEditor;
using Touch = CUIStitchEditor::CTouchInput;
using UICSew::CUICSewStitchView;

// The editor finds the view of a touched or drawn widget by the widget's name, so each panel below
// must carry the same name as the view it stands for.
constexpr const char* kViewName = "EditorView";

// One finger on a widget: each event carries the movement since the one before.
class CFinger {
public:
    CFinger(Editor& editor, UIF::CUIFWidget& widget) : m_editor(editor), m_widget(widget) {}
    // The position is set without a movement, so the jump from the last release to the new press
    // never shows up as a drag.
    void press(std::int32_t x, std::int32_t y)
    {
        m_x = x;
        m_y = y;
        send(0, 0, 1);
    }
    // The movement is taken before the new position is stored. After press(50, 50), moveTo(60, 60)
    // sends 10/10 and a following moveTo(80, 100) sends 20/40.
    void moveTo(std::int32_t x, std::int32_t y)
    {
        const std::int32_t dx = x - m_x;
        const std::int32_t dy = y - m_y;
        m_x = x;
        m_y = y;
        send(dx, dy, 1);
    }
    // Lifts the finger where it last was, with no movement, so the release itself can't shift a
    // point.
    void release() { send(0, 0, 0); }

private:
    void send(std::int32_t dx, std::int32_t dy, std::uint8_t pressed)
    {
        UIF::SUIFPointerRecord record;
        record.moveX = dx;
        record.moveY = dy;
        record.x = m_x;
        record.y = m_y;
        record.pressed = pressed;
        m_editor.touchInput()->execute(&m_widget, record);
    }

    Editor& m_editor;
    UIF::CUIFWidget& m_widget;
    std::int32_t m_x{0};
    std::int32_t m_y{0};
};

// The view maps 1 pixel to 0.1 mm, model (0, 0) at pixel (100, 100).
class EditorTouch : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The view and the panel are made on the thread m_ui, where onUi later works with them.
        runOn(m_ui, [&] {
            CUICSewStitchView& view = *CUICSewStitchView::getOrCreateView(kViewName);
            // A fresh mapping comes first, because getOrCreateView may hand back a view that
            // already has one; the four settings then start from defaults.
            view.mapping = UICSew::CSnapshotMapping();
            view.mapping.setScale(1, 100);
            view.mapping.setPixelOriginX(100);
            view.mapping.setPixelOriginY(100);
            m_panel = std::make_unique<UIF::CUIFPanel>(0, 0, 200, 200);
            m_panel->setName(kViewName);
        });
    }
    void TearDown() override
    {
        // The panel is destroyed on the thread that made it, and before the base TearDown, since
        // runOn still needs m_ui.
        runOn(m_ui, [&] { m_panel.reset(); });
        EditorFixture::TearDown();
    }
    void withFinger(const std::function<void(Editor&, CFinger&)>& work)
    {
        // Each call gets a new finger, so no position is carried over from an earlier call.
        onUi([&](Editor& editor) {
            CFinger finger(editor, *m_panel);
            work(editor, finger);
        });
    }
    static void setMode(Editor& editor, std::int32_t mode)
    {
        // The mode is held in a model of float values, hence the cast; the touch input reads it
        // from there.
        editor.touchInput()->getModelTouchMode()->setValue(static_cast<float>(mode));
    }
    // A stroke from the press through every given pixel, one event each,
    // past the drag threshold first.
    static void stroke(CFinger& finger, std::int32_t x, std::int32_t y, const std::vector<std::pair<int, int>>& path)
    {
        finger.press(x, y);
        // Six pixels is one more than the five that still count as a press. The event that starts
        // the drag leaves no point, so (x, y + 6) doesn't appear in any expected stroke.
        finger.moveTo(x, y + 6);
        for (const auto& [px, py] : path) {
            finger.moveTo(px, py);
        }
        finger.release();
    }

    std::unique_ptr<UIF::CUIFPanel> m_panel;
};

TEST_F(EditorTouch, press_reusesAnAxisOfTheSelectedPointWithinSevenPixels_andAddsNothingOnItself)
{
    struct SCase {
        std::int32_t x;
        std::int32_t y;
        Points points;
    };
    // At 100 micrometres a pixel, x 107 is 700 from the selected point's axis and snaps to 0,
    // while 108 is 800 away and stays. Each axis snaps by itself. At (104, 96) both do, the new
    // point would fall on the selected one, and none is added.
    const SCase cases[] = {
        {107, 150, {{0, 0}, {0, 5000}}}, {108, 150, {{0, 0}, {800, 5000}}},  {93, 150, {{0, 0}, {0, 5000}}},
        {150, 107, {{0, 0}, {5000, 0}}}, {150, 150, {{0, 0}, {5000, 5000}}}, {104, 96, {{0, 0}}},
    };
    // Without a move, a press in draw mode gives the same result as one in place mode, so both
    // share the table.
    for (const std::int32_t mode : {Touch::kModePlace, Touch::kModeDraw}) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::to_string(mode) + ": " + std::to_string(c.x) + "," + std::to_string(c.y));
            withFinger([&](Editor& editor, CFinger& finger) {
                editor.clearPoints();
                setMode(editor, mode);
                editor.addPoint(0, 0);
                finger.press(c.x, c.y);
                finger.release();
                EXPECT_EQ(pointsOf(editor), c.points);
                // The value is the number of the selected point, counted from 1, so the added
                // point is also the selected one. In the last case the value stays at 1.
                EXPECT_EQ(editor.value(), static_cast<float>(c.points.size()));
                // The count is 1 even when the press added nothing, and it must be 1 in each pass,
                // so clearPoints may leave no snapshot of the pass before.
                EXPECT_EQ(editor.undoCount(), 1u) << "the release records";
            });
        }
    }
}

TEST_F(EditorTouch, press_clearsTheRange_keepsTheLock_andTakesTheTripleFlagOfTheSelectedPoint)
{
    withFinger([](Editor& editor, CFinger& finger) {
        setMode(editor, Touch::kModePlace);
        // A lock of 2 mm allows x from -1000 to 1000. The press at pixel 190 would be x 9000 and
        // is held at 1000.
        editor.getModelWidthLock()->setValue(2.0f);
        addAll(editor, {{0, 0}, {0, 1000, true}});
        // Selecting everything first gives the press a range to clear; without it the check for a
        // null anchor would prove nothing.
        editor.executeCommand(Editor::kSelectAll);
        finger.press(190, 150);
        finger.release();
        EXPECT_EQ(pointsOf(editor), (Points{{0, 0}, {0, 1000, true}, {1000, 5000, true}}));
        EXPECT_EQ(editor.rangeAnchor(), nullptr);
    });
}

TEST_F(EditorTouch, press_onAFullEditorDropsTheFirstPoint)
{
    withFinger([](Editor& editor, CFinger& finger) {
        setMode(editor, Touch::kModePlace);
        for (std::int32_t i = 0; i < Editor::kMaxPoints; ++i) {
            // The points lie 10 micrometres apart in y, so the first one left tells how many were
            // dropped: y 10 means exactly one.
            editor.addPoint(0, i * 10);
        }
        finger.press(150, 150);
        finger.release();
        EXPECT_EQ(editor.pointCount(), Editor::kMaxPoints);
        EXPECT_EQ(editor.firstPoint()->y, 10);
        // Only x is compared. The press gives y 5000, but that may snap to the last point's y,
        // which depends on kMaxPoints.
        EXPECT_EQ(editor.selectedPoint()->x, 5000);
    });
}

TEST_F(EditorTouch, place_aMoveOfFivePixelsIsNoDrag_beyondItThePointFollowsTheFinger)
{
    withFinger([](Editor& editor, CFinger& finger) {
        setMode(editor, Touch::kModePlace);
        finger.press(150, 150);
        finger.moveTo(155, 155);
        // This is ten pixels from the event before but only five from the press, so it shows that
        // the threshold is measured from the press and not from event to event.
        finger.moveTo(145, 145);
        EXPECT_EQ(editor.touchInput()->pressState(), Touch::kPressed);
        EXPECT_EQ(pointsOf(editor), (Points{{5000, 5000}}));
        // Six pixels to the left of the press on one axis is enough to start the drag.
        finger.moveTo(144, 150);
        EXPECT_EQ(editor.touchInput()->pressState(), Touch::kDragging);
        EXPECT_EQ(pointsOf(editor), (Points{{5000, 5000}})) << "the event that starts the drag moves nothing";
        finger.moveTo(160, 130);
        finger.moveTo(170, 120);
        // The point sits under the finger: pixel (170, 120) is 70 and 20 pixels from the origin,
        // so 7000/2000. Adding up the movements after the start of the drag would give x 7600
        // instead.
        EXPECT_EQ(pointsOf(editor), (Points{{7000, 2000}}));
        finger.release();
        EXPECT_EQ(editor.touchInput()->pressState(), Touch::kIdle);
        EXPECT_EQ(editor.undoCount(), 1u) << "one snapshot for the whole drag";
    });
}

TEST_F(EditorTouch, stroke_isSimplifiedAndItsLongStepsHalved)
{
    struct SCase {
        const char* what;
        std::vector<std::pair<int, int>> path;
        Points points;
    };
    // Eleven points on one line, 10 mm long. The simplification leaves the two ends, then halving
    // gives steps of 5 mm and again of 2.5 mm, where it stops.
    std::vector<std::pair<int, int>> straight;
    for (int y = 110; y <= 200; y += 10) {
        straight.emplace_back(100, y);
    }
    // The diagonal runs 2500 on both axes, which is about 3.5 mm and is still left whole; together
    // with the straight case this puts the limit for halving above 3.5 mm and below 5 mm.
    std::vector<std::pair<int, int>> diagonal;
    for (int step = 5; step <= 25; step += 5) {
        diagonal.emplace_back(100 + step, 100 + step);
    }
    // Both legs are 3 mm, too short to be halved, so the only inner point left is the corner
    // itself.
    std::vector<std::pair<int, int>> corner;
    for (int y = 110; y <= 130; y += 10) {
        corner.emplace_back(100, y);
    }
    for (int x = 110; x <= 130; x += 10) {
        corner.emplace_back(x, 130);
    }
    // The expected lists begin with the point set by the press. The last point of a stroke stays
    // even if it lies on the first, so the two cases without any extent end with two equal points
    // and not one.
    const SCase cases[] = {
        {"straight 10 mm: the ends and the halves down to 2.5 mm",
         straight,
         {{0, 0}, {0, 2500}, {0, 5000}, {0, 7500}, {0, 10000}}},
        {"a straight diagonal of 3.5 mm: the ends only", diagonal, {{0, 0}, {2500, 2500}}},
        {"a corner is kept", corner, {{0, 0}, {0, 3000}, {3000, 3000}}},
        // The stroke's end is its start: the last other point ends the line
        // the corner is measured against, and stays.
        {"back to the start", {{100, 120}, {120, 120}, {100, 100}}, {{0, 0}, {0, 2000}, {2000, 2000}, {0, 0}}},
        {"every point on the first", {{100, 100}, {100, 100}, {100, 100}}, {{0, 0}, {0, 0}}},
        {"two points in one place", {{100, 100}}, {{0, 0}, {0, 0}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        withFinger([&](Editor& editor, CFinger& finger) {
            editor.clearPoints();
            setMode(editor, Touch::kModeDraw);
            stroke(finger, 100, 100, c.path);
            EXPECT_EQ(pointsOf(editor), c.points);
            EXPECT_EQ(editor.undoCount(), 1u);
            // The filter marks points while it works and must take its marks off again. The walk
            // starts at the second point, which is there because every case leaves at least two.
            for (const Point* p = editor.firstPoint()->next; p != nullptr; p = p->next) {
                EXPECT_EQ(p->flags & (Editor::kFlagNew | Editor::kFlagKept), 0u);
            }
        });
    }
}

TEST_F(EditorTouch, stroke_inGridModeLiesOnTheMillimetreGrid)
{
    withFinger([](Editor& editor, CFinger& finger) {
        setMode(editor, Touch::kModeDraw);
        editor.executeCommand(Editor::kGrid);
        std::vector<std::pair<int, int>> curve;
        for (int i = 1; i <= 40; ++i) {
            // The curve starts at 300/400 micrometres, off the grid, and bends all the way, so its
            // points neither lie on whole millimetres by themselves nor fall on one line.
            curve.emplace_back(103 + i * 2, 104 + (i * i) / 7);
        }
        stroke(finger, 103, 104, curve);
        // Without this check a stroke that was filtered down to almost nothing would pass the loop
        // below.
        ASSERT_GT(editor.pointCount(), 2);
        for (const SPoint& p : pointsOf(editor)) {
            EXPECT_EQ(p.x % 1000, 0) << p;
            EXPECT_EQ(p.y % 1000, 0) << p;
        }
    });
}

TEST_F(EditorTouch, stroke_afterTheSelectedPointGoesInBetween_andStaysInsideTheLock)
{
    withFinger([](Editor& editor, CFinger& finger) {
        addAll(editor, {{0, 0}, {0, 9000}});
        // Selects the first of the two points, so the stroke has to be linked in before (0, 9000)
        // and not appended.
        editor.setValue(1.0f);
        editor.getModelWidthLock()->setValue(2.0f);
        setMode(editor, Touch::kModeDraw);
        // The press hits the selected point and adds nothing. The two moves would be x 4000 and
        // 8000, and the 2 mm lock holds both at 1000. The 7 mm step from the stroke's end to the
        // old point isn't halved.
        stroke(finger, 100, 100, {{140, 110}, {180, 120}});
        EXPECT_EQ(pointsOf(editor), (Points{{0, 0}, {1000, 1000}, {1000, 2000}, {0, 9000}}))
            << "the stroke ran along the band's edge";
    });
}

TEST_F(EditorTouch, stroke_ofTwoThousandPointsFiltersWithinThePointLimit)
{
    withFinger([](Editor& editor, CFinger& finger) {
        setMode(editor, Touch::kModeDraw);
        finger.press(100, 10);
        finger.moveTo(100, 16);
        for (int i = 0; i < 2100; ++i) {
            // The finger sweeps sideways over eleven pixels while it goes down, and jumps back to
            // the top after 170 events. Such a zigzag can't be reduced to a few straight lines, so
            // many points survive the simplification.
            finger.moveTo(95 + (i % 11), 20 + (i % 170));
        }
        // During the stroke the list may grow past kMaxPoints, and no first point is dropped for
        // it as a press would do; the limit is restored on release.
        EXPECT_GT(editor.pointCount(), Editor::kMaxPoints);
        finger.release();
        EXPECT_LE(editor.pointCount(), Editor::kMaxPoints);
        EXPECT_GT(editor.pointCount(), 100);
    });
}

TEST_F(EditorTouch, pan_movesTheView_onlyAlongTheFeedWithAWidthLock)
{
    struct SCase {
        float lock;
        std::int32_t originX;
    };
    for (const SCase& c : {SCase{0.0f, 120}, SCase{6.0f, 100}}) {
        SCOPED_TRACE(c.lock);
        withFinger([&](Editor& editor, CFinger& finger) {
            CUICSewStitchView& view = *CUICSewStitchView::findView(kViewName);
            // The view outlives a pass of the loop, so the origin the first pass moved has to be
            // put back.
            view.mapping.setPixelOriginX(100);
            view.mapping.setPixelOriginY(100);
            editor.getModelWidthLock()->setValue(c.lock);
            setMode(editor, Touch::kModePan);
            finger.press(50, 50);
            finger.moveTo(60, 60);
            // Only this event pans, as the one before starts the drag: 20 and 40 pixels take the
            // origin from 100/100 to 120/140. With a width lock the x part is dropped.
            finger.moveTo(80, 100);
            finger.release();
            EXPECT_EQ(view.mapping.pixelOriginX(), c.originX);
            EXPECT_EQ(view.mapping.pixelOriginY(), 140);
            EXPECT_EQ(editor.pointCount(), 0);
            EXPECT_EQ(editor.undoCount(), 0u) << "panning records nothing";
        });
    }
}

TEST_F(EditorTouch, selectAndMove_takesTheNearestPoint_movesItsRangeAndSnapsAtTheEnd)
{
    withFinger([](Editor& editor, CFinger& finger) {
        addAll(editor, {{0, 0}, {2000, 3000}, {-2000, 6000}});
        setMode(editor, Touch::kModeSelectMove);
        // The press is at 1800/3200, two pixels off the second point on each axis, so the point
        // has to be found by distance.
        finger.press(118, 132);
        finger.release();
        EXPECT_EQ(editor.value(), 2.0f);
        // The grid is switched on only now, so that the drag below can show unsnapped positions
        // until the release.
        editor.executeCommand(Editor::kGrid);
        finger.press(118, 132);
        finger.moveTo(118, 140);
        finger.moveTo(122, 144);
        finger.moveTo(126, 148);
        // The point keeps its distance from the finger instead of jumping under it. From press to
        // here the finger went 8 and 16 pixels, so 2000/3000 becomes 2800/4600. Unlike panning,
        // the event that starts the drag counts here.
        EXPECT_EQ(pointsOf(editor), (Points{{0, 0}, {2800, 4600}, {-2000, 6000}}));
        finger.release();
        // The release rounds to the nearest millimetre: 2800 to 3000 and 4600 to 5000.
        EXPECT_EQ(pointsOf(editor), (Points{{0, 0}, {3000, 5000}, {-2000, 6000}}));
        EXPECT_EQ(editor.undoCount(), 2u) << "one snapshot per release";
    });
}

TEST_F(EditorTouch, nothingHappens_whileAnimating_orOnAWidgetWithoutAView)
{
    withFinger([&](Editor& editor, CFinger& finger) {
        addAll(editor, {{0, 0}, {0, 1000}});
        editor.executeCommand(Editor::kPlayStop);
        finger.press(150, 150);
        finger.release();
        EXPECT_EQ(editor.pointCount(), 2);
        // The animation has to end first, or it would block the second touch too and hide what the
        // missing view does.
        editor.executeCommand(Editor::kStop);

        UIF::CUIFPanel other(0, 0, 200, 200);
        other.setName("SomethingElse");
        CFinger elsewhere(editor, other);
        elsewhere.press(150, 150);
        elsewhere.release();
        EXPECT_EQ(editor.pointCount(), 2);
    });
}

// ---- drawing --------------------------------------------------------------

// The views as the sewing window sets them up; a dark panel under them.
class EditorDrawing : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        runOn(m_ui, [&] {
            for (const char* name : {kViewName, "EditorPreviewView"}) {
                CUICSewStitchView& view = *CUICSewStitchView::getOrCreateView(name);
                view.mapping = UICSew::CSnapshotMapping();
                view.lineColor = UIF::CUIFColor(240, 240, 240, 0);
                view.highlightColor = UIF::CUIFColor(20, 20, 255, 50);
                view.highlightMode = CUICSewStitchView::EHighlightMode::kSelectedPattern;
                view.lineWidth = 1;
                view.repeatCount = 1;
            }
            CUICSewStitchView& editor = *CUICSewStitchView::findView(kViewName);
            // 320 pixels for 9 mm at half zoom make 160 pixels for 9000 micrometres, so 3 mm are
            // 53 pixels after the cut.
            editor.mapping.setScale(320, 9000);
            editor.mapping.setZoom(0.5f);
            editor.showNeedlePosition = true;
            editor.gridColor = UIF::CUIFColor(255, 255, 255, 220);
            CUICSewStitchView& preview = *CUICSewStitchView::findView("EditorPreviewView");
            // One pixel stands for 250 micrometres here, so the preview is much coarser than the
            // editor's picture.
            preview.mapping.setScale(80, 20000);
            preview.showNeedlePosition = false;
            preview.gridColor.reset();
        });
    }
    void draw(const char* name, Editor& editor)
    {
        PegBrush brush;
        brush.fillColor = pegRgb(60, 60, 60);
        brush.flags = PegBrush::kFill;
        brush.width = 0;
        m_screen.beginDraw();
        // The whole screen is filled each time, so nothing of an earlier draw can get into a
        // comparison.
        m_screen.rectangle(m_screen.getRect(), brush);
        // The panel covers pixels 10 to 189 on both axes; the expected positions in the tests
        // below derive from these edges.
        UIF::CUIFPanel panel(10, 10, 180, 180);
        panel.setName(name);
        editor.drawer()->drawWithoutBitmap(&panel);
        m_screen.endDraw();
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        return testsupport::compareScreen(VXK_UISEWEDIT_REF_DIR, name, m_screen.getDrawBuffer(), m_screen.getWidth(),
                                          m_screen.getHeight(), m_screen.getStride());
    }
    // Works only for the two names SetUp has created, since the result of findView isn't tested.
    static CUICSewStitchView& view(const char* name) { return *CUICSewStitchView::findView(name); }
};

TEST_F(EditorDrawing, widthLockBand_ofSixMillimetresSpansMinusThreeToThree)
{
    onUi([&](Editor& editor) {
        editor.getModelWidthLock()->setValue(6.0f);
        addAll(editor, {{-3000, 0}, {3000, 1500}, {-3000, 3000, true}, {0, 4500}});
        editor.setValue(3.0f);
        draw(kViewName, editor);
        const UICSew::CSnapshotMapping& mapping = view(kViewName).mapping;
        // The middle of 10 and 189 is 99.5, cut to 99.
        EXPECT_EQ(mapping.pixelOriginX(), 99) << "the needle centre in the middle";
        EXPECT_EQ(mapping.modelOriginX(), 0);
        EXPECT_EQ(mapping.pixelX(-3000), 99 - 53);
        EXPECT_EQ(mapping.pixelX(3000), 99 + 53);
        const PegColor band = pegRgb(255, 255, 255);
        // The mask drops the top byte, so only the colour is compared. Rows 12 and 187 lie two
        // pixels inside the panel's edges and show that the band runs over its full height.
        EXPECT_EQ(m_screen.getPixel(mapping.pixelX(-3000), 12) & 0x00FFFFFFu, band);
        EXPECT_EQ(m_screen.getPixel(mapping.pixelX(3000), 187) & 0x00FFFFFFu, band);
        // The pixel just outside must differ, otherwise a band drawn too wide would pass as well.
        EXPECT_NE(m_screen.getPixel(mapping.pixelX(-3000) - 1, 12) & 0x00FFFFFFu, band);
        EXPECT_TRUE(expectScreen("editor_band_6mm.png"));
    });
}

TEST_F(EditorDrawing, gridMode_drawsCrosses_andTheRangeInTheHighlightColour)
{
    onUi([&](Editor& editor) {
        editor.executeCommand(Editor::kGrid);
        // All coordinates are whole millimetres, so grid mode has no reason to shift a point and
        // the picture shows them as given.
        addAll(editor, {{0, 0}, {2000, 2000}, {-1000, 4000}, {0, 6000}});
        selectRange(editor, 4, 2);
        draw(kViewName, editor);
        EXPECT_TRUE(expectScreen("editor_grid_range.png"));
    });
}

TEST_F(EditorDrawing, recentre_bringsTheSelectedPointIntoTheWidget_andWithoutPointsCentresTheNeedle)
{
    onUi([&](Editor& editor) {
        // A reference and not a copy, because each draw changes the mapping and the checks read it
        // afterwards.
        UICSew::CSnapshotMapping& mapping = view(kViewName).mapping;
        editor.executeCommand(Editor::kRefresh);
        draw(kViewName, editor);
        // Drawing uses up the request that kRefresh made, so one refresh recentres one time.
        EXPECT_FALSE(editor.needsRecentre());
        std::int32_t x = 0;
        std::int32_t y = 0;
        mapping.toPixel(x, y);
        EXPECT_EQ(x, 99);
        // Anchoring at the centre cuts the model position to a whole
        // micrometre: the picture may move by a pixel once.
        EXPECT_NEAR(y, 10, 1) << "y 0 at the top";

        // 30 mm are about 533 pixels at this scale, far below a panel 180 pixels high, so the view
        // has to scroll to show the selected last point.
        addAll(editor, {{0, 0}, {0, 30000}});
        editor.executeCommand(Editor::kRefresh);
        draw(kViewName, editor);
        // toPixel writes its result into its arguments, so both must be set to model values again
        // before the next call.
        x = 0;
        y = 30000;
        mapping.toPixel(x, y);
        EXPECT_NEAR(y, 189 - CUIStitchEditor::CDrawer::kRecentreMarginY, 1);
        const std::int32_t kept = mapping.pixelOriginY();
        draw(kViewName, editor);
        EXPECT_EQ(mapping.pixelOriginY(), kept) << "no recentring without the flag, and anchoring keeps the picture";
    });
}

TEST_F(EditorDrawing, preview_startsThePatternAtTheTop)
{
    onUi([&](Editor& editor) {
        addAll(editor, {{0, -4000}, {1000, 2000}});
        draw("EditorPreviewView", editor);
        const UICSew::CSnapshotMapping& mapping = view("EditorPreviewView").mapping;
        // The pattern starts at y -4000, and that position is tied to the panel's top edge at
        // pixel 10, without a refresh command being needed.
        EXPECT_EQ(mapping.pixelOriginY(), 10);
        EXPECT_EQ(mapping.modelOriginY(), -4000);
    });
}

}  // namespace
}  // namespace sewedittest
