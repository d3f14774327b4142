// The structural edit commands: what each changes in the tree, what its undo restores, and the errors it reports.
#include "CEditorFixture.h"

#include "USPModel/CConstantOperation.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/CPropertyOperation.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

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

// Start of the text that the error observer receives; the command adds its own detail behind it.
// Tests compare whole strings, so the trailing blanks count too.
const std::string kInvalidState = "4: Invalid edit-state.   ";
const std::string kInvalidArguments = "5: Invalid arguments supplied in edit-command.   ";

// Builds a property whose other two values are the same for every caller, so two properties with
// one id can be told apart by their value alone.
PARI::CParameterRef floatProperty(std::int32_t id, float value)
{
    // The id is narrowed to 16 bits here, so callers must pass one that fits.
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(-100.0F), new PARI::CVariant(100.0F)));
}

// Needs a parameter that exists: findOwnParameter() gives an empty reference for an id the element
// does not hold, and this helper does not check for it.
float floatValueOf(const PARI::CParameterRef& parameter)
{
    return parameter->getValue()->getFloat();
}

// Tests build a tree with edit(), select an element, run a command by name and compare the tree
// and the reports. The nested lists give the shape: {{1, 2}, {3}} is a pattern with segments of
// one and two actions, then a pattern with one segment of three. The action at index i starts with
// the steps {i, 0, 1}, in the order X, feed X, feed Y.
class UspEditCommandsTest : public editortest::CEditorFixture {
protected:
    std::vector<SSteps> stepsOfChildren(AElement* segment)
    {
        // The steps are copied out as values, so a list taken before a command can still be
        // compared after the tree has changed.
        std::vector<SSteps> steps;
        for (std::int32_t index = 0; index < segment->getChildCount(); ++index) {
            steps.push_back(stepsOf(segment->getChild(index)));
        }
        return steps;
    }
};

TEST_F(UspEditCommandsTest, addElementMakesTheChildOfTheSelectedLevel)
{
    AElement* root = edit({{1}});
    struct SCase {
        std::vector<std::int32_t> path;
        std::int32_t level;
    };
    // The path leads to the parent and the level is that of the child it should get; the empty
    // path is the combination itself. The cases share one tree, which works because a new element
    // goes behind the existing ones and the paths through index 0 stay valid.
    const std::vector<SCase> cases = {{{}, USP::kLevelPattern}, {{0}, USP::kLevelSegment}, {{0, 0}, USP::kLevelAction}};
    for (const SCase& item : cases) {
        AElement* parent = childOf(root, item.path);
        // Read anew for each case: the new child is expected at exactly this index, behind the
        // children that were there.
        const std::int32_t before = parent->getChildCount();
        ASSERT_TRUE(select(parent));
        ASSERT_TRUE(run("add element"));
        ASSERT_EQ(parent->getChildCount(), before + 1);
        EXPECT_EQ(parent->getChild(before)->getLevel(), item.level);
        // The insert leaves the parent marked as inconsistent, which later code can use to see
        // that its derived data is out of date.
        EXPECT_FALSE(parent->isConsistent());
    }

    // An action is the lowest level, so no default child can be made for it and the command
    // reports the missing element.
    ASSERT_TRUE(select(childOf(root, {0, 0, 0})));
    EXPECT_FALSE(run("add element"));
    EXPECT_EQ(errors.take(), std::vector<std::string>{kInvalidArguments + "pNewElement.isNull()"});

    // A given element must be one level below.
    ASSERT_TRUE(select(childOf(root, {0})));
    EXPECT_FALSE(run("add element", args({arg("NewElement", makeAction(0.0F, 0.0F, 0.0F))})));
    EXPECT_EQ(errors.take(),
              std::vector<std::string>{kInvalidArguments + "pNewElement->getType() != ( pParent->getType() + 1 )"});
}

