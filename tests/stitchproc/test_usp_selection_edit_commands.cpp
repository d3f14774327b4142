// The commands that select, mirror, rotate, reverse and track the selected stitches: what each changes, what its undo restores, and what it refuses.
#include "CEditorFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using editortest::arg;
using editortest::args;
using editortest::SSteps;
using editortest::stepsOf;
using USP::AElement;
using USP::CElementRef;

// The trailing spaces belong to the composed message. Tests append the reporting class and method
// directly to these prefixes.
const std::string kInvalidState = "4: Invalid edit-state.   ";
const std::string kCommandFailed = "6: The edit command failed.   ";

// Helpers here build a segment from plain numbers and read it back as plain numbers, so a test can
// compare a whole segment before a command, after it and after its undo.
class UspSelectionEditTest : public editortest::CEditorFixture {
protected:
    // A segment of actions with these (position X, feed X, feed Y) steps,
    // absolute X the running sum, in a tree made the editor's combination.
    AElement* editSteps(const std::vector<SSteps>& steps)
    {
        // The zero asks for a segment without actions, so that the loop below supplies all of its
        // children.
        AElement* root = edit({{0}});
        AElement* segment = childOf(root, {0, 0});
        double running = 0.0;
        for (const SSteps& step : steps) {
            const CElementRef action = makeAction(step.x, step.ffx, step.y);
            running += step.x;
            // Absolute X has to agree with the steps before a command runs, because tests check
            // how commands change it. Position X steps of 1, -3 and 2.5 give 1, -2 and 0.5.
            action->setNpx(running);
            segment->addChild(action);
        }
        return segment;
    }
    static std::vector<SSteps> stepsOfChildren(const AElement* segment)
    {
        std::vector<SSteps> steps;
        for (std::int32_t index = 0; index < segment->getChildCount(); ++index) {
            steps.push_back(stepsOf(segment->getChild(index)));
        }
        return steps;
    }
    static std::vector<float> absoluteXOfChildren(const AElement* segment)
    {
        std::vector<float> values;
        for (std::int32_t index = 0; index < segment->getChildCount(); ++index) {
            values.push_back(segment->getChild(index)->getNpx());
        }
        return values;
    }
    // The indices go into the vector in the given order. An empty list is allowed: the command
    // then succeeds and leaves an empty selection, which the refusal test uses.
    bool selectChildren(AElement* segment, const std::vector<std::int32_t>& indices)
    {
        USP::CElementVector vector(&factory());
        for (const std::int32_t index : indices) {
            vector.append(CElementRef(segment->getChild(index)));
        }
        return run("select element", args({arg("SelectElementVector", vector)}));
    }
    // Elements are returned as pointers, so comparisons test identity: an equal copy of a stitch
    // would not pass for the stitch itself.
    std::vector<AElement*> selected()
    {
        std::vector<AElement*> elements;
        const USP::CElementVector selection = editor().getSelection();
        for (std::int32_t index = 0; index < selection.size(); ++index) {
            elements.push_back(selection.at(index));
        }
        return elements;
    }
};

// For results that pass through a rotation or through adding and taking back a change, where
// floats need not return to the exact value. Tests with exactly representable results compare with
// EXPECT_EQ instead.
void expectStepsNear(const std::vector<SSteps>& actual, const std::vector<SSteps>& expected)
{
    // The size check guards the indexing below. A failed ASSERT leaves only this helper, so the
    // calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t index = 0; index < actual.size(); ++index) {
        EXPECT_NEAR(actual[index].x, expected[index].x, 1e-5) << "position X of " << index;
        EXPECT_NEAR(actual[index].ffx, expected[index].ffx, 1e-5) << "feed X of " << index;
        EXPECT_NEAR(actual[index].y, expected[index].y, 1e-5) << "feed Y of " << index;
    }
}

// ---- Selection -------------------------------------------------------------

