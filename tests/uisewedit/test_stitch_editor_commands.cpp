// The stitch editor's points and commands: adding, deleting and duplicating points and ranges, the width lock
// and the grid, the point limit, the undo history, triple stitches, mirroring and reversing, the value models,
// the command states, and importing the current pattern of the combination picture.
#include "EditorFixture.h"

#include "CombinationStitches.h"

#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICSew/CUIStitchEditorDrawer.h"
#include "UICSew/CUIStitchEditorTouchInput.h"

#include "PARI/CReadParamSet.h"

#include <gtest/gtest.h>

#include <string>

namespace sewedittest {
namespace {

using Editor = CUIStitchEditor;

// Five points along the feed, 1 mm apart, the last selected.
void fiveAlongTheFeed(Editor& editor)
{
    // Point n lies at y = (n - 1) * 1000, so the expected lists below show by their y values which
    // points are gone. The points are added to those already there, so callers that repeat this
    // clear the editor first.
    addAll(editor, {{0, 0}, {0, 1000}, {0, 2000}, {0, 3000}, {0, 4000}});
}

// A new point goes behind the selected one and becomes the selection. Adding at the very place of
// the selected point returns that point instead, so a caller can use the result in both cases, but
// must not take it as a sign that the list grew.
TEST_F(EditorFixture, addPoint_atTheSelectedPointAddsNothing_andWithoutSelectionTheNewPointIsSecond)
{
    onUi([](Editor& editor) {
        CCountingObserver observer;
        editor.addObserver(&observer);
        addAll(editor, {{0, 0}, {1000, 1000}});
        EXPECT_EQ(editor.addPoint(1000, 1000), editor.selectedPoint());
        EXPECT_EQ(pointsOf(editor), (Points{{0, 0}, {1000, 1000}}));
        // Two changes come from the two added points and the third from the call that added
        // nothing.
        EXPECT_EQ(observer.changes, 3) << "notified also when nothing was added";

        // Index 0 takes the selection away. The next point then goes behind the first one, not to
        // the end of the list, and is selected as number 2.
        editor.setValue(0.0f);
        EXPECT_EQ(editor.selectedPoint(), nullptr);
        editor.addPoint(500, 500);
        EXPECT_EQ(pointsOf(editor), (Points{{0, 0}, {500, 500}, {1000, 1000}}));
        EXPECT_EQ(editor.value(), 2.0f);
        EXPECT_EQ(editor.maximum(), 3.0f);
        EXPECT_EQ(editor.minimum(), 1.0f);
        editor.removeObserver(&observer);
    });
}

// The neighbours of a range are kept joined through its ends. Its first point stays unless it is
// the first of the list, and with three points in the middle its last one stays too, so only the
// inner point goes.
TEST_F(EditorFixture, delete_removesTheRange_keepingItsEndsAsTheirPlaceInTheListSays)
{
    // Numbers count from 1. An anchor of 0 means no range, only the selected point, and 0 as the
    // selection afterwards means that nothing is selected.
    struct SCase {
        std::int32_t selected;
        std::int32_t anchor;
        Points left;
        std::int32_t selectedAfter;
    };
    const SCase cases[] = {
        // One point: the one before is selected, or the new first point.
        {3, 0, {{0, 0}, {0, 1000}, {0, 3000}, {0, 4000}}, 2},
        {1, 0, {{0, 1000}, {0, 2000}, {0, 3000}, {0, 4000}}, 1},
        // Two from the first point: both go.
        {2, 1, {{0, 2000}, {0, 3000}, {0, 4000}}, 1},
        // Two in the middle: the first stays.
        {3, 2, {{0, 0}, {0, 1000}, {0, 3000}, {0, 4000}}, 2},
        // Three in the middle: both ends stay.
        {4, 2, {{0, 0}, {0, 1000}, {0, 3000}, {0, 4000}}, 3},
        // Three up to the end: the last goes; also chosen the other way round.
        {5, 3, {{0, 0}, {0, 1000}, {0, 2000}}, 3},
        {3, 5, {{0, 0}, {0, 1000}, {0, 2000}}, 3},
        // Everything: the first point is the first of the list.
        {5, 1, {}, 0},
    };
    // For 4/2 only point 3 at y = 2000 goes. The selected point 4 at y = 3000 stays and is now
    // number 3, so the selection has kept its point although its number changed.
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + "/" + std::to_string(c.anchor));
        onUi([&](Editor& editor) {
            editor.clearPoints();
            fiveAlongTheFeed(editor);
            selectRange(editor, c.selected, c.anchor);
            // Read after the points and the range are set up, so the difference below counts the
            // delete alone: one command, one step in the history.
            const std::size_t recorded = editor.undoCount();
            editor.executeCommand(Editor::kDelete);
            EXPECT_EQ(pointsOf(editor), c.left);
            EXPECT_EQ(editor.value(), static_cast<float>(c.selectedAfter));
            EXPECT_EQ(editor.rangeAnchor(), nullptr);
            EXPECT_EQ(editor.undoCount(), recorded + 1);
            EXPECT_TRUE(editor.needsRecentre());
        });
    }
}

