// The undo and redo stacks of design editing: records each change, undoes and redoes it, and gives up old changes when memory for stitches is needed.
#pragma once

#include "UIF/IUIFReferenceCounted.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace UICEby {

class CCmdBaseDesign;

// Used on the window thread only. Every command held is owned here and
// deleted when it leaves both stacks; the command count is always the sum
// of both stacks' lengths.
class CUndoRedoControl : public UIF::IUIFReferenceCounted {
public:
    // Before a new command is stored, older ones are dropped while more than
    // this many are held (so up to one more can be held afterwards).
    static constexpr std::int32_t kLimit = 100;

    CUndoRedoControl();
    ~CUndoRedoControl() override;

    // Executes and records `command` (owned in every case): false when it
    // failed to execute (it is deleted). A command the last recorded one
    // merges is deleted and changes no count. A stored command empties the
    // redo stack.
    bool addCommand(CCmdBaseDesign* command);
    // Undoes the most recent command, which then waits to be redone; a
    // command that fails to undo is dropped, so that no later redo applies
    // its change over designs it never left. False when nothing is to undo.
    bool undo();
    // The mirror image of `undo`.
    bool redo();
    void clearRedo();
    // The redo stack first.
    void clear();
    // Deletes the command farthest from the present state: the one that
    // would be redone last, else the oldest done one. False when none is held.
    bool dropOldestCommand();
    // Drops old commands until the design manager has at least `count` free
    // stitches (a missing manager counts as -1 free); false when it never
    // has, or for a negative count.
    bool makeRoomForStitches(std::int32_t count);

    // The next command to undo, or null.
    CCmdBaseDesign* getLastCommand() const;
    std::int32_t getUndoCount() const { return static_cast<std::int32_t>(m_undo.size()); }
    std::int32_t getRedoCount() const { return static_cast<std::int32_t>(m_redo.size()); }
    std::int32_t getCommandCount() const { return m_count; }

private:
    using Stack = std::deque<std::unique_ptr<CCmdBaseDesign>>;

    void clearStack(Stack& stack);
    // Undoes or redoes the back of `from`; moves it to `to` when that succeeded, else drops it.
    bool replay(Stack& from, Stack& to, bool undoing);

    std::int32_t m_count{0};
    Stack m_redo;
    Stack m_undo;
    std::int32_t m_limit{kLimit};
};

}  // namespace UICEby