TEST_F(UspSelectionEditTest, selectIndexedElementWalksPatternSegmentActionAndStopsAtTheFirstNegative)
{
    AElement* root = edit({{3}});
    struct SCase {
        std::int32_t pattern;
        std::int32_t segment;
        std::int32_t action;
        std::vector<std::int32_t> path;  // empty: the combination
        bool addressed;
    };
    // Indices count only up to the first negative one, and those after it must be negative too: 0,
    // -1, -1 selects the pattern, while 0, -1, 2 is refused. So are an action index of 5 among
    // three actions and a second pattern that does not exist.
    const std::vector<SCase> cases = {
        {-1, -1, -1, {}, true}, {0, -1, -1, {0}, true}, {0, 0, -1, {0, 0}, true}, {0, 0, 2, {0, 0, 2}, true},
        {0, 0, 5, {}, false},   {-1, 0, 0, {}, false},  {0, -1, 2, {}, false},    {1, -1, -1, {}, false},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.pattern) + ", " + std::to_string(item.segment) + ", " +
                     std::to_string(item.action));
        // Each case starts with the middle action selected. No case addresses that action, so a
        // success must change the selection and a refusal must leave it as it was.
        ASSERT_TRUE(select(childOf(root, {0, 0, 1})));
        const bool answer =
            run("select indexed element", args({arg("PatternIndex", item.pattern), arg("SegmentIndex", item.segment),
                                                arg("ActionIndex", item.action)}));
        EXPECT_EQ(answer, item.addressed);
        const std::vector<AElement*> expected{item.addressed ? childOf(root, item.path) : childOf(root, {0, 0, 1})};
        EXPECT_EQ(selected(), expected);
    }
    // An address that leads nowhere only returns false; unlike a missing combination, it is not
    // reported.
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(UspSelectionEditTest, selectElementSetsNothingAndToggleSkipsAnotherLevel)
{
    AElement* root = edit({{4}});
    AElement* segment = childOf(root, {0, 0});
    ASSERT_TRUE(select(segment->getChild(0)));
    ASSERT_TRUE(run("select element"));
    EXPECT_TRUE(selected().empty()) << "set without vector and element";

    ASSERT_TRUE(selectChildren(segment, {0, 2}));
    // Toggling a segment while actions are selected still returns true, but the selection stays at
    // actions 0 and 2. Success therefore does not mean that the selection changed.
    ASSERT_TRUE(run("select element", args({arg("Mode", "toggle"), arg("SelectElement", CElementRef(segment))})));
    EXPECT_EQ(selected(), (std::vector<AElement*>{segment->getChild(0), segment->getChild(2)}));
    ASSERT_TRUE(
        run("select element", args({arg("Mode", "toggle"), arg("SelectElement", CElementRef(segment->getChild(0)))})));
    EXPECT_EQ(selected(), (std::vector<AElement*>{segment->getChild(2)}));

    // A fill needs a selection to start from and a sibling of it.
    ASSERT_TRUE(run("select element"));
    EXPECT_FALSE(run("select element", args({arg("Mode", "fill"), arg("SelectElement", CElementRef(segment))})));
    EXPECT_EQ(errors.take(), std::vector<std::string>{"5: Invalid arguments supplied in edit-command.   "
                                                      "CECselectElement::apply()"});
}

TEST_F(UspSelectionEditTest, selectionCommandsWithoutCombinationReportTheState)
{
    // No tree has been built in this test, so the editor has no combination. Both commands then
    // report the state, although select element without arguments succeeds once there is one.
    EXPECT_FALSE(run("select element"));
    EXPECT_FALSE(run("select indexed element"));
    EXPECT_EQ(errors.take(), (std::vector<std::string>{kInvalidState + "CECselectElement::apply()",
                                                       kInvalidState + "CECselectIndexedElement::apply()"}));
}

// ---- Mirror, rotate, reverse -----------------------------------------------

