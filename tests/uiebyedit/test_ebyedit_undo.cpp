/*
 * Checks the undo and redo stacks of CUndoRedoControl with commands that log what is done to them,
 * so that a test can compare the exact order of execute, undo, redo and delete. One log in the
 * fixture is shared by the commands and by a fake design manager, which counts the deletions in it
 * to report more free stitches. The tests record numbered commands, act on the control, then
 * compare the log and both counts. Commands are handed over as raw pointers that the control
 * deletes, and their destructors still write to the log, so a control must not outlive the
 * fixture.
 */
#include "UICEby/CCmdBaseDesign.h"
#include "UICEby/CUndoRedoControl.h"

#include "UEPI/IUepMGR.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using UICEby::CCmdBaseDesign;
using UICEby::CUndoRedoControl;

namespace {

using Lines = std::vector<std::string>;

// Notes what is done with it in a log shared by all commands of a test.
class CLoggedCommand : public CCmdBaseDesign {
public:
    CLoggedCommand(Lines& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    ~CLoggedCommand() override { m_log.push_back("delete " + m_name); }

    bool execute() override
    {
        m_log.push_back("execute " + m_name);
        return executes;
    }
    // Asked of the command already stored, with the new one as argument; true means the new one is
    // taken over. It writes no line, so the expected logs show no merge attempt.
    bool tryMerge(CCmdBaseDesign& /*newer*/) override { return merges; }
    bool redo() override
    {
        m_log.push_back("redo " + m_name);
        return redoes;
    }
    bool undo() override
    {
        m_log.push_back("undo " + m_name);
        return undoes;
    }

    // By default each step succeeds and nothing merges. Tests change a flag after construction,
    // for a stored command through getLastCommand().
    bool executes{true};
    bool merges{false};
    bool redoes{true};
    bool undoes{true};

private:
    Lines& m_log;
    std::string m_name;
};

// A design manager whose free stitches grow with every command deleted (as
// a dropped command gives its designs back).
class CFakeUepMGR : public UEPI::IUepMGR {
public:
    explicit CFakeUepMGR(const Lines& log) : m_log(log) {}
    UEPI::ICombinedDesign* createCombinedDesign() override { return nullptr; }
    std::int32_t getFreeStitchCount() override
    {
        // Counted afresh at each call, so a drop made between two calls raises the second answer.
        // Taking the log sets the count back to zero.
        const auto deleted = std::count_if(m_log.begin(), m_log.end(),
                                           [](const std::string& line) { return line.rfind("delete ", 0) == 0; });
        return free + perDrop * static_cast<std::int32_t>(deleted);
    }
    std::int32_t getUsedStitchCount() override { return 0; }
    UEPI::ICombinedDesign* newCombinedDesign() override { return nullptr; }
    std::int32_t free{0};
    std::int32_t perDrop{0};

private:
    const Lines& m_log;
};

class UndoRedo : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The manager is shared by the whole process and the fake refers to this fixture's log, so
        // one left installed must not reach the next test.
        if (UEPI::IUepMGR::getInstance() != nullptr) {
            UEPI::IUepMGR::destroyInstance();
        }
    }
    CLoggedCommand* command(const std::string& name) { return new CLoggedCommand(m_log, name); }
    // Records commands "1" to "count".
    void record(CUndoRedoControl& control, int count)
    {
        // Numbering from 1 makes "1" the oldest command in all expected logs. A failing
        // ASSERT_TRUE leaves only this helper, not the test that called it.
        for (int i = 1; i <= count; ++i) {
            ASSERT_TRUE(control.addCommand(command(std::to_string(i))));
        }
        m_log.clear();
    }
    // Leaves the log empty, so each comparison covers just what happened since the one before.
    Lines takeLog() { return std::exchange(m_log, {}); }
    static void expectCounts(const CUndoRedoControl& control, std::int32_t undo, std::int32_t redo)
    {
        EXPECT_EQ(control.getUndoCount(), undo);
        EXPECT_EQ(control.getRedoCount(), redo);
        EXPECT_EQ(control.getCommandCount(), undo + redo);
    }

    Lines m_log;
};

}  // namespace

