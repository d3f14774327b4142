/*
 * Executes design commands and moves them between two stacks whose backs are the next command to
 * undo and the next to redo. A command enters through addCommand, and undo and redo share replay
 * to carry it across. Old commands leave from the fronts, either because too many are held or
 * because stitch memory is short. Each path that adds or deletes a held command must adjust
 * m_count.
 */
#include "UICEby/CUndoRedoControl.h"

#include "UICEby/CCmdBaseDesign.h"

#include "UEPI/IUepMGR.h"

#include <utility>

namespace UICEby {

CUndoRedoControl::CUndoRedoControl() = default;

CUndoRedoControl::~CUndoRedoControl()
{
    clear();
}

bool CUndoRedoControl::addCommand(CCmdBaseDesign* command)
{
    std::unique_ptr<CCmdBaseDesign> owned(command);
    if (owned == nullptr) {
        return false;
    }
    const bool executed = owned->execute();
    // Runs after the command is executed, even if it failed. With 101 held, one is dropped, and
    // storing the new command makes 101 again.
    while (m_count > m_limit) {
        if (!dropOldestCommand()) {
            break;
        }
    }
    if (!executed) {
        return false;
    }
    // After a merge, owned deletes the new command on return and the redo stack stays as it is.
    if (!m_undo.empty() && m_undo.back()->tryMerge(*owned)) {
        return true;
    }
    m_undo.push_back(std::move(owned));
    ++m_count;
    clearRedo();
    return true;
}

bool CUndoRedoControl::replay(Stack& from, Stack& to, bool undoing)
{
    if (from.empty()) {
        return false;
    }
    std::unique_ptr<CCmdBaseDesign> command = std::move(from.back());
    from.pop_back();
    const bool done = undoing ? command->undo() : command->redo();
    if (done) {
        to.push_back(std::move(command));
    } else {
        // The command is in neither stack now and is deleted on return.
        --m_count;
    }
    return done;
}

bool CUndoRedoControl::undo()
{
    return replay(m_undo, m_redo, true);
}

bool CUndoRedoControl::redo()
{
    return replay(m_redo, m_undo, false);
}

void CUndoRedoControl::clearStack(Stack& stack)
{
    // Must come before the loop, which leaves the size at 0.
    m_count -= static_cast<std::int32_t>(stack.size());
    // Front to back, as they were recorded.
    while (!stack.empty()) {
        stack.pop_front();
    }
}

void CUndoRedoControl::clearRedo()
{
    clearStack(m_redo);
}

void CUndoRedoControl::clear()
{
    clearStack(m_redo);
    clearStack(m_undo);
}

bool CUndoRedoControl::dropOldestCommand()
{
    if (!m_redo.empty()) {
        // Undo appends at the back, so the front is the command undone first and redone last.
        m_redo.pop_front();
    } else if (!m_undo.empty()) {
        m_undo.pop_front();
    } else {
        return false;
    }
    --m_count;
    return true;
}

bool CUndoRedoControl::makeRoomForStitches(std::int32_t count)
{
    if (count < 0) {
        return false;
    }
    for (;;) {
        UEPI::IUepMGR* const manager = UEPI::IUepMGR::getInstance();
        // Asked again after each deletion. Without a manager, -1 never reaches the count, so all
        // commands are dropped before the answer is false.
        const std::int32_t free = manager != nullptr ? manager->getFreeStitchCount() : -1;
        if (free >= count) {
            return true;
        }
        if (!dropOldestCommand()) {
            return false;
        }
    }
}

CCmdBaseDesign* CUndoRedoControl::getLastCommand() const
{
    return m_undo.empty() ? nullptr : m_undo.back().get();
}

}  // namespace UICEby