TEST_F(UspSelectionEditTest, rotateTurnsPositionXTowardsFeedYAndBackLeavingFeedXAndAbsoluteX)
{
    AElement* segment = editSteps({{1.0F, 0.25F, 0.0F}});
    editor().enableUndo(true);
    ASSERT_TRUE(select(segment->getChild(0)));
    const std::vector<float> absolute = absoluteXOfChildren(segment);

    // Position X and feed Y turn together as one vector: (1, 0) becomes (0, 1) at 90 degrees, and
    // -90 turns it back. Feed X stays at 0.25.
    ASSERT_TRUE(run("rotate selection", args({arg("Angle", 90.0)})));
    expectStepsNear(stepsOfChildren(segment), {{0.0F, 0.25F, 1.0F}});
    EXPECT_EQ(absoluteXOfChildren(segment), absolute);
    // The turned stitch is left marked as not consistent, even though its absolute X was not
    // touched.
    EXPECT_FALSE(segment->getChild(0)->isConsistent());

    ASSERT_TRUE(run("rotate selection", args({arg("Angle", -90.0)})));
    expectStepsNear(stepsOfChildren(segment), {{1.0F, 0.25F, 0.0F}});

    // The first undo takes back only the -90 turn, so the step reads (0, 1) again; the second undo
    // returns to the start.
    ASSERT_TRUE(editor().undo(0));
    expectStepsNear(stepsOfChildren(segment), {{0.0F, 0.25F, 1.0F}});
    ASSERT_TRUE(editor().undo(0));
    expectStepsNear(stepsOfChildren(segment), {{1.0F, 0.25F, 0.0F}});
    EXPECT_EQ(absoluteXOfChildren(segment), absolute);
}

TEST_F(UspSelectionEditTest, mirrorLeftRightNegatesTheSidewaysStepsAndTwiceRestoresThem)
{
    const std::vector<SSteps> original{{1.0F, 0.5F, 1.0F}, {-3.0F, 0.0F, 2.0F}, {2.5F, -0.25F, 1.5F}};
    AElement* segment = editSteps(original);
    editor().enableUndo(true);
    ASSERT_TRUE(select(segment));

    // Without the Vertical argument the mirror is left to right. Selecting the segment applies it
    // to all three stitches: position X and feed X change sign and feed Y stays.
    ASSERT_TRUE(run("mirror selection"));
    EXPECT_EQ(stepsOfChildren(segment),
              (std::vector<SSteps>{{-1.0F, -0.5F, 1.0F}, {3.0F, 0.0F, 2.0F}, {-2.5F, 0.25F, 1.5F}}));
    // Absolute X is still the running sum after the mirror: -1, then -1 + 3 = 2, then 2 - 2.5 =
    // -0.5.
    EXPECT_EQ(absoluteXOfChildren(segment), (std::vector<float>{-1.0F, 2.0F, -0.5F}));

    ASSERT_TRUE(editor().undo(0));
    EXPECT_EQ(stepsOfChildren(segment), original);
    EXPECT_EQ(absoluteXOfChildren(segment), (std::vector<float>{1.0F, -2.0F, 0.5F}));
}

TEST_F(UspSelectionEditTest, mirrorUpsideDownReversesTheStitchesAndKeepsTheLastFeedY)
{
    AElement* segment = editSteps({{0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 2.0F}, {2.0F, 0.0F, 3.0F}});
    // The pointers are kept to show that the stitches themselves change places, rather than having
    // their values rewritten where they are.
    const std::vector<AElement*> before{segment->getChild(0), segment->getChild(1), segment->getChild(2)};
    ASSERT_TRUE(select(segment));

    ASSERT_TRUE(run("mirror selection", args({arg("Vertical", true)})));
    EXPECT_EQ(segment->getChild(0), before[2]);
    EXPECT_EQ(segment->getChild(2), before[0]);
    // Each position X changes sign and travels with its stitch, so 0, 1, 2 becomes -2, -1, 0. Feed
    // Y reads 0, 2, 3 by position as before, so the stitch that is now last carries 3 where it had
    // 0.
    EXPECT_EQ(stepsOfChildren(segment),
              (std::vector<SSteps>{{-2.0F, 0.0F, 0.0F}, {-1.0F, 0.0F, 2.0F}, {0.0F, 0.0F, 3.0F}}));
    EXPECT_EQ(absoluteXOfChildren(segment), (std::vector<float>{-2.0F, -3.0F, -3.0F}));
}

