// The element-tree editor: commands by name, the history of undo and redo, the selection and the observers.
#include "CEditorFixture.h"

#include "USP/CECreset.h"
#include "USP/CEditCommandFactory.h"
#include "USP/CUndoRedoManager.h"
#include "USPModel/CConstantOperation.h"

#include "OSSLinux/CMemoryAccount.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using editortest::arg;
using editortest::args;
using USP::AElement;
using USP::CElementRef;

// Tests for what the editor does around a command: finding it by name, recording it, changing the
// selection and telling the observers. Setting a title serves as the sample command because its
// effect and its undo are easy to read back. The fixture's observer writes a line to the log for
// each command it is told about, made of its own name, what happened, the command's name and the
// tag.
class UspElementTreeEditorTest : public editortest::CEditorFixture {
protected:
    // Works on the current selection, so a test has to select an element first. The tag comes back
    // in the observer's log line.
    bool setTitle(const std::string& title, std::int32_t tag = 0)
    {
        return run("set element title", args({arg("NewTitle", title)}), tag);
    }
    // getTitle() writes into a string passed to it; this wrapper makes the title usable inside an
    // expectation.
    std::string titleOf(const AElement* element)
    {
        std::string title;
        element->getTitle(title);
        return title;
    }
};

TEST_F(UspElementTreeEditorTest, unknownNameAnswersFalseAndChangesNothing)
{
    AElement* root = edit({{1}});
    ASSERT_TRUE(select(root));
    editor().enableUndo(true);
    ASSERT_TRUE(setTitle("A"));
    // Emptied here so that a line found below can come only from the unknown command.
    log.clear();

    EXPECT_FALSE(run("rename element", args({arg("NewTitle", std::string("B"))})));
    EXPECT_FALSE(editor().canApplyCommand("rename element"));

    // The one recorded command is the title "A"; the unknown name added nothing.
    EXPECT_EQ(editor().getUndoCount(), 1U);
    EXPECT_EQ(editor().getCombination().get(), root);
    ASSERT_EQ(editor().getSelection().size(), 1);
    EXPECT_EQ(editor().getSelection().at(0), root);
    EXPECT_EQ(titleOf(root), "A");
    EXPECT_TRUE(log.empty());
    // An unknown name gives no report either, so the false result is the caller's one sign of it.
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(UspElementTreeEditorTest, undoOffRecordsNothingAndTurningItOffEmptiesBothLists)
{
    AElement* root = edit({{1}});
    ASSERT_TRUE(select(root));

    // Without undo the command still runs in full; it is just not kept.
    ASSERT_TRUE(setTitle("A"));
    EXPECT_EQ(titleOf(root), "A");
    EXPECT_EQ(editor().getUndoCount(), 0U);
    EXPECT_FALSE(editor().canUndo());
    EXPECT_FALSE(editor().undo(0));

    editor().enableUndo(true);
    ASSERT_TRUE(setTitle("B"));
    ASSERT_TRUE(setTitle("C"));
    // Leaves "B" in the undo list and "C" in the redo list, so that switching undo off has
    // something to empty in both.
    ASSERT_TRUE(editor().undo(0));
    ASSERT_TRUE(editor().canUndo());
    ASSERT_TRUE(editor().canRedo());

    editor().enableUndo(false);
    EXPECT_FALSE(editor().canUndo());
    EXPECT_FALSE(editor().canRedo());
    EXPECT_FALSE(editor().redo(0));
    // Switching off twice must do no harm, and switching on again must not bring back the old
    // lists.
    editor().enableUndo(false);
    editor().enableUndo(true);
    EXPECT_EQ(editor().getUndoCount(), 0U);
    EXPECT_EQ(editor().getRedoCount(), 0U);
    // Emptying the lists forgets commands but does not take them back: the title stays as the last
    // undo left it.
    EXPECT_EQ(titleOf(root), "B");
}

TEST_F(UspElementTreeEditorTest, redoRedoesTheCommandUndoneLastAndANewCommandEmptiesTheRedoList)
{
    AElement* root = edit({{1}});
    ASSERT_TRUE(select(root));
    // Set while undo is off, so this title is the floor that undo cannot go below.
    ASSERT_TRUE(setTitle("start"));
    editor().enableUndo(true);
    log.clear();

    ASSERT_TRUE(setTitle("A", 1));
    ASSERT_TRUE(setTitle("B", 2));
    // Undo takes a tag of its own. The observer is given this 3 and not the 2 with which the
    // command first ran.
    ASSERT_TRUE(editor().undo(3));
    EXPECT_EQ(titleOf(root), "A");
    ASSERT_TRUE(editor().undo(4));
    EXPECT_EQ(titleOf(root), "start");
    // Nothing is left to undo, and the observers are not told: tag 5 is missing from the expected
    // log.
    EXPECT_FALSE(editor().undo(5));

    // "B" was undone first and "A" last, so "A" comes back first, while "B" still waits in the
    // redo list.
    ASSERT_TRUE(editor().redo(6));
    EXPECT_EQ(titleOf(root), "A");
    EXPECT_TRUE(editor().canRedo());

    // At this point "A" can be undone and "B" redone. The new command drops "B", whose old state
    // no longer fits, and joins "A", which makes two.
    ASSERT_TRUE(setTitle("C", 7));
    EXPECT_FALSE(editor().canRedo());
    EXPECT_EQ(editor().getUndoCount(), 2U);
    ASSERT_TRUE(editor().undo(8));
    EXPECT_EQ(titleOf(root), "A");

    // A redo is announced as "applied", the same word as for a first run, as tag 6 shows.
    const std::vector<std::string> expected = {
        "first applied set element title 1", "first applied set element title 2", "first undone set element title 3",
        "first undone set element title 4",  "first applied set element title 6", "first applied set element title 7",
        "first undone set element title 8",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(UspElementTreeEditorTest, anUndoThatFailsStillMovesItsCommandToTheRedoList)
{
    AElement* root = edit({{2}});
    AElement* segment = childOf(root, {0, 0});
    ASSERT_TRUE(select(segment));
    editor().enableUndo(true);
    const USP::COperandRef reference(new USP::CConstantOperation(1.5));
    // The segment had no such reference before, which is what makes the undo of this command fail.
    ASSERT_TRUE(run("add reference", args({arg("NewReference", reference), arg("ReferenceName", "Offset X")})));
    log.clear();

    EXPECT_FALSE(editor().undo(9));

    EXPECT_EQ(editor().getUndoCount(), 0U);
    // The command changes lists even though its undo failed, so a caller cannot call undo again to
    // retry it.
    EXPECT_EQ(editor().getRedoCount(), 1U);
    // Observers hear about successful undos, not about failed ones.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(errors.take(),
              std::vector<std::string>{"5: Invalid arguments supplied in edit-command.   pOldReference.isNull()"});
}

TEST_F(UspElementTreeEditorTest, selectionCommandsChangeTheSelectionAndNotTheHistory)
{
    AElement* root = edit({{3}});
    editor().enableUndo(true);
    ASSERT_TRUE(select(root));
    ASSERT_TRUE(setTitle("A"));

    // The three indices lead from the combination down: pattern 0, segment 0, action 2.
    ASSERT_TRUE(
        run("select indexed element", args({arg("PatternIndex", 0), arg("SegmentIndex", 0), arg("ActionIndex", 2)})));
    ASSERT_EQ(editor().getSelection().size(), 1);
    EXPECT_EQ(editor().getSelection().at(0), childOf(root, {0, 0, 2}));
    ASSERT_TRUE(select(childOf(root, {0, 0, 1})));
    EXPECT_EQ(editor().getSelection().at(0), childOf(root, {0, 0, 1}));

    // Two selections have run since the title was set and the count is still one, so undo goes
    // straight back to the title.
    EXPECT_EQ(editor().getUndoCount(), 1U);
    // A selection that addresses nothing keeps the one before.
    EXPECT_FALSE(
        run("select indexed element", args({arg("PatternIndex", 0), arg("SegmentIndex", 0), arg("ActionIndex", 5)})));
    // Action 5 does not exist in a segment of three. The command answers false without a report,
    // and the selection is left alone.
    EXPECT_EQ(editor().getSelection().at(0), childOf(root, {0, 0, 1}));
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(UspElementTreeEditorTest, setCombinationKeepsTheHistoryOnlyForTheCurrentCombination)
{
    AElement* root = edit({{1}});
    ASSERT_TRUE(select(root));
    editor().enableUndo(true);
    ASSERT_TRUE(setTitle("A"));
    ASSERT_TRUE(setTitle("B"));
    // Puts one command into each list, so that both are seen to survive or to be emptied.
    ASSERT_TRUE(editor().undo(0));

    // A new reference to the same combination: the element decides, not the reference object.
    editor().setCombination(CElementRef(root));
    EXPECT_EQ(editor().getUndoCount(), 1U);
    EXPECT_EQ(editor().getRedoCount(), 1U);

    const CElementRef other = makeTree({{1}});
    editor().setCombination(other);
    EXPECT_EQ(editor().getCombination(), other);
    // The recorded commands belong to the old tree, so they must not be run against another one.
    EXPECT_EQ(editor().getUndoCount(), 0U);
    EXPECT_EQ(editor().getRedoCount(), 0U);
    // The selection stays.
    EXPECT_EQ(editor().getSelection().at(0), root);
}

TEST_F(UspElementTreeEditorTest, observersAreToldOnceEachInRegistrationOrder)
{
    AElement* root = edit({{1}});
    ASSERT_TRUE(select(root));
    // Both observers write to the same log, so the order in which they are called can be seen.
    editortest::CCommandLog second(log, "second");
    editor().addObserver(&second);
    // A repeated registration and a null pointer are ignored; otherwise the log below would hold
    // double lines. The fixture's own observer is registered already.
    editor().addObserver(&second);
    editor().addObserver(&observer);
    editor().addObserver(nullptr);
    EXPECT_TRUE(editor().hasObserver(&second));
    editor().enableUndo(true);
    log.clear();

    ASSERT_TRUE(setTitle("A", 5));
    ASSERT_TRUE(editor().undo(6));
    // Removed by address before the redo, which therefore reaches just the first observer. The
    // object is local to this test, so the editor should not hold on to its address.
    editor().removeObserver(&second);
    ASSERT_TRUE(editor().redo(7));

    const std::vector<std::string> expected = {
        "first applied set element title 5", "second applied set element title 5", "first undone set element title 6",
        "second undone set element title 6", "first applied set element title 7",
    };
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(editor().hasObserver(&second));
}

TEST_F(UspElementTreeEditorTest, aCallersSelectionServesThatRunAndUndeclaredNamesAreIgnored)
{
    AElement* root = edit({{1}});
    AElement* pattern = childOf(root, {0});
    ASSERT_TRUE(select(pattern));
    USP::CElementVector callers(&factory());
    callers.append(CElementRef(root));

    // A "Selection" argument takes the place of the editor's selection for this run, so the id
    // goes to the root although the pattern is selected. The unknown name "NotDeclared" does not
    // make the run fail.
    ASSERT_TRUE(run("set element id",
                    args({arg("NewId", 77), arg("Selection", callers), arg("NotDeclared", std::string("x"))})));

    EXPECT_EQ(root->getObjectId(), 77);
    EXPECT_NE(pattern->getObjectId(), 77);
    // The caller's selection is not kept: the next command would work on the pattern again.
    EXPECT_EQ(editor().getSelection().at(0), pattern);
}

TEST_F(UspElementTreeEditorTest, aSecondPrototypeOfOneNameIsRefused)
{
    USP::CEditCommandFactory commands(manager);
    // A new factory already knows its commands, so a second "reset" is refused, and an empty
    // reference is refused too.
    EXPECT_FALSE(commands.registerCommand(USP::CEditCommandRef(new USP::CECreset(manager))));
    EXPECT_FALSE(commands.registerCommand(USP::CEditCommandRef()));

    const std::vector<std::string> names = {
        "reset",
        "add element",
        "remove element",
        "transfer element",
        "reverse element",
        "select element",
        "select indexed element",
        "track selection",
        "track point selection",
        "rotate selection",
        "mirror selection",
        "add property",
        "remove property",
        "add reference",
        "remove reference",
        "set element title",
        "set element id",
    };
    for (const std::string& name : names) {
        const USP::CEditCommandRef command = commands.createCommand(name);
        ASSERT_TRUE(command) << name;
        EXPECT_EQ(command->getName(), name);
        // A count of one means that the caller is the sole owner. The factory hands out a separate
        // object and not the prototype that it keeps itself.
        EXPECT_EQ(command->getRefCount(), 1);
    }
    // Names are matched with their case.
    EXPECT_FALSE(commands.createCommand("Reset"));
}

TEST_F(UspElementTreeEditorTest, aCloneCarriesOnlyCombinationAndSelection)
{
    AElement* root = edit({{2}});
    ASSERT_TRUE(select(childOf(root, {0, 0})));
    USP::CEditCommandFactory commands(manager);
    const USP::CEditCommandRef command = commands.createCommand("add element");
    command->setContext(editor().getCombination(), editor().getSelection());
    // Two arguments are moved away from their defaults, so a clone that copied them would be
    // noticed.
    command->updateFrom(args({arg("Position", 1), arg("UsdFeedY", 2.5)}));

    const USP::CEditCommandRef copy = command->clone();

    EXPECT_EQ(copy->getCombination(), root);
    ASSERT_EQ(copy->getSelection().size(), 1);
    EXPECT_EQ(copy->getSelection().at(0), childOf(root, {0, 0}));
    // The clone's arguments are back at their defaults: Position -1, which appends, no feed, and
    // InsertBetween on. Whoever clones a command has to set its arguments again.
    EXPECT_EQ(copy->getArgument("Position")->getLong(), -1);
    EXPECT_EQ(copy->getArgument("UsdFeedY")->getDouble(), 0.0);
    EXPECT_TRUE(copy->getArgument("InsertBetween")->getBool());
}

TEST_F(UspElementTreeEditorTest, canApplyCommandAsksTheCommandWithItsDefaults)
{
    // Reset needs neither a combination nor a selection, so it can be used on an editor that is
    // still empty.
    EXPECT_TRUE(editor().canApplyCommand("reset"));
    EXPECT_FALSE(editor().canApplyCommand("add element"));
    AElement* root = edit({{1}});
    // A combination by itself is not enough; the command needs a selected parent.
    EXPECT_FALSE(editor().canApplyCommand("add element"));
    ASSERT_TRUE(select(childOf(root, {0, 0})));
    EXPECT_TRUE(editor().canApplyCommand("add element"));
    // A yes here is no promise that a run succeeds: with no NewReference given, running the
    // command is refused.
    EXPECT_TRUE(editor().canApplyCommand("add reference"));
    // The selected element is a segment, which keeps no id.
    EXPECT_FALSE(editor().canApplyCommand("set element id"));
    // Asking leaves no report behind, even where the answer is no, so it can be done as often as
    // needed.
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(UspElementTreeEditorTest, resetAdoptsTheNewCombinationAndDropsTheHistory)
{
    AElement* root = edit({{1}});
    ASSERT_TRUE(select(root));
    editor().enableUndo(true);
    ASSERT_TRUE(setTitle("A"));
    // Built beside the current tree; the editor does not know it until the reset hands it over.
    const CElementRef given = makeTree({{2}, {1}});

    ASSERT_TRUE(run("reset", args({arg("NewCombination", given)})));

    EXPECT_EQ(editor().getCombination(), given);
    // The reset empties the history and is not recorded itself, so it cannot be undone.
    EXPECT_EQ(editor().getUndoCount(), 0U);
    EXPECT_FALSE(editor().canUndo());
    // A combination is refused.
    EXPECT_FALSE(run("reset", args({arg("NewCombination", CElementRef(childOf(given.get(), {0})))})));
    // The element refused above was a pattern, the first child of the current combination. The
    // check comes before the change, so the combination is still in place.
    EXPECT_EQ(editor().getCombination(), given);
    EXPECT_EQ(errors.take(),
              std::vector<std::string>{"5: Invalid arguments supplied in edit-command.   CECreset::apply()"});
}

TEST_F(UspElementTreeEditorTest, theSidewaysOperationsGoToTheGeneratorWithTheMachineRange)
{
    AElement* root = edit({{3}});
    USP::CElementVector actions(&factory());
    for (std::int32_t index = 0; index < 3; ++index) {
        actions.append(CElementRef(childOf(root, {0, 0, index})));
    }
    // Steps 0, 1, 2: the needle sums 0, 1, 3 stay within the machine's range
    // (without its parameter the processor answers -10000 to 10000).
    EXPECT_TRUE(editor().limitSideWayMotion(actions, PARI::CParameterRef()));
    // Starts at a value that cannot be the result, to show that the call overwrites it and does
    // not add to it.
    double sum = 7.0;
    EXPECT_TRUE(editor().adjustSideWayMotion(actions, sum));
    EXPECT_EQ(sum, 3.0);
    // The last action now carries -1 instead of 2. The steps before it add up to 1, so the needle
    // ends at 0 again: the found sum of 3 is taken off the last step, 2 - 3 = -1.
    EXPECT_EQ(editortest::stepsOf(childOf(root, {0, 0, 2})), (editortest::SSteps{-1.0F, 0.0F, 1.0F}));
    // The operations work through ordinary editor commands, so observers see these, here with tag
    // 1.
    EXPECT_EQ(log,
              (std::vector<std::string>{"first applied select element 1", "first applied track point selection 1"}));

    // The needle sums are now 0 and 12000, which is past the 10000 that the range allows.
    childOf(root, {0, 0, 1})->setX(12000.0F);
    EXPECT_FALSE(editor().limitSideWayMotion(actions, PARI::CParameterRef())) << "the sum 12000 is beyond";
    // The answer is false, but the last step has still been rewritten to -12000, which brings the
    // sum back to 0. A false result does not mean that the tree is unchanged.
    EXPECT_EQ(editortest::stepsOf(childOf(root, {0, 0, 2})), (editortest::SSteps{-12000.0F, 0.0F, 1.0F}));
    EXPECT_TRUE(errors.lines.empty());
}

// A recorded command keeps what it needs for its undo; the history keeps
// the newest hundred, so a long editing session does not grow without end.
TEST_F(UspElementTreeEditorTest, theUndoListKeepsTheNewestHundredCommands)
{
    AElement* root = edit({{1}});
    ASSERT_TRUE(select(root));
    editor().enableUndo(true);
    // The observer's log would grow by itself.
    editor().removeObserver(&observer);
    const OSSLinux::CMemoryAccount& memory = OSSLinux::CMemoryAccount::process();

    const std::size_t atStart = memory.getTotal();
    std::size_t afterHistoryFull = 0;
    for (std::int32_t index = 0; index < 1000; ++index) {
        // The titles repeat and have the same length, so memory that grows comes from the history
        // and not from the text.
        ASSERT_TRUE(setTitle("T" + std::to_string(index % 10)));
        // Index 99 is the hundredth command, when the list has just become full. This also proves
        // that the account notices recorded commands at all.
        if (index == 99) {
            // The history grew by a hundred commands.
            ASSERT_GT(memory.getTotal(), atStart + 100U * sizeof(USP::CArgument));
        }
        // Measured after 500 commands, long after the list was full, so the 500 that follow should
        // add next to nothing.
        if (index == 499) {
            afterHistoryFull = memory.getTotal();
        }
    }
    EXPECT_EQ(editor().getUndoCount(), USP::CUndoRedoManager::kMaxUndoCommands);
    // One deque block more or less, never five hundred commands more.
    EXPECT_LE(memory.getTotal(), afterHistoryFull + 1024U);

    // The oldest undo that is left sets the title the 900th command replaced.
    std::int32_t undone = 0;
    // undo() answers false once the list is empty, which ends the loop.
    while (editor().undo(0)) {
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    // The commands with index 900 to 999 are left. Undoing number 900 brings back the title set by
    // number 899, and 899 % 10 is 9.
    EXPECT_EQ(titleOf(root), "T9");
}

}  // namespace