TEST_F(UndoRedo, emptyStacks_undoAndRedoNothing)
{
    CUndoRedoControl control;
    EXPECT_FALSE(control.undo());
    EXPECT_FALSE(control.redo());
    EXPECT_FALSE(control.dropOldestCommand());
    EXPECT_EQ(control.getLastCommand(), nullptr);
    expectCounts(control, 0, 0);
    // A null command is refused with false and leaves both stacks as they were.
    EXPECT_FALSE(control.addCommand(nullptr));
    expectCounts(control, 0, 0);
}

TEST_F(UndoRedo, undoAndRedo_moveTheMostRecentCommandBetweenTheStacks)
{
    CUndoRedoControl control;
    record(control, 3);
    // The two undos take 3 and then 2, which leaves 1 done. The redo brings back 2, the one undone
    // last, and 3 stays alone on the redo stack.
    EXPECT_TRUE(control.undo());
    EXPECT_TRUE(control.undo());
    expectCounts(control, 1, 2);
    EXPECT_TRUE(control.redo());
    expectCounts(control, 2, 1);
    EXPECT_EQ(takeLog(), (Lines{"undo 3", "undo 2", "redo 2"}));
    // A new command after undos drops every undone one.
    EXPECT_TRUE(control.addCommand(command("4")));
    // The new command runs before the redo stack is emptied, so its line comes first.
    EXPECT_EQ(takeLog(), (Lines{"execute 4", "delete 3"}));
    expectCounts(control, 3, 0);
    EXPECT_FALSE(control.redo());
    EXPECT_TRUE(control.undo());
    EXPECT_EQ(takeLog(), (Lines{"undo 4"}));
}

TEST_F(UndoRedo, recording_keepsAtMostOneOverTheLimit_droppingTheRedoFrontFirst)
{
    struct SCase {
        const char* what;
        int recorded;
        int undone;
        Lines dropped;
        std::int32_t undo;
        std::int32_t redo;
    };
    const SCase cases[] = {
        {"100 held: nothing dropped", 100, 0, {}, 101, 0},
        {"101 held: the oldest done", 101, 0, {"delete 1"}, 101, 0},
        // Dropped before the new one is stored: the undone one that would be
        // redone last goes, then storing the new one empties the redo stack.
        {"101 held, 2 undone: the redo front", 101, 2, {"delete 101", "delete 100"}, 100, 0},
    };
    for (const SCase& c : cases) {
        CUndoRedoControl control;
        record(control, c.recorded);
        // With 101 recorded and 2 undone, 101 moves first and 100 second, so 101 is the redo front
        // and 99 commands stay done. Dropping 101 makes room, storing "new" makes 100 done, and
        // 100 is deleted with the rest of the redo stack.
        for (int i = 0; i < c.undone; ++i) {
            control.undo();
        }
        takeLog();
        EXPECT_TRUE(control.addCommand(command("new")));
        Lines log = takeLog();
        // The new command is executed before any room is made for it. Its line is taken off here
        // so that the rest can be compared with the drops alone.
        EXPECT_EQ(log.front(), "execute new") << c.what;
        log.erase(log.begin());
        EXPECT_EQ(log, c.dropped) << c.what;
        expectCounts(control, c.undo, c.redo);
        EXPECT_LE(control.getCommandCount(), CUndoRedoControl::kLimit + 1) << c.what;
    }
}

TEST_F(UndoRedo, mergedOrFailedCommands_changeNoCount)
{
    CUndoRedoControl control;
    record(control, 2);
    // With one command on each stack, the counts also show that a merged or failed command leaves
    // the redo stack alone, unlike a stored one.
    control.undo();
    takeLog();
    // The last recorded command takes the new one over.
    static_cast<CLoggedCommand*>(control.getLastCommand())->merges = true;
    EXPECT_TRUE(control.addCommand(command("merged")));
    EXPECT_EQ(takeLog(), (Lines{"execute merged", "delete merged"}));
    expectCounts(control, 1, 1);
    // A command that fails to execute is never stored.
    CLoggedCommand* failing = command("failing");
    failing->executes = false;
    // The control deletes the command even when it returns false, so the pointer must not be used
    // after this call.
    EXPECT_FALSE(control.addCommand(failing));
    EXPECT_EQ(takeLog(), (Lines{"execute failing", "delete failing"}));
    expectCounts(control, 1, 1);
}