TEST_F(UspSelectionEditTest, geometryCommandsRefuseAnInvalidSelection)
{
    AElement* root = edit({{2}});
    AElement* segment = childOf(root, {0, 0});
    // A selection cannot mix levels: the vector refuses the other level, so
    // the invalid selection the commands meet is an empty one.
    ASSERT_TRUE(selectChildren(segment, {}));
    EXPECT_FALSE(run("mirror selection"));
    EXPECT_FALSE(run("rotate selection", args({arg("Angle", 90.0)})));
    EXPECT_FALSE(run("track selection"));
    EXPECT_FALSE(run("track point selection"));
    // The class names in the reports do not follow the command names: track selection reports as
    // CECtrackFeedSelection, and track point selection as CECtrackSelection.
    EXPECT_EQ(errors.take(),
              (std::vector<std::string>{kInvalidState + "CECmirrorSelection::apply()",
                                        kInvalidState + "CECrotateSelection::apply()",
                                        kInvalidState + "CECtrackFeedSelection::apply() --> ! canApply()",
                                        kInvalidState + "CECtrackSelection::apply() --> ! canApply()"}));
    // The same command is asked about twice and only the selection differs, so the answer must
    // come from the selection at the time of the call.
    EXPECT_FALSE(editor().canApplyCommand("mirror selection"));
    ASSERT_TRUE(select(segment));
    EXPECT_TRUE(editor().canApplyCommand("mirror selection"));
}

TEST_F(UspSelectionEditTest, reverseElementReversesTheNamedElementAndItsUndoReversesAgain)
{
    AElement* root = edit({{3}});
    AElement* segment = childOf(root, {0, 0});
    const std::vector<AElement*> before{segment->getChild(0), segment->getChild(1), segment->getChild(2)};
    editor().enableUndo(true);

    // Naming the segment is not enough: with the pattern selected the command is refused and
    // reported as an invalid state.
    ASSERT_TRUE(select(childOf(root, {0})));
    EXPECT_FALSE(run("reverse element", args({arg("Element", CElementRef(segment))})));
    EXPECT_EQ(errors.take(), std::vector<std::string>{kInvalidState + "CECreverseElement::apply()"});

    ASSERT_TRUE(select(segment));
    EXPECT_FALSE(run("reverse element")) << "no element: false without report";
    EXPECT_TRUE(errors.lines.empty());
    // The failed calls must leave no undo step, or the undo further down could act on one of them
    // instead of on the reversal.
    EXPECT_EQ(editor().getUndoCount(), 0U);

    ASSERT_TRUE(run("reverse element", args({arg("Element", CElementRef(segment))})));
    EXPECT_EQ(segment->getChild(0), before[2]);
    EXPECT_EQ(segment->getChild(1), before[1]);
    EXPECT_EQ(segment->getChild(2), before[0]);
    EXPECT_FALSE(segment->isConsistent());
    ASSERT_TRUE(editor().undo(0));
    EXPECT_EQ(segment->getChild(0), before[0]);
    EXPECT_EQ(segment->getChild(2), before[2]);
}

// ---- Track point selection -------------------------------------------------