// Later points are moved along the feed only and keep their x. In the first case the step into
// point 2 is (1000, 2000): the new point lies at (2000, 4000), while (1000, 4000) behind it moves
// to (1000, 6000).
TEST_F(EditorFixture, duplicate_repeatsTheLastStepOrTheRange_andMovesTheLaterPoints)
{
    // Numbers count from 1 as in the delete cases, and an anchor of 0 stands for no range, before
    // the command as well as after it.
    struct SCase {
        const char* what;
        std::int32_t selected;
        std::int32_t anchor;
        Points after;
        std::int32_t selectedAfter;
        std::int32_t anchorAfter;
    };
    const SCase cases[] = {
        {"a point after another repeats that step",
         2,
         0,
         {{0, 0}, {1000, 2000}, {2000, 4000}, {1000, 6000}, {0, 8000}},
         3,
         0},
        {"the first point alone goes 1 mm further",
         1,
         0,
         {{0, 0}, {0, 1000}, {1000, 3000}, {1000, 5000}, {0, 7000}},
         2,
         0},
        {"a range follows itself",
         3,
         2,
         {{0, 0}, {1000, 2000}, {1000, 4000}, {1000, 4000}, {1000, 6000}, {0, 8000}},
         5,
         4},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        onUi([&](Editor& editor) {
            editor.clearPoints();
            addAll(editor, {{0, 0}, {1000, 2000}, {1000, 4000}, {0, 6000}});
            // For the range 2 to 3 the copy begins where the range ends, so (1000, 4000) appears
            // twice and both are kept. The copy is 2000 long in y, which moves the last point from
            // 6000 to 8000. The range then lies on the copy, points 4 to 5, so repeating the
            // command goes on from there.
            selectRange(editor, c.selected, c.anchor);
            editor.executeCommand(Editor::kDuplicate);
            EXPECT_EQ(pointsOf(editor), c.after);
            EXPECT_EQ(editor.value(), static_cast<float>(c.selectedAfter));
            // The index of a missing anchor is 0, which lets one comparison cover the cases with
            // and without a range.
            EXPECT_EQ(editor.indexOf(editor.rangeAnchor()), c.anchorAfter);
        });
    }
    onUi([](Editor& editor) {
        editor.clearPoints();
        editor.executeCommand(Editor::kDuplicate);
        EXPECT_EQ(editor.pointCount(), 0) << "nothing without a selected point";
    });
}