TEST_F(UspEditCommandsTest, insertingBetweenSplitsTheFollowingStepAndUndoJoinsItAgain)
{
    AElement* root = edit({{3}});
    AElement* segment = childOf(root, {0, 0});
    // The last action gets steps in all three directions, so that halving can be checked for X and
    // both feeds.
    segment->getChild(2)->setX(1.0F);
    segment->getChild(2)->setFfx(0.4F);
    segment->getChild(2)->setY(2.0F);
    ASSERT_TRUE(select(segment));
    editor().enableUndo(true);

    // Position 2 puts the new action between the second and the third. The UsdPositionX of 3.0 has
    // no effect here, because InsertBetween takes the new steps from the follower.
    ASSERT_TRUE(run("add element", args({arg("Position", 2), arg("InsertBetween", true), arg("UsdPositionX", 3.0)})));

    ASSERT_EQ(segment->getChildCount(), 4);
    // The follower's steps are shared equally: X 1.0 gives 0.5 and 0.5, feed X 0.4 gives 0.2 and
    // 0.2, feed Y 2.0 gives 1.0 and 1.0. Their sums stay the same, so the end point of the seam
    // does not move.
    EXPECT_EQ(stepsOf(segment->getChild(2)), (SSteps{0.5F, 0.2F, 1.0F}));
    EXPECT_EQ(stepsOf(segment->getChild(3)), (SSteps{0.5F, 0.2F, 1.0F}));
    // Remembered to check identity after the redo. Between undo and redo the element stands in no
    // tree, so the recorded command has to keep it alive.
    AElement* inserted = segment->getChild(2);

    ASSERT_TRUE(editor().undo(0));
    ASSERT_EQ(segment->getChildCount(), 3);
    // The undo must do two things, take the new action out and give its halves back to the
    // follower; without the second the seam would end short.
    EXPECT_EQ(stepsOf(segment->getChild(2)), (SSteps{1.0F, 0.4F, 2.0F}));

    // The redo inserts the very same element again.
    ASSERT_TRUE(editor().redo(0));
    EXPECT_EQ(segment->getChild(2), inserted);
    EXPECT_EQ(stepsOf(segment->getChild(3)), (SSteps{0.5F, 0.2F, 1.0F}));
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(UspEditCommandsTest, addElementTakesTheStepsFromTheArgumentsAndTheFirstActionHasNoFeed)
{
    // One pattern with an empty segment and a segment of two actions, for the first action of a
    // segment and for a later one.
    AElement* root = edit({{0, 2}});
    // InsertBetween is switched off explicitly because it is on by default, and would replace the
    // given steps by a share of the follower's.
    const auto steps =
        args({arg("UsdPositionX", 1.5), arg("UsdFeedX", 0.25), arg("UsdFeedY", 2.0), arg("InsertBetween", false)});

    AElement* empty = childOf(root, {0, 0});
    ASSERT_TRUE(select(empty));
    ASSERT_TRUE(run("add element", steps));
    // The first action keeps its needle position of 1.5, but both feeds become 0: there is no
    // action before it from which the fabric could be fed.
    EXPECT_EQ(stepsOf(empty->getChild(0)), (SSteps{1.5F, 0.0F, 0.0F}));

    AElement* segment = childOf(root, {0, 1});
    ASSERT_TRUE(select(segment));
    ASSERT_TRUE(run("add element", steps));
    // Behind existing actions the three arguments are taken as they are.
    EXPECT_EQ(stepsOf(segment->getChild(2)), (SSteps{1.5F, 0.25F, 2.0F}));

    // A copy of the map, so that adding Position leaves the shared arguments untouched.
    USP::CArgumentMap atStart = steps;
    atStart.setArgument(arg("Position", 0));
    ASSERT_TRUE(run("add element", atStart));
    // The rule goes by the place and not by whether the segment was empty: at index 0 the feeds
    // are dropped here as well.
    EXPECT_EQ(stepsOf(segment->getChild(0)), (SSteps{1.5F, 0.0F, 0.0F}));
    // The former first action moves to index 1 with its own steps, since nothing is shared out.
    EXPECT_EQ(stepsOf(segment->getChild(1)), (SSteps{0.0F, 0.0F, 1.0F}));
}

TEST_F(UspEditCommandsTest, addElementRefusesArgumentsItCannotUseWithoutChangingTheTree)
{
    AElement* root = edit({{2}});
    AElement* segment = childOf(root, {0, 0});
    ASSERT_TRUE(select(segment));
    // This action already belongs to the segment. Inserting it again would give it two places in
    // the tree.
    const CElementRef placed(segment->getChild(0));
    struct SCase {
        USP::CArgumentMap arguments;
        std::string report;
    };
    // With two children the positions 0 to 2 are usable, so 3 is past the end. Argument types are
    // not converted: a floating 1.0 is refused for Position and an integer 1 for UsdFeedY. The
    // latter is reported as an invalid state, not as invalid arguments.
    const std::vector<SCase> cases = {
        {args({arg("Position", 3)}), kInvalidArguments + "CECaddElement::apply()  Position beyond the last child"},
        {args({arg("Position", 1.0)}), kInvalidArguments + "CECaddElement::apply()  argument types"},
        {args({arg("NewElement", placed)}), kInvalidArguments + "CECaddElement::apply()  pNewElement has an owner"},
        {args({arg("UsdFeedY", 1)}), kInvalidState + "CECaddElement::apply()"},
    };
    for (const SCase& item : cases) {
        EXPECT_FALSE(run("add element", item.arguments));
        EXPECT_EQ(errors.take(), std::vector<std::string>{item.report});
        // Checked after each case, because the cases share the tree and a partial change would
        // spoil the next one.
        EXPECT_EQ(stepsOfChildren(segment), (std::vector<SSteps>{{0.0F, 0.0F, 1.0F}, {1.0F, 0.0F, 1.0F}}));
    }
}

TEST_F(UspEditCommandsTest, removeElementHandsItsStepsToTheNextActionAndUndoTakesThemBack)
{
    AElement* root = edit({{3}});
    AElement* segment = childOf(root, {0, 0});
    editor().enableUndo(true);
    // Taken before the first removal; both undos are measured against it.
    const std::vector<SSteps> original = stepsOfChildren(segment);

    ASSERT_TRUE(select(segment->getChild(1)));
    ASSERT_TRUE(run("remove element"));
    // The action behind the gap takes over the removed steps: X 1 + 2 = 3 and feed Y 1 + 1 = 2.
    // The actions that follow therefore stay where they were on the fabric.
    EXPECT_EQ(stepsOfChildren(segment), (std::vector<SSteps>{{0.0F, 0.0F, 1.0F}, {3.0F, 0.0F, 2.0F}}));
    EXPECT_FALSE(segment->isConsistent());
    ASSERT_TRUE(editor().undo(0));
    EXPECT_EQ(stepsOfChildren(segment), original);

    // The last action has no follower to take its steps, so they leave with it and the remaining
    // actions are unchanged.
    ASSERT_TRUE(select(segment->getChild(2)));
    ASSERT_TRUE(run("remove element"));
    EXPECT_EQ(stepsOfChildren(segment), (std::vector<SSteps>{{0.0F, 0.0F, 1.0F}, {1.0F, 0.0F, 1.0F}}));
    ASSERT_TRUE(editor().undo(0));
    EXPECT_EQ(stepsOfChildren(segment), original);

    // The combination has no parent to be removed from. This report carries no further text,
    // unlike the one for an element that has lost its tree.
    ASSERT_TRUE(select(root));
    EXPECT_FALSE(run("remove element"));
    EXPECT_EQ(errors.take(), std::vector<std::string>{kInvalidState + "CECremoveElement::apply()"});
}

TEST_F(UspEditCommandsTest, removeElementOfAnElementThatLeftItsTreeSaysSoInGerman)
{
    AElement* root = edit({{2}});
    AElement* segment = childOf(root, {0, 0});
    // Holds the action alive once the segment lets go of it; the selection is then an element
    // without an owner.
    const CElementRef action(segment->getChild(0));
    ASSERT_TRUE(select(action.get()));
    // Done on the tree directly, past the editor, so the selection is not brought up to date and
    // still names the action.
    segment->removeChild(action.get());

    EXPECT_FALSE(run("remove element"));
    // The German part tells the user that the selected element is gone, and to select anew and try
    // once more. The text is compared word for word.
    EXPECT_EQ(errors.take(),
              std::vector<std::string>{kInvalidState +
                                       "CECremoveElement::apply()  pParent is Null  --> das selektierte Element ist "
                                       "weg, neu selektieren und nochmals probieren"});
}

TEST_F(UspEditCommandsTest, transferElementMovesASegmentBetweenPatterns)
{
    AElement* root = edit({{1, 2}, {3}});
    AElement* from = childOf(root, {0});
    AElement* to = childOf(root, {1});
    // A counted reference, since the segment changes its owner twice during the test.
    const CElementRef moved(childOf(root, {0, 1}));
    ASSERT_TRUE(select(moved.get()));
    editor().enableUndo(true);

    // Position 0 places the segment in front of the one already there.
    ASSERT_TRUE(
        run("transfer element", args({arg("Element", moved), arg("NewOwner", CElementRef(to)), arg("Position", 0)})));
    EXPECT_EQ(from->getChildCount(), 1);
    ASSERT_EQ(to->getChildCount(), 2);
    EXPECT_EQ(to->getChild(0), moved.get());
    // The link from child to parent has to follow the move; later commands find the parent through
    // it.
    EXPECT_EQ(moved->getOwner(), to);

    ASSERT_TRUE(editor().undo(0));
    // The undo restores the old index as well as the old pattern: the segment is the second child
    // again.
    EXPECT_EQ(from->getChild(1), moved.get());
    EXPECT_EQ(to->getChildCount(), 1);

    // A segment cannot go into a combination.
    EXPECT_FALSE(run("transfer element", args({arg("Element", moved), arg("NewOwner", CElementRef(root))})));
    EXPECT_EQ(errors.take(), std::vector<std::string>{kInvalidArguments + "CECtransferElement::apply()"});
    // After the refusal the segment is still where the undo had put it, so the command checks the
    // new owner before it takes the element out.
    EXPECT_EQ(from->getChild(1), moved.get());
    EXPECT_EQ(root->getChildCount(), 2);
}

TEST_F(UspEditCommandsTest, transferringACopyLeavesTheSourceAndUndoRemovesOnlyTheCopy)
{
    AElement* root = edit({{2}, {1}});
    AElement* to = childOf(root, {1});
    const CElementRef source(childOf(root, {0, 0}));
    ASSERT_TRUE(select(source.get()));
    editor().enableUndo(true);

    ASSERT_TRUE(
        run("transfer element", args({arg("Element", source), arg("NewOwner", CElementRef(to)), arg("Copy", true)})));
    EXPECT_EQ(childOf(root, {0, 0}), source.get());
    // Without a Position the copy is appended, so it is found at index 1.
    ASSERT_EQ(to->getChildCount(), 2);
    AElement* copy = to->getChild(1);
    EXPECT_NE(copy, source.get());
    // The copy is deep: it brings the two actions of its source along.
    EXPECT_EQ(copy->getChildCount(), 2);

    ASSERT_TRUE(editor().undo(0));
    EXPECT_EQ(to->getChildCount(), 1);
    EXPECT_EQ(childOf(root, {0, 0}), source.get());
    // Undoing a copy must not be handled like undoing a move: the source never left its pattern
    // and keeps its owner.
    EXPECT_EQ(source->getOwner(), childOf(root, {0}));
}

TEST_F(UspEditCommandsTest, addAndRemovePropertyRememberTheReplacedProperty)
{
    AElement* root = edit({{1}});
    AElement* pattern = childOf(root, {0});
    const std::int32_t id = USP::Param::SEW_MACHINE_RANGE_X;
    // Put in place without a command, so it is the state to which the undos return and is not
    // itself in the history.
    pattern->addOwnParameter(floatProperty(id, 1.0F));
    ASSERT_TRUE(select(pattern));
    editor().enableUndo(true);

    ASSERT_TRUE(run("add property", args({arg("SelectedProperty", floatProperty(id, 2.0F))})));
    // Adding a property whose id is already present replaces it; the old one is kept by the
    // command for the undo.
    EXPECT_EQ(floatValueOf(pattern->findOwnParameter(id)), 2.0F);
    ASSERT_TRUE(editor().undo(0));
    EXPECT_EQ(floatValueOf(pattern->findOwnParameter(id)), 1.0F);

    // The property is found by its id alone: the value given is 0.0 while the stored one is 1.0,
    // and it is removed all the same.
    ASSERT_TRUE(run("remove property", args({arg("SelectedProperty", floatProperty(id, 0.0F))})));
    EXPECT_FALSE(pattern->findOwnParameter(id));
    ASSERT_TRUE(editor().undo(0));
    EXPECT_EQ(floatValueOf(pattern->findOwnParameter(id)), 1.0F);

    // A new property goes with its undo, and the set with it.
    AElement* segment = childOf(root, {0, 0});
    ASSERT_TRUE(select(segment));
    ASSERT_TRUE(run("add property", args({arg("SelectedProperty", floatProperty(id, 3.0F))})));
    ASSERT_TRUE(segment->findOwnParameter(id));
    ASSERT_TRUE(editor().undo(0));
    // The segment had no properties at first. Taking the last one back leaves no empty set behind
    // but a null pointer, so callers have to check for it.
    EXPECT_EQ(segment->getOwnParameters(), nullptr);

    // No parameter: nothing happens, without a report.
    EXPECT_FALSE(run("add property"));
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(UspEditCommandsTest, referencesAreSetAndTakenBackByName)
{
    AElement* root = edit({{2, 2}});
    AElement* segment = childOf(root, {0, 1});
    ASSERT_TRUE(select(segment));
    editor().enableUndo(true);
    // Two separate objects; the comparisons below show which of them is in place, so restoring an
    // equal copy would not be enough.
    const USP::COperandRef first(new USP::CConstantOperation(1.0));
    const USP::COperandRef second(new USP::CConstantOperation(2.0));
    // Set directly, so that the add command finds a reference to replace and its undo has one to
    // put back.
    segment->setRefExtX(first);

    // The name chooses the place in the segment: "Extent X" stands for the one read with
    // getRefExtX().
    ASSERT_TRUE(run("add reference", args({arg("NewReference", second), arg("ReferenceName", "Extent X")})));
    EXPECT_EQ(segment->getRefExtX(), second);
    ASSERT_TRUE(editor().undo(0));
    EXPECT_EQ(segment->getRefExtX(), first);

    ASSERT_TRUE(run("remove reference", args({arg("ReferenceName", "Extent X")})));
    EXPECT_FALSE(segment->getRefExtX());
    ASSERT_TRUE(editor().undo(0));
    EXPECT_EQ(segment->getRefExtX(), first);

    // Only property operations go under a parameter's name.
    EXPECT_FALSE(
        run("add reference", args({arg("NewReference", second), arg("ReferenceName", "SEW_MACHINE_RANGE_X")})));
    EXPECT_FALSE(run("add reference", args({arg("ReferenceName", "Offset X")})));
    // A pattern has no place for an offset reference, so the same name that a segment accepts is
    // an invalid state here.
    ASSERT_TRUE(select(childOf(root, {0})));
    EXPECT_FALSE(run("add reference", args({arg("NewReference", second), arg("ReferenceName", "Offset X")})));
    // The three refusals above in the order they ran: a constant under a parameter's name, no
    // reference at all, and the wrong level. They are collected and taken at once.
    const std::vector<std::string> expected = {
        kInvalidArguments + "pNewReference->getOperationType() != USP::eProperty",
        kInvalidArguments + "CECaddReference::setReference()   " + segment->describeForMessage(),
        kInvalidState + "CECaddReference::apply()",
    };
    EXPECT_EQ(errors.take(), expected);
}

TEST_F(UspEditCommandsTest, propertyReferencesGoByTheParameterName)
{
    AElement* root = edit({{1, 1}});
    AElement* referring = childOf(root, {0, 0});
    // The second segment holds the parameter itself, so that the reference from the first one has
    // something to resolve to.
    childOf(root, {0, 1})->addOwnParameter(floatProperty(USP::Param::SEW_THREAD_TENSION, 3.0F));
    USP::CElementPointer referenced(root, false);
    // Pattern 0, segment 1; -1 means that no action is addressed, so the pointer stands for the
    // whole segment.
    referenced.setNumbers(0, 1, -1);
    // Both operations refer to the same parameter of the same segment, so identity is what tells
    // the old reference from the new one.
    const USP::COperandRef first(new USP::CPropertyOperation(referenced, USP::Param::SEW_THREAD_TENSION));
    const USP::COperandRef second(new USP::CPropertyOperation(referenced, USP::Param::SEW_THREAD_TENSION));
    ASSERT_TRUE(referring->setRefProperty(USP::Param::SEW_THREAD_TENSION, first));
    ASSERT_TRUE(select(referring));
    editor().enableUndo(true);

    ASSERT_TRUE(run("remove reference", args({arg("ReferenceName", "SEW_THREAD_TENSION")})));
    EXPECT_FALSE(referring->getRefProperty(USP::Param::SEW_THREAD_TENSION));
    ASSERT_TRUE(editor().undo(0));
    EXPECT_EQ(referring->getRefProperty(USP::Param::SEW_THREAD_TENSION), first);

    // The name given is no parameter's, yet the command succeeds: a property operation is stored
    // under the parameter it refers to.
    ASSERT_TRUE(run("add reference", args({arg("NewReference", second), arg("ReferenceName", "any property")})));
    EXPECT_EQ(referring->getRefProperty(USP::Param::SEW_THREAD_TENSION), second);
    ASSERT_TRUE(editor().undo(0));
    EXPECT_EQ(referring->getRefProperty(USP::Param::SEW_THREAD_TENSION), first);

    // A name that is no parameter's removes nothing.
    ASSERT_TRUE(run("remove reference", args({arg("ReferenceName", "NO_SUCH_PARAMETER")})));
    EXPECT_EQ(referring->getRefProperty(USP::Param::SEW_THREAD_TENSION), first);
    EXPECT_TRUE(errors.lines.empty());
}

// The reference update runs after the tree changed: when a reference no
// longer resolves, the command fails, the new element stays where it was
// put, and nothing is recorded for undo.
TEST_F(UspEditCommandsTest, aFailedReferenceUpdateLeavesTheInsertedElementInPlace)
{
    AElement* root = edit({{1, 1}});
    AElement* pattern = childOf(root, {0});
    AElement* referring = childOf(root, {0, 0});
    AElement* referenced = childOf(root, {0, 1});
    referenced->addOwnParameter(floatProperty(USP::Param::SEW_THREAD_TENSION, 3.0F));
    // The pointer keeps numbers and not the element, so it means whatever stands at pattern 0,
    // segment 1 when it is resolved.
    USP::CElementPointer place(root, false);
    place.setNumbers(0, 1, -1);
    ASSERT_TRUE(referring->setRefProperty(USP::Param::SEW_THREAD_TENSION, USP::COperandRef(new USP::CPropertyOperation(
                                                                              place, USP::Param::SEW_THREAD_TENSION))));
    ASSERT_TRUE(select(pattern));
    editor().enableUndo(true);

    // Behind the insert the reference's place holds the referring segment itself.
    EXPECT_FALSE(run("add element", args({arg("Position", 0)})));

    // The new segment has index 0, the referring one moved from 0 to 1 and the referenced one from
    // 1 to 2. The stored numbers 0, 1 now lead to the referring segment, which has no such
    // parameter of its own.
    EXPECT_EQ(pattern->getChildCount(), 3);
    EXPECT_EQ(pattern->getChild(2), referenced);
    EXPECT_FALSE(pattern->isConsistent());
    // A failed command is not recorded, so undo cannot take the inserted segment out again.
    EXPECT_EQ(editor().getUndoCount(), 0U);
    // The failure is found in the trace and not among the reported errors; a caller that watches
    // just the error observer sees nothing but the false result.
    EXPECT_NE(takeTrace().find("reference property 14 not resolved"), std::string::npos);
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(UspEditCommandsTest, aReferenceAddedWhereNoneStoodStaysWhenItsUndoFails)
{
    AElement* root = edit({{2}});
    AElement* segment = childOf(root, {0, 0});
    ASSERT_TRUE(select(segment));
    editor().enableUndo(true);
    const USP::COperandRef reference(new USP::CConstantOperation(1.5));

    // No "Offset X" was set before, so the command has an empty old reference to remember.
    ASSERT_TRUE(run("add reference", args({arg("NewReference", reference), arg("ReferenceName", "Offset X")})));
    // The undo works by setting the old reference again. An empty one is refused as an argument,
    // so the undo answers false and the added reference stays.
    EXPECT_FALSE(editor().undo(0));

    EXPECT_EQ(segment->getRefOffX(), reference);
    EXPECT_EQ(errors.take(), std::vector<std::string>{kInvalidArguments + "pOldReference.isNull()"});
}

TEST_F(UspEditCommandsTest, resetWithoutACombinationMakesOnePatternWithOneEmptySegment)
{
    // The old tree has three actions, so the empty segment below cannot be a leftover of it.
    edit({{3}});
    ASSERT_TRUE(run("reset"));

    // Fetched after the command: the reset replaced the combination, and the tree built by edit()
    // is no longer the current one.
    const CElementRef made = editor().getCombination();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getLevel(), USP::kLevelCombination);
    ASSERT_EQ(made->getChildCount(), 1);
    ASSERT_EQ(made->getChild(0)->getChildCount(), 1);
    EXPECT_EQ(childOf(made.get(), {0, 0})->getLevel(), USP::kLevelSegment);
    EXPECT_EQ(childOf(made.get(), {0, 0})->getChildCount(), 0);
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(UspEditCommandsTest, idAndTitleGoOnlyToTheLevelsThatKeepThem)
{
    AElement* root = edit({{1}});
    AElement* pattern = childOf(root, {0});
    editor().enableUndo(true);
    // Set before the command and without one, so 5 is the value the undo has to bring back.
    pattern->setObjectId(5);

    ASSERT_TRUE(select(pattern));
    ASSERT_TRUE(run("set element id", args({arg("NewId", 9)})));
    EXPECT_EQ(pattern->getObjectId(), 9);
    ASSERT_TRUE(run("set element title", args({arg("NewTitle", std::string("Star"))})));
    // The newest command is undone first: this call takes back the title, the next one the id.
    ASSERT_TRUE(editor().undo(0));
    ASSERT_TRUE(editor().undo(0));
    EXPECT_EQ(pattern->getObjectId(), 5);

    // Refused for the value, on a pattern that would accept an id. The segment below refuses even
    // 9, because it keeps no id, and this is reported as a state and not as an argument.
    EXPECT_FALSE(run("set element id", args({arg("NewId", 70000)})));
    ASSERT_TRUE(select(childOf(root, {0, 0})));
    EXPECT_FALSE(run("set element id", args({arg("NewId", 9)})));
    // A segment does keep a title, so the two commands differ in the levels they accept. An action
    // refuses the title too.
    ASSERT_TRUE(run("set element title", args({arg("NewTitle", std::string("Seam"))})));
    ASSERT_TRUE(select(childOf(root, {0, 0, 0})));
    EXPECT_FALSE(run("set element title", args({arg("NewTitle", std::string("Stitch"))})));

    const std::vector<std::string> expected = {
        kInvalidArguments + "CECsetElementId::apply()",
        kInvalidState + "CECsetElementId::apply()",
        kInvalidState + "CECsetElementTitle::apply()",
    };
    EXPECT_EQ(errors.take(), expected);
    std::string title;
    // Read last, to show that the refused title on the action did not reach the segment above it.
    childOf(root, {0, 0})->getTitle(title);
    EXPECT_EQ(title, "Seam");
}

TEST_F(UspEditCommandsTest, selectElementSetsTogglesAndFillsTheSelection)
{
    AElement* root = edit({{6}});
    AElement* segment = childOf(root, {0, 0});
    // Collects the actions with the given indices into a vector that can be passed as an argument.
    auto actions = [&](const std::vector<std::int32_t>& indices) {
        USP::CElementVector vector(&factory());
        for (const std::int32_t index : indices) {
            vector.append(CElementRef(segment->getChild(index)));
        }
        return vector;
    };
    auto selected = [&] {
        std::vector<std::int32_t> indices;
        const USP::CElementVector selection = editor().getSelection();
        for (std::int32_t index = 0; index < selection.size(); ++index) {
            // An element from elsewhere is listed as -1 instead of being skipped, so a wrong
            // selection cannot pass unnoticed.
            indices.push_back(selection.at(index)->getOwner() == segment ? segment->indexOfChild(selection.at(index))
                                                                         : -1);
        }
        return indices;
    };

    // Both arguments are given and the vector wins: the segment passed as SelectElement does not
    // appear in the selection. Without a Mode the old selection is replaced.
    ASSERT_TRUE(run("select element",
                    args({arg("SelectElementVector", actions({0, 1})), arg("SelectElement", CElementRef(segment))})));
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{0, 1}));
    // From {0, 1}, toggling {1, 3} takes 1 out, since it was selected, and brings 3 in, which
    // gives {0, 3}.
    ASSERT_TRUE(run("select element", args({arg("Mode", "toggle"), arg("SelectElementVector", actions({1, 3}))})));
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{0, 3}));
    ASSERT_TRUE(select(segment->getChild(5)));
    ASSERT_TRUE(
        run("select element", args({arg("Mode", "fill"), arg("SelectElement", CElementRef(segment->getChild(2)))})));
    // Fill selects the range between the old selection 5 and the given 2, both ends included. The
    // result is in the order of the tree, although the later action was picked first.
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{2, 3, 4, 5}));

    // "Set" is not accepted as a mode. The command reports it and leaves the selection as it was.
    EXPECT_FALSE(run("select element", args({arg("Mode", "Set")})));
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(errors.take(), std::vector<std::string>{kInvalidArguments + "CECselectElement::apply()"});
}

}  // namespace