TEST_F(UspSelectionEditTest, trackPointMovesOneStitchAndTheNextTakesTheOppositeChange)
{
    // The stitches have different position X values, so a change applied to the wrong stitch shows
    // up in the comparison.
    const std::vector<SSteps> original{
        {1.0F, 0.0F, 1.0F}, {2.0F, 0.0F, 1.0F}, {3.0F, 0.0F, 1.0F}, {4.0F, 0.0F, 1.0F}, {5.0F, 0.0F, 1.0F}};
    // Only the difference between old and new counts: +0.5 for position X, +0.25 for feed X and
    // +0.5 for feed Y. The old values need not match the stitch: the third one goes from 3 to 3.5
    // although OldPositionX is 0.
    const auto move = [](bool single) {
        return args({arg("SingleElementMove", single), arg("OldPositionX", 0.0), arg("NewPositionX", 0.5),
                     arg("OldFeedX", 0.0), arg("NewFeedX", 0.25), arg("OldFeedY", 1.0), arg("NewFeedY", 1.5)});
    };
    struct SCase {
        const char* what;
        std::int32_t index;
        bool single;
        std::vector<SSteps> expected;
    };
    // With single element move the next stitch takes the opposite change, so the stitches beyond
    // it stay where they are: 3 + 0.5 and 4 - 0.5 still add up to 7. For the first stitch only
    // position X moves, and its neighbour's feeds stay as well.
    const std::vector<SCase> cases = {
        {"the first stitch keeps its feeds",
         0,
         true,
         {{1.5F, 0.0F, 1.0F}, {1.5F, 0.0F, 1.0F}, {3.0F, 0.0F, 1.0F}, {4.0F, 0.0F, 1.0F}, {5.0F, 0.0F, 1.0F}}},
        {"the third stitch changes its feeds, the fourth the other way",
         2,
         true,
         {{1.0F, 0.0F, 1.0F}, {2.0F, 0.0F, 1.0F}, {3.5F, 0.25F, 1.5F}, {3.5F, -0.25F, 0.5F}, {5.0F, 0.0F, 1.0F}}},
        {"without single element move the fourth stays",
         2,
         false,
         {{1.0F, 0.0F, 1.0F}, {2.0F, 0.0F, 1.0F}, {3.5F, 0.25F, 1.5F}, {4.0F, 0.0F, 1.0F}, {5.0F, 0.0F, 1.0F}}},
        {"the last stitch has no next",
         4,
         true,
         {{1.0F, 0.0F, 1.0F}, {2.0F, 0.0F, 1.0F}, {3.0F, 0.0F, 1.0F}, {4.0F, 0.0F, 1.0F}, {5.5F, 0.25F, 1.5F}}},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.what);
        AElement* segment = editSteps(original);
        editor().enableUndo(true);
        ASSERT_TRUE(select(segment->getChild(item.index)));
        ASSERT_TRUE(run("track point selection", move(item.single)));
        EXPECT_EQ(stepsOfChildren(segment), item.expected);
        // The sum starts with the move itself: for index 2 it is 0.5 + 1 + 2 + 3 = 6.5.
        float absolute = 0.5F;
        for (std::int32_t index = 0; index <= item.index; ++index) {
            absolute += original.at(static_cast<std::size_t>(index)).x;
        }
        EXPECT_FLOAT_EQ(segment->getChild(item.index)->getNpx(), absolute) << "absolute X follows position X";
        ASSERT_TRUE(editor().undo(0));
        expectStepsNear(stepsOfChildren(segment), original);
        // Undo is turned off again so that the next case builds its tree without it.
        editor().enableUndo(false);
    }
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(UspSelectionEditTest, trackPointRefusesMoreThanOneStitchAndTheCombination)
{
    const std::vector<SSteps> original{{1.0F, 0.0F, 1.0F}, {2.0F, 0.0F, 1.0F}, {3.0F, 0.0F, 1.0F}};
    AElement* segment = editSteps(original);
    // With no OldPositionX given, the move acts as +0.5, as the change from 1 to 1.5 below shows.
    const USP::CArgumentMap move = args({arg("NewPositionX", 0.5)});

    ASSERT_TRUE(selectChildren(segment, {0, 1}));
    EXPECT_FALSE(run("track point selection", move));
    // Selecting the combination is accepted as a selection; it is the command that fails, because
    // it needs exactly one stitch to move.
    ASSERT_TRUE(select(editor().getCombination().get()));
    EXPECT_FALSE(run("track point selection", move)) << "the combination holds three stitches";
    EXPECT_EQ(stepsOfChildren(segment), original);

    // A segment of one stitch moves that stitch; a lone combination has no parent.
    AElement* single = editSteps({{1.0F, 0.0F, 1.0F}});
    ASSERT_TRUE(select(single));
    EXPECT_TRUE(run("track point selection", move));
    EXPECT_EQ(stepsOf(single->getChild(0)), (SSteps{1.5F, 0.0F, 1.0F}));
    ASSERT_TRUE(select(editor().getCombination().get()));
    EXPECT_FALSE(run("track point selection", move));
    EXPECT_EQ(stepsOf(single->getChild(0)), (SSteps{1.5F, 0.0F, 1.0F}));
    // These are the refusals of two stitches, of the combination with three and of the combination
    // with one. All carry code 6 and not 4, since each selection is valid in itself and only the
    // move cannot be done.
    EXPECT_EQ(errors.take(), (std::vector<std::string>{kCommandFailed + "CECtrackSelection::apply()",
                                                       kCommandFailed + "CECtrackSelection::apply()",
                                                       kCommandFailed + "CECtrackSelection::apply()"}));
}