TEST_F(UndoRedo, failingUndoOrRedo_dropsTheCommandFromBothStacks)
{
    CUndoRedoControl control;
    record(control, 3);
    static_cast<CLoggedCommand*>(control.getLastCommand())->undoes = false;
    EXPECT_FALSE(control.undo());
    EXPECT_EQ(takeLog(), (Lines{"undo 3", "delete 3"}));
    expectCounts(control, 2, 0);
    // Nothing of it is left to redo; the others still undo.
    EXPECT_FALSE(control.redo());
    EXPECT_TRUE(control.undo());
    expectCounts(control, 1, 1);
    // This is "1", fetched while it is still on the undo stack. After the next undo
    // getLastCommand() no longer reaches it, but the pointer stays valid because undo moves the
    // command without deleting it.
    auto* undone = static_cast<CLoggedCommand*>(control.getLastCommand());
    ASSERT_NE(undone, nullptr);
    EXPECT_TRUE(control.undo());
    undone->redoes = false;
    EXPECT_FALSE(control.redo());
    EXPECT_EQ(takeLog(), (Lines{"undo 2", "undo 1", "redo 1", "delete 1"}));
    // Only the failing command is gone: "2", undone before it, is still there to redo.
    expectCounts(control, 0, 1);
    EXPECT_TRUE(control.redo());
    expectCounts(control, 1, 0);
}

TEST_F(UndoRedo, makeRoomForStitches_dropsOldCommandsUntilTheManagerHasEnough)
{
    struct SCase {
        const char* what;
        bool manager;
        std::int32_t free;
        std::int32_t perDrop;
        std::int32_t needed;
        bool result;
        Lines dropped;
    };
    const SCase cases[] = {
        {"negative count", true, 0, 0, -1, false, {}},
        {"enough already", true, 100, 0, 100, true, {}},
        // The undone command goes first, then the oldest done ones.
        {"two drops", true, 100, 30, 150, true, {"delete 4", "delete 1"}},
        {"never enough", true, 0, 1, 1000, false, {"delete 4", "delete 1", "delete 2", "delete 3"}},
        {"no manager: -1 free", false, 0, 0, 0, false, {"delete 4", "delete 1", "delete 2", "delete 3"}},
    };
    for (const SCase& c : cases) {
        CUndoRedoControl control;
        record(control, 4);
        control.undo();
        takeLog();
        if (c.manager) {
            auto* manager = new CFakeUepMGR(m_log);
            manager->free = c.free;
            manager->perDrop = c.perDrop;
            UEPI::IUepMGR::setInstance(manager);
        }
        // Each drop logs a deletion, which raises the fake's next answer. For "two drops" the free
        // count goes 100, 130, 160, and dropping stops as 160 covers the 150 needed. Without a
        // manager even a need of 0 is more than the -1 free, so everything is dropped in vain.
        EXPECT_EQ(control.makeRoomForStitches(c.needed), c.result) << c.what;
        EXPECT_EQ(takeLog(), c.dropped) << c.what;
        // Three commands are done and one undone at the start, and the first drop takes the undone
        // one. Two drops therefore leave 3 - 2 + 1 = 2 done and none to redo.
        expectCounts(control, 3 - static_cast<std::int32_t>(c.dropped.size()) + (c.dropped.empty() ? 0 : 1),
                     c.dropped.empty() ? 1 : 0);
        if (c.manager) {
            UEPI::IUepMGR::destroyInstance();
        }
        control.clear();
        takeLog();
    }
}

TEST_F(UndoRedo, clear_deletesTheRedoStackFirst_eachFromFrontToBack)
{
    CUndoRedoControl control;
    record(control, 4);
    control.undo();
    control.undo();
    takeLog();
    control.clear();
    // The undos put 4 and then 3 on the redo stack, so 4 is its front; 1 is the front of the undo
    // stack.
    EXPECT_EQ(takeLog(), (Lines{"delete 4", "delete 3", "delete 1", "delete 2"}));
    expectCounts(control, 0, 0);
}