TEST_F(EditorFixture, widthLock_limitsMovesToTheBand)
{
    onUi([](Editor& editor) {
        editor.getModelWidthLock()->setValue(6.0f);
        EXPECT_EQ(editor.halfWidthLock(), 3000);
        addAll(editor, {{2500, 0}, {-1000, 1000}});
        editor.executeCommand(Editor::kSelectAll);
        // The selection moves as one shape. The point at 2500 has only 500 left to the edge, so
        // both points move by 500 instead of 1000, and the distance between them is kept.
        editor.moveSelection(editor.collectSelection(), 1000, 200);
        EXPECT_EQ(pointsOf(editor), (Points{{3000, 200}, {-500, 1200}})) << "+500 only";
        // Now the other point sets the limit: from -500 to -3000 there is room for -2500 of the
        // wanted -5000, and the point at 3000 ends at 500.
        editor.moveSelection(editor.collectSelection(), -5000, 0);
        EXPECT_EQ(pointsOf(editor), (Points{{500, 200}, {-3000, 1200}}));
        EXPECT_EQ(editor.clampToWidthLock(4000), 3000);
        EXPECT_EQ(editor.clampToWidthLock(-4000), -3000);
        EXPECT_EQ(editor.getModelXDistance()->maximum(), 3000.0f);
        EXPECT_EQ(editor.getModelXDistance()->minimum(), -3000.0f);
        EXPECT_TRUE(editor.getModelWidthLock()->isSelected());
        // A width of 0 switches the lock off. The clamp then passes values through unchanged and
        // the distance model goes back to its wide limits.
        editor.getModelWidthLock()->setValue(0.0f);
        EXPECT_EQ(editor.getModelXDistance()->maximum(), 1000000.0f);
        EXPECT_EQ(editor.clampToWidthLock(40000), 40000);
    });
}

// The grid is 1 mm wide. 1499 goes down to 1000 and 1500 up to 2000, and on the negative side
// -1500 goes to -2000 and -500 to -1000.
TEST_F(EditorFixture, grid_roundsHalvesAwayFromZero_andKeepsInsideTheLock)
{
    struct SCase {
        float lock;
        std::int32_t x;
        std::int32_t y;
        std::int32_t snappedX;
        std::int32_t snappedY;
    };
    // In the last two cases the lock comes after the grid. With 3.0 the band ends at 1500, so x =
    // 2000, already on a grid line, ends at 1500 between two lines. Staying in the band matters
    // more than staying on the grid.
    const SCase cases[] = {
        {0.0f, 1499, 0, 1000, 0},         {0.0f, 1500, 499, 2000, 0}, {0.0f, -1500, -500, -2000, -1000},
        {0.0f, -1499, 2500, -1000, 3000}, {3.0f, 2000, 0, 1500, 0},   {3.0f, -2000, 0, -1500, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " lock " + std::to_string(c.lock));
        onUi([&](Editor& editor) {
            editor.getModelWidthLock()->setValue(c.lock);
            std::int32_t x = c.x;
            std::int32_t y = c.y;
            // The first call is made with the grid off and must leave the values alone, so the
            // second one starts from the original numbers.
            editor.snapToGrid(x, y);
            EXPECT_EQ(x, c.x) << "nothing outside grid mode";
            editor.executeCommand(Editor::kGrid);
            EXPECT_TRUE(editor.isCommandActive(Editor::kGrid));
            editor.snapToGrid(x, y);
            EXPECT_EQ(x, c.snappedX);
            EXPECT_EQ(y, c.snappedY);
            // The command is a switch. Without this second use the next case would begin in grid
            // mode and its first check would fail.
            editor.executeCommand(Editor::kGrid);
        });
    }
}

// Adding and trimming are separate steps: the list may be over the limit until trimToPointLimit is
// called, so code that adds points has to trim afterwards.
TEST_F(EditorFixture, pointLimit_theTwoThousandAndFirstPointDropsTheFirst)
{
    onUi([](Editor& editor) {
        for (std::int32_t i = 0; i < Editor::kMaxPoints; ++i) {
            editor.addPoint(0, i * 10);
        }
        // With exactly the permitted number of points the trim must remove nothing.
        editor.trimToPointLimit();
        EXPECT_EQ(editor.pointCount(), Editor::kMaxPoints);
        editor.addPoint(0, 20000);
        EXPECT_EQ(editor.pointCount(), Editor::kMaxPoints + 1) << "adding alone does not trim";
        editor.trimToPointLimit();
        EXPECT_EQ(editor.pointCount(), Editor::kMaxPoints);
        // The points lie 10 apart from y = 0. The one at 0 is dropped from the front, so the list
        // now starts at 10, and the newly added point at the end is still the selected one.
        EXPECT_EQ(editor.firstPoint()->y, 10);
        EXPECT_EQ(editor.selectedPoint()->y, 20000);
    });
}