// ---- Track selection -------------------------------------------------------

TEST_F(UspSelectionEditTest, trackSelectionMovesEachRunAndTheStitchAfterItTakesTheMoveBack)
{
    const std::vector<SSteps> original{{1.0F, 0.0F, 1.0F}, {1.0F, 0.0F, 1.0F}, {1.0F, 0.0F, 1.0F},
                                       {1.0F, 0.0F, 1.0F}, {1.0F, 0.0F, 1.0F}, {1.0F, 0.0F, 1.0F}};
    // No old rectangle is passed, and the results fit one from -1 to 1 in both directions. The new
    // one is just as large, so nothing scales: everything shifts by +1 in position X and +0.5 in
    // feed Y.
    const USP::CArgumentMap drag =
        args({arg("NewLeft", 0.0), arg("NewTop", -0.5), arg("NewRight", 2.0), arg("NewBottom", 1.5)});
    struct SCase {
        const char* what;
        std::vector<std::int32_t> selection;
        bool single;
        std::vector<float> positionX;
        std::vector<float> feedY;
    };
    // Steps are relative, so moving the first stitch of a run carries the rest along: with 1 and 2
    // selected, stitch 1 goes from 1 to 2, stitch 2 stays at 1 and stitch 3 drops to 0. A run that
    // reaches the end has no stitch after it, so its own last stitch takes the move back, and only
    // with single element move. For the lone stitch 2 the follower does so even without that flag.
    const std::vector<SCase> cases = {
        {"one run", {1, 2}, true, {1, 2, 1, 0, 1, 1}, {1, 1.5F, 1, 0.5F, 1, 1}},
        {"two runs", {1, 3, 4}, true, {1, 2, 0, 2, 1, 0}, {1, 1.5F, 0.5F, 1.5F, 1, 0.5F}},
        {"a run to the end", {4, 5}, true, {1, 1, 1, 1, 2, 0}, {1, 1, 1, 1, 1.5F, 0.5F}},
        {"a run to the end, without single element move", {4, 5}, false, {1, 1, 1, 1, 2, 1}, {1, 1, 1, 1, 1.5F, 1}},
        {"one stitch", {2}, false, {1, 1, 2, 0, 1, 1}, {1, 1, 1.5F, 0.5F, 1, 1}},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.what);
        AElement* segment = editSteps(original);
        editor().enableUndo(true);
        ASSERT_TRUE(selectChildren(segment, item.selection));
        // The shared drag arguments are constant, so each case adds its flag to a copy.
        USP::CArgumentMap arguments = drag;
        arguments.setArgument(arg("SingleElementMove", item.single));
        ASSERT_TRUE(run("track selection", arguments));
        std::vector<float> positionX;
        std::vector<float> feedY;
        // Feed X is left out of the expected values here; it is compared only after the undo, with
        // the complete steps.
        for (const SSteps& steps : stepsOfChildren(segment)) {
            positionX.push_back(steps.x);
            feedY.push_back(steps.y);
        }
        EXPECT_EQ(positionX, item.positionX);
        EXPECT_EQ(feedY, item.feedY);
        ASSERT_TRUE(editor().undo(0));
        expectStepsNear(stepsOfChildren(segment), original);
        editor().enableUndo(false);
    }
}