// Each snapshot records the state after a change, so state k holds k points. Of 22 states the 21
// latest are kept: the current one at index 20 and twenty earlier ones below it.
TEST_F(EditorFixture, undo_keepsTheCurrentAndTwentyEarlierStates_andNeverEmptiesTheEditorAtTheEnds)
{
    onUi([](Editor& editor) {
        for (std::int32_t i = 1; i <= 22; ++i) {
            editor.addPoint(0, i * 1000);
            editor.pushUndoSnapshot();
        }
        EXPECT_EQ(editor.undoCount(), 21u) << "the 22nd snapshot dropped the oldest";
        EXPECT_EQ(editor.undoIndex(), 20);
        // Twenty steps lead from index 20 to index 0. That is state 2, since state 1 was dropped.
        for (int i = 0; i < 20; ++i) {
            editor.executeCommand(Editor::kUndo);
        }
        EXPECT_EQ(editor.pointCount(), 2) << "the oldest kept is the second state";
        EXPECT_EQ(editor.value(), 2.0f);
        // At the oldest state there is nothing to go back to. The command must then leave the
        // points and the index alone rather than load an empty state.
        editor.executeCommand(Editor::kUndo);
        EXPECT_EQ(editor.pointCount(), 2) << "undo at the oldest keeps the points";
        EXPECT_EQ(editor.undoIndex(), 0);

        // Index 1 holds state 3 with three points. The snapshot pushed below goes to index 2 and
        // cuts off everything that came after index 1, which is why the count falls from 21 to 3.
        editor.executeCommand(Editor::kRedo);
        EXPECT_EQ(editor.pointCount(), 3);
        EXPECT_EQ(editor.selectedPoint()->y, 3000);
        // A new state after an undo drops the later ones.
        editor.addPoint(1000, 3500);
        editor.pushUndoSnapshot();
        EXPECT_EQ(editor.undoCount(), 3u);
        editor.executeCommand(Editor::kRedo);
        EXPECT_EQ(pointsOf(editor), (Points{{0, 1000}, {0, 2000}, {0, 3000}, {1000, 3500}}))
            << "redo without a later state keeps the points";
    });
}

// A snapshot holds more than the coordinates: the selected point, the range anchor and the triple
// flags have to come back as well, or the next command after an undo would work on another range.
TEST_F(EditorFixture, undo_restoresSelectionRangeAndTripleFlags)
{
    onUi([](Editor& editor) {
        addAll(editor, {{0, 0}, {0, 1000, true}, {0, 2000}, {0, 3000}});
        selectRange(editor, 3, 2);
        // The delete records the state it leaves behind. Without this snapshot there would be no
        // earlier state for the undo to return to.
        editor.pushUndoSnapshot();
        editor.executeCommand(Editor::kDelete);
        EXPECT_EQ(editor.pointCount(), 3);
        editor.executeCommand(Editor::kUndo);
        EXPECT_EQ(pointsOf(editor), (Points{{0, 0}, {0, 1000, true}, {0, 2000}, {0, 3000}}));
        EXPECT_EQ(editor.value(), 3.0f);
        EXPECT_EQ(editor.indexOf(editor.rangeAnchor()), 2);
    });
}

// The clear command is an edit like the others: it adds the empty state to the history instead of
// forgetting it. The two states are the snapshot with two points and the empty one after it.
TEST_F(EditorFixture, clear_emptiesTheEditor_drawsAgain_andCanBeUndone)
{
    onUi([](Editor& editor) {
        addAll(editor, {{0, 0}, {0, 1000}});
        editor.pushUndoSnapshot();
        // Set to another mode first, so the check below sees that clearing brings the draw mode
        // back and not merely that it was never left.
        editor.touchInput()->getModelTouchMode()->setValue(3.0f);
        editor.executeCommand(Editor::kClear);
        EXPECT_EQ(editor.pointCount(), 0);
        EXPECT_EQ(editor.touchInput()->mode(), Editor::CTouchInput::kModeDraw);
        EXPECT_EQ(editor.undoCount(), 2u);
        editor.executeCommand(Editor::kUndo);
        EXPECT_EQ(editor.pointCount(), 2);
    });
}

// Loading a pattern starts afresh and cannot be undone, unlike the clear command. The reset
// happens even for an empty catalog reference.
TEST_F(EditorFixture, clearPoints_andALoadedPattern_forgetPointsHistoryAndLock)
{
    onUi([](Editor& editor) {
        addAll(editor, {{0, 0}, {0, 1000}});
        editor.pushUndoSnapshot();
        editor.getModelWidthLock()->setValue(5.0f);
        editor.executeCommand(Editor::kGrid);
        editor.onPatternSelected(PCC::CCatalogNodeRef());
        EXPECT_EQ(editor.pointCount(), 0);
        EXPECT_EQ(editor.undoCount(), 0u);
        // The index is -1 when the history is empty, while 0 stands for its oldest state.
        EXPECT_EQ(editor.undoIndex(), -1);
        EXPECT_EQ(editor.widthLock(), 0.0f);
        EXPECT_FALSE(editor.isGridMode());
    });
}

// Four points in a row are compared: the third has to lie near the first and the fourth near the
// second. In the first case (100, 200) is near (0, 0) and (-100, 3300) is near (0, 3000), so one
// point is left, at the place of the fourth.
TEST_F(EditorFixture, tripleStitches_forwardBackForwardWithinHalfAMillimetreMergeIntoOnePoint)
{
    struct SCase {
        const char* what;
        Points before;
        Points after;
    };
    // In two triples in a row the merged point (0, 3000) serves as the start of the next one, so
    // seven points become three. A distance of exactly 500 no longer counts as near.
    const SCase cases[] = {
        {"four points", {{0, 0}, {0, 3000}, {100, 200}, {-100, 3300}}, {{0, 0}, {-100, 3300, true}}},
        {"two triples in a row",
         {{0, 0}, {0, 3000}, {0, 0}, {0, 3000}, {2000, 5000}, {0, 3000}, {2000, 5000}},
         {{0, 0}, {0, 3000, true}, {2000, 5000, true}}},
        {"half a millimetre is too far",
         {{0, 0}, {0, 3000}, {500, 0}, {0, 3000}},
         {{0, 0}, {0, 3000}, {500, 0}, {0, 3000}}},
        {"fewer than four points", {{0, 0}, {0, 3000}, {0, 0}}, {{0, 0}, {0, 3000}, {0, 0}}},
        {"a triple later in the seam",
         {{0, 0}, {1000, 1000}, {1000, 4000}, {1000, 1000}, {1000, 4000}, {0, 5000}},
         {{0, 0}, {1000, 1000}, {1000, 4000, true}, {0, 5000}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        onUi([&](Editor& editor) {
            editor.clearPoints();
            for (const SPoint& p : c.before) {
                // Through the stroke insertion: equal neighbours are kept.
                editor.addStrokePoint(p.x, p.y)->flags = 0;
            }
            editor.detectTripleStitches();
            EXPECT_EQ(pointsOf(editor), c.after);
            EXPECT_EQ(editor.value(), static_cast<float>(c.after.size())) << "the last point stays selected";
        });
    }
}

// The flag belongs to the step that leads into a point. In the range 2 to 4 the steps inside it
// lead into points 3 and 4, so point 2, which only begins the range, is left alone.
TEST_F(EditorFixture, toggleTriple_setsAndClearsTheFlagOnTheRangeButItsFirstPoint)
{
    onUi([](Editor& editor) {
        fiveAlongTheFeed(editor);
        selectRange(editor, 4, 2);
        EXPECT_FALSE(editor.isCommandActive(Editor::kToggleTriple));
        editor.executeCommand(Editor::kToggleTriple);
        EXPECT_EQ(pointsOf(editor), (Points{{0, 0}, {0, 1000}, {0, 2000, true}, {0, 3000, true}, {0, 4000}}));
        EXPECT_TRUE(editor.isCommandActive(Editor::kToggleTriple));
        editor.executeCommand(Editor::kToggleTriple);
        EXPECT_EQ(pointsOf(editor), (Points{{0, 0}, {0, 1000}, {0, 2000}, {0, 3000}, {0, 4000}}));
        // Without an anchor the selected point 4 counts as the last of its own range and takes the
        // flag. It has index 3 in the list, which counts from 0.
        editor.executeCommand(Editor::kClearRange);
        editor.executeCommand(Editor::kToggleTriple);
        EXPECT_TRUE(pointsOf(editor)[3].triple) << "a single point is the range's last";
    });
}

// The commands change only the two points in the range. The last point at (0, 5000) stays where it
// is, even when the range no longer leads up to it.
TEST_F(EditorFixture, mirrorAndReverse_turnTheRangeAround)
{
    struct SCase {
        std::int32_t command;
        Points after;
    };
    // Mirroring changes the sign of x, around the middle line and not around the range. Along the
    // feed, the two x values change places while y still runs from 1000 to 3000. Reversing starts
    // at the old last point, (3000, 3000), and shifts everything by -2000 in y so that the range
    // begins at 1000 again: (3000, 1000), (1000, -1000).
    const SCase cases[] = {
        {Editor::kMirror, {{0, 0}, {-1000, 1000}, {-3000, 3000}, {0, 5000}}},
        {Editor::kMirrorAlongFeed, {{0, 0}, {3000, 1000}, {1000, 3000}, {0, 5000}}},
        {Editor::kReverse, {{0, 0}, {3000, 1000}, {1000, -1000}, {0, 5000}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.command);
        onUi([&](Editor& editor) {
            editor.clearPoints();
            addAll(editor, {{0, 0}, {1000, 1000}, {3000, 3000}, {0, 5000}});
            selectRange(editor, 3, 2);
            const std::size_t recorded = editor.undoCount();
            editor.executeCommand(c.command);
            EXPECT_EQ(pointsOf(editor), c.after);
            EXPECT_EQ(editor.undoCount(), recorded + 1);
        });
    }
}

// The three states exclude one another here: a range in part of the list, all points selected, or
// no anchor. The commands that belong to the same state must answer alike.
TEST_F(EditorFixture, commandStates_followAnchorSelectionAnimationAndGrid)
{
    struct SState {
        bool range;     // 6, 8
        bool all;       // 7, 9
        bool noAnchor;  // 10
    };
    // Checks all states at each call, so a command that stays active by mistake after a change is
    // noticed too. Delete has no state to show, and an unknown command number is answered with
    // false.
    const auto expectState = [](Editor& editor, const SState& state) {
        EXPECT_EQ(editor.isCommandActive(Editor::kMarkRangeStart), state.range);
        EXPECT_EQ(editor.isCommandActive(Editor::kStartRange), state.range);
        EXPECT_EQ(editor.isCommandActive(Editor::kToggleSelectAll), state.all);
        EXPECT_EQ(editor.isCommandActive(Editor::kSelectAll), state.all);
        EXPECT_EQ(editor.isCommandActive(Editor::kClearRange), state.noAnchor);
        EXPECT_FALSE(editor.isCommandActive(Editor::kDelete));
        EXPECT_FALSE(editor.isCommandActive(99));
    };
    onUi([&](Editor& editor) {
        addAll(editor, {{0, 0}, {0, 1000}, {0, 2000}});
        expectState(editor, {false, false, true});
        editor.setValue(2.0f);
        // The anchor stays at point 2 when the selection moves on, which is how a range is opened:
        // mark first, then select the other end.
        editor.executeCommand(Editor::kMarkRangeStart);
        editor.setValue(3.0f);
        expectState(editor, {true, false, false});
        editor.executeCommand(Editor::kToggleSelectAll);
        expectState(editor, {false, true, false});
        EXPECT_EQ(editor.collectSelection().size(), 3u);
        // With all selected the range starts again at the selected point.
        editor.executeCommand(Editor::kStartRange);
        expectState(editor, {true, false, false});
        EXPECT_EQ(editor.rangeAnchor(), editor.selectedPoint());
        EXPECT_EQ(editor.collectSelection().size(), 1u);
        // The first toggle selects all again and the second takes the selection of all away. It
        // leaves no anchor and does not bring back the range of one point from before.
        editor.executeCommand(Editor::kToggleSelectAll);
        editor.executeCommand(Editor::kToggleSelectAll);
        expectState(editor, {false, false, true});
        editor.executeCommand(Editor::kSelectAll);
        editor.executeCommand(Editor::kClearRange);
        expectState(editor, {false, false, true});
    });
}

// The two distances mean different things: x is the place of the point across the feed, y the step
// from the point before it.
TEST_F(EditorFixture, sizeTextAndDistanceModels_describeAndMoveTheSelection)
{
    onUi([](Editor& editor) {
        CCountingObserver text;
        editor.getModelSizeText()->addObserver(&text);
        editor.notifyObservers();
        EXPECT_STREQ(editor.sizeText(), "0.0 x 0.0");
        addAll(editor, {{-1000, 0}, {2000, 1500}, {0, 2500}});
        // The text covers the range only: from -1000 to 2000 is 3.0 mm and from 0 to 1500 is 1.5
        // mm. The third point at y = 2500 does not count.
        selectRange(editor, 2, 1);
        EXPECT_STREQ(editor.sizeText(), "3.0 x 1.5");
        EXPECT_GT(text.changes, 0);
        editor.getModelSizeText()->removeObserver(&text);

        editor.executeCommand(Editor::kClearRange);
        // The x value is 2000, the point's own place, although the step from the point before is
        // 3000. The y value is 1500 because the point before lies at 0.
        EXPECT_EQ(editor.getModelXDistance()->value(), 2000.0f);
        EXPECT_EQ(editor.getModelYDistance()->value(), 1500.0f);
        const std::size_t recorded = editor.undoCount();
        // Setting a distance moves the selected point alone, the one after it stays at (0, 2500).
        // Each of the two changes is recorded as its own step, hence two more states.
        editor.getModelXDistance()->setValue(500.0f);
        editor.getModelYDistance()->setValue(2000.0f);
        EXPECT_EQ(pointsOf(editor), (Points{{-1000, 0}, {500, 2000}, {0, 2500}}));
        EXPECT_EQ(editor.undoCount(), recorded + 2);
        editor.setValue(1.0f);
        EXPECT_EQ(editor.getModelYDistance()->value(), 0.0f) << "the first point has no step into it";
    });
}

// An empty list has 0 as its minimum. With points the valid numbers run from 1 to 5, and 0, 6 and
// -1 are not brought to the nearest point but take the selection away. The command that goes to a
// point brings the number into the list itself.
TEST_F(EditorFixture, valueModel_selectsByIndex_noneOutsideTheList)
{
    onUi([](Editor& editor) {
        EXPECT_EQ(editor.minimum(), 0.0f);
        fiveAlongTheFeed(editor);
        for (const float index : {0.0f, 6.0f, -1.0f}) {
            editor.setValue(index);
            EXPECT_EQ(editor.selectedPoint(), nullptr) << index;
            EXPECT_EQ(editor.value(), 0.0f);
        }
        editor.setValue(3.0f);
        EXPECT_EQ(editor.selectedPoint()->y, 2000);
        EXPECT_EQ(editor.bitmapProvider(), static_cast<UIF::IUIFBitmapProvider*>(editor.drawer()));
    });
}

// ---- importing the current pattern ----------------------------------------

struct SImportCase {
    // The steps are relative to one another and the points are the places reached by adding them
    // up, both in micrometres. The lock is a full width in millimetres, with 0 for none.
    const char* what;
    std::vector<sewsnaptest::SStitchStep> steps;
    bool finalize;
    Points points;
    float lock;
};

// Builds one segment per pattern from relative steps. The returned reference owns the whole, the
// pattern and segment pointers are used only while it is filled.
SWCI::CSewCombinationStitchesRef combinationOf(const std::vector<std::vector<sewsnaptest::SStitchStep>>& patterns,
                                               bool finalize, bool continuationSecond)
{
    SWCI::CSewCombinationStitchesRef combination(new SWCI::CSewCombinationStitches);
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        PARI::CReadParamSet parameters;
        // Parameter 57 is given only to switch its value to false. Patterns that are to be
        // finalized carry no parameter at all and show what happens by default.
        if (!finalize) {
            parameters.addParameter(PARI::CParameterRef(new PARI::CParameter(57, new PARI::CVariant(false))));
        }
        SWCI::CSewPatternStitches* const pattern =
            combination->addPattern(static_cast<std::int32_t>(p), 1, parameters, "P");
        SWCI::CSewSegmentStitches* const segment = pattern->addSegment(0, 1, "S");
        for (std::size_t i = 0; i < patterns[p].size(); ++i) {
            // When asked for, the second stitch of each pattern is marked, not only that of the
            // last one.
            const bool continuation = continuationSecond && i == 1;
            segment->addStitch(patterns[p][i].x, patterns[p][i].y, 0, 0, 0, 1, continuation ? 1 : 0, 0);
        }
    }
    return combination;
}

// Adding up the steps of the first case gives x = 1000, -1000 and 0, 2 mm wide in all, and the
// lock is set to 9. The second reaches from 6000 to -6000, which is 12 mm, and stays unlocked. The
// open pattern gets an extra point that goes back to the x of its first point at the last y. The
// fourth shows that triple stitches are merged on import.
TEST_F(EditorFixture, import_takesOneRepetitionOfTheCurrentPattern)
{
    const SImportCase cases[] = {
        {"narrower than 9 mm: locked",
         {{1000, 1000}, {-2000, 1000}, {1000, 1000}},
         true,
         {{1000, 1000}, {-1000, 2000}, {0, 3000}},
         9.0f},
        {"wider: no lock", {{6000, 1000}, {-12000, 1000}}, true, {{6000, 1000}, {-6000, 2000}}, 0.0f},
        {"an open pattern ends where it started",
         {{1000, 1000}, {1000, 1000}},
         false,
         {{1000, 1000}, {2000, 2000}, {1000, 2000}},
         9.0f},
        {"forward, back, forward",
         {{0, 1000}, {0, 3000}, {0, -3000}, {0, 3000}},
         true,
         {{0, 1000}, {0, 4000, true}},
         9.0f},
    };
    for (const SImportCase& c : cases) {
        SCOPED_TRACE(c.what);
        onUi([&](Editor& editor) {
            editor.clearPoints();
            // The data is set before the current pattern is chosen. Patterns count from 0 here,
            // unlike the points of the editor.
            m_combination->setStitchData(combinationOf({c.steps}, c.finalize, false), true);
            m_combination->setValue(0.0f);
            editor.executeCommand(Editor::kImport);
            EXPECT_EQ(pointsOf(editor), c.points);
            EXPECT_EQ(editor.widthLock(), c.lock);
            // The import leaves one state in the history, the imported points.
            EXPECT_EQ(editor.undoCount(), 1u);
            EXPECT_TRUE(editor.needsRecentre());
        });
    }
}

// A continuation stitch gives no point, but its movement still counts. The second pattern reaches
// (1000, 1000), then (2000, 2000), which is left out, then (1000, 3000). The 10000 in y from the
// first pattern is not added.
TEST_F(EditorFixture, import_skipsContinuationStitches_andStartsAtThePatternsOwnStart)
{
    onUi([&](Editor& editor) {
        m_combination->setStitchData(
            combinationOf({{{0, 5000}, {0, 5000}}, {{1000, 1000}, {1000, 1000}, {-1000, 1000}}}, true, true), true);
        m_combination->setValue(1.0f);
        editor.executeCommand(Editor::kImport);
        EXPECT_EQ(pointsOf(editor), (Points{{1000, 1000}, {1000, 3000}}));
    });
}

// No stitch data was set, so there is no pattern to take. The command has to find that out before
// it clears the editor, or the two drawn points would be lost.
TEST_F(EditorFixture, import_withoutACurrentPatternChangesNothing)
{
    onUi([&](Editor& editor) {
        addAll(editor, {{0, 0}, {0, 1000}});
        editor.executeCommand(Editor::kImport);
        EXPECT_EQ(editor.pointCount(), 2);
    });
}

}  // namespace
}  // namespace sewedittest