TEST_F(UspSelectionEditTest, trackSelectionScalesAndItsUndoScalesBack)
{
    const std::vector<SSteps> original{
        {1.0F, 0.0F, 1.0F}, {2.0F, 0.5F, 1.0F}, {-1.0F, 0.25F, 2.0F}, {0.5F, 0.0F, -1.0F}};
    AElement* segment = editSteps(original);
    editor().enableUndo(true);
    ASSERT_TRUE(selectChildren(segment, {1, 2}));

    // The rectangle grows from 2 to 4 around the same centre, so the factor is 2 without any
    // shift. Position X, feed X and feed Y all double, also for the last stitch, which follows the
    // run without being selected.
    ASSERT_TRUE(run("track selection",
                    args({arg("NewLeft", -2.0), arg("NewTop", -2.0), arg("NewRight", 2.0), arg("NewBottom", 2.0)})));
    EXPECT_EQ(stepsOfChildren(segment),
              (std::vector<SSteps>{{1.0F, 0.0F, 1.0F}, {4.0F, 1.0F, 2.0F}, {-2.0F, 0.5F, 4.0F}, {1.0F, 0.0F, -2.0F}}));
    // Absolute X changes with each scaled position X.
    EXPECT_EQ(absoluteXOfChildren(segment), (std::vector<float>{1.0F, 5.0F, 1.0F, 3.0F}));
    ASSERT_TRUE(editor().undo(0));
    // An exact comparison works because doubling and halving these values loses nothing in a
    // float.
    EXPECT_EQ(stepsOfChildren(segment), original);
}

TEST_F(UspSelectionEditTest, trackSelectionRefusesAScaleItCouldNotUndo)
{
    const std::vector<SSteps> original{{1.0F, 0.5F, 1.0F}, {2.0F, 0.0F, 1.0F}, {3.0F, 0.0F, 1.0F}};
    AElement* segment = editSteps(original);
    // The selection is made once for all cases, so a refusal must also leave it usable for the
    // next one.
    ASSERT_TRUE(selectChildren(segment, {0, 1}));
    struct SCase {
        const char* what;
        double left;
        double top;
        double right;
        double bottom;
    };
    // A width or height of zero gives a factor of 0, which has no inverse to undo with. A right
    // edge left of the left one gives a negative factor, and a width of 0.0008 against 2 gives
    // 0.0004, which is refused as well.
    const std::vector<SCase> cases = {
        {"no width", 0.0, -1.0, 0.0, 1.0},
        {"no height", -1.0, 0.5, 1.0, 0.5},
        {"turned over", 1.0, -1.0, -1.0, 1.0},
        {"nearly no width", -0.0004, -2.0, 0.0004, 2.0},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.what);
        EXPECT_FALSE(run("track selection", args({arg("NewLeft", item.left), arg("NewTop", item.top),
                                                  arg("NewRight", item.right), arg("NewBottom", item.bottom)})));
        // In the last case the height alone would be a valid factor of 2, so this also shows that
        // neither direction is applied when the other is refused.
        EXPECT_EQ(stepsOfChildren(segment), original);
        EXPECT_EQ(errors.take(), std::vector<std::string>{kCommandFailed + "CECtrackFeedSelection::apply()"});
    }
}

}  // namespace
